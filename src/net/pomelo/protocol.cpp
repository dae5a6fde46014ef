/*
 * Runs the conversation in two phases, told apart by whether _messageProtocol exists. The
 * constructor sends the handshake; the server's answer creates the message codec and, if it names
 * an interval, the heartbeat. After that, data packages are decoded and passed to onMessage. An
 * ending found in a package is returned up to Receive(), which reports it as its last act, because
 * the handler may destroy this object.
 */
#include "net/pomelo/protocol.h"

#include "framework/config/application_config.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

struct HandShakeService {
  static constexpr char Version[] = "0.3.0";
  static constexpr int kAccepted = 200;
};

}  // namespace

HeartBeatService::HeartBeatService(double interval, Callback<> beat, Callback<> onSilence)
    : _interval(interval), _beat(std::move(beat)), _onSilence(std::move(onSilence)) {
  resetTimeout();
  Timers::o().Add(interval, 0, Bind(&HeartBeatService::Tick));
}

void HeartBeatService::resetTimeout() {
  _lastTime = Clock::o().Now();
}

void HeartBeatService::Tick() {
  // With an interval of 5, a gap of exactly 10 still sends a beat; only a longer one is reported
  // as silence.
  const bool isSilent = Clock::o().Now() - _lastTime > 2 * _interval;
  isSilent ? _onSilence() : _beat();
}

Protocol::Protocol(const JsonObject& user, Handlers handlers) : _handlers(std::move(handlers)) {
  const JsonObject sys{{"version", HandShakeService::Version}, {"type", CApplicationConfig::o().CLIENT_TYPE}};
  Send(PackageType::PKG_HANDSHAKE, json::Write(JsonObject{{"sys", sys}, {"user", user}}));
}

void Protocol::Receive(std::string_view bytes) {
  _assembler.Feed(bytes);
  bool completedOne = false;
  while (const std::optional<Package> package = _assembler.Next()) {
    completedOne = true;
    if (const std::optional<Ending> ending = processMessage(*package)) return _handlers.onEnd(*ending);
  }
  // Tested after the loop, so whole packages in front of the bad byte are still handled. Before
  // the handshake is complete, such a byte counts as a refusal.
  if (_assembler.isGarbled()) return _handlers.onEnd(isWorking() ? Ending::Garbled : Ending::Refused);
  WatchPartialPackage(completedOne);
}

// With heartbeats a package that never completes shows as silence. Without them nothing else would notice it,
// and every reply would wait behind it for ever.
void Protocol::WatchPartialPackage(bool completedOne) {
  const Callback<> onStalled = Bind(&Protocol::OnStalled);
  if (!_assembler.hasPartial() || _heartBeatService || !isWorking()) return Timers::o().Remove(onStalled);
  // A package completed in this read means that the partial one behind it is new, so its time
  // counts from now. Otherwise a running timer is left alone, and bytes that trickle in do not put
  // the deadline off.
  if (completedOne || !Timers::o().Exists(onStalled)) Timers::o().Add(kPackageDeadline, 1, onStalled);
}

void Protocol::send(const std::string& route, std::uint32_t id, const JsonObject& msg) {
  if (isWorking()) Send(PackageType::PKG_DATA, _messageProtocol->encode(route, id, json::Write(msg)));
}

std::optional<Protocol::Ending> Protocol::processMessage(const Package& package) {
  using enum PackageType;
  if (package.type == PKG_KICK) return Ending::Kicked;
  if (!isWorking()) {
    // Until the handshake is complete, packages other than a handshake or a kick are ignored.
    return package.type == PKG_HANDSHAKE ? FinishHandshake(json::Parse(package.body).value_or(Json()))
                                         : std::nullopt;
  }

  if (_heartBeatService && (package.type == PKG_HEARTBEAT || package.type == PKG_DATA)) {
    _heartBeatService->resetTimeout();
  }
  if (package.type == PKG_DATA) {
    // A message that cannot be decoded is dropped, and the conversation goes on.
    if (auto message = _messageProtocol->decode(package.body)) _handlers.onMessage(std::move(*message));
  }
  return std::nullopt;
}

std::optional<Protocol::Ending> Protocol::FinishHandshake(const Json& reply) {
  const Json& sys = json::Get(reply, "sys");
  if (json::Int(reply, "code") != HandShakeService::kAccepted || !sys.is_object()) return Ending::Refused;

  // From here on isWorking() is true, so later packages in the same read are already treated as
  // messages.
  _messageProtocol.emplace(sys);
  // An interval below 1 means no heartbeats, and WatchPartialPackage() then looks out for a
  // package that stalls.
  if (const int interval = json::Int(sys, "heartbeat"); interval >= 1) {
    _heartBeatService.emplace(interval, Bind([this] { Send(PackageType::PKG_HEARTBEAT); }),
                              Bind([this] { _handlers.onEnd(Ending::Silent); }));
  }
  Send(PackageType::PKG_HANDSHAKE_ACK);
  // Pushes that came in the same read as the handshake reach onMessage before this runs. The user
  // object is copied into the closure because the reply is gone by then.
  FrameQueue::o().Post(Bind([this, user = json::Object(reply, "user")] { _handlers.onHandshake(user); }));
  return std::nullopt;
}

void Protocol::Send(PackageType type, std::string_view body) const {
  _handlers.send(PackageProtocol::encode(type, body));
}

}  // namespace domovane
