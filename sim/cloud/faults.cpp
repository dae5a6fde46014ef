#include "sim/cloud/faults.h"

#include <algorithm>

#include "base/json.h"
#include "platform/engine/timers.h"
#include "sim/cloud/link/peer.h"

namespace domovane::sim {
namespace {

void Write(const Delivery& delivery, const std::string& bytes) {
  if (const auto peer = delivery.peer.lock()) peer->Write(bytes);
}

void HangUp(const Delivery& delivery, const std::string& lastBytes) {
  Write(delivery, lastBytes);
  if (const auto peer = delivery.peer.lock()) peer->Close();
}

// The work is done even when the caller has gone meanwhile, as on a real server.
void Complete(const Delivery& delivery, const Fault* spoilt) {
  const auto kind = spoilt ? std::optional(spoilt->kind) : std::nullopt;
  std::string text = delivery.work();
  if (kind == Fault::Kind::Garble) text = "<!>" + text.substr(0, text.size() / 2);
  const auto peer = delivery.peer.lock();
  if (peer && kind == Fault::Kind::Split) {
    peer->WriteInPieces(delivery.frame(text));
  } else if (peer && kind == Fault::Kind::Trickle) {
    peer->WriteSlowly(delivery.frame(text), spoilt->seconds);
  } else {
    Write(delivery, delivery.frame(text));
  }
  if (delivery.afterwards) delivery.afterwards();
}

}  // namespace

void Faults::Deliver(const std::optional<Fault>& fault, Delivery delivery) {
  if (!fault) return Complete(delivery, nullptr);
  switch (fault->kind) {
    case Fault::Kind::Drop:
      return HangUp(delivery, delivery.onDrop);
    case Fault::Kind::Kick:
      return HangUp(delivery, delivery.onKick);
    case Fault::Kind::Silent:
      return;
    case Fault::Kind::Delay:
      return Timers::o().Add(fault->seconds, 1, Bind([delivery] { Complete(delivery, nullptr); }));
    case Fault::Kind::Refuse:
      return Write(delivery, delivery.frame(json::Write(Refusal{fault->code, fault->text}.AsReply())));
    case Fault::Kind::Garble:
    case Fault::Kind::Split:
    case Fault::Kind::Trickle:
      return Complete(delivery, &*fault);
  }
}

std::optional<Fault> Faults::Take(std::string_view route, bool orGeneral) {
  const auto found = std::find_if(_faults.rbegin(), _faults.rend(), [&](const Fault& fault) {
    return fault.route.empty() ? orGeneral : NamesRoute(fault.route, route);
  });
  if (found == _faults.rend()) return std::nullopt;
  Fault fault = *found;
  if (fault.once) _faults.erase(std::next(found).base());
  return fault;
}

bool NamesRoute(std::string_view name, std::string_view route) {
  return name == route || (route.ends_with(name) && route[route.size() - name.size() - 1] == '.');
}

}  // namespace domovane::sim
