/*
 * Turns the bytes of each connection into packages and takes a session through three stages: the
 * client's handshake, its acknowledgement, then heartbeats and requests. Requests go to the
 * handler with the session's number, and a caller answers or notifies with a Delivery from ReplyTo
 * or PushTo. Handle and Greet report a breach by returning false, on which Receive closes the
 * peer. A session is erased only when its peer reports the closing, so a closed one can still be
 * in the map for a while.
 */
#include "sim/cloud/link/gateway.h"

#include <algorithm>

namespace domovane::sim {
namespace {

std::string KickPackage() {
  return wire::Pack(wire::Type::Kick, R"({"reason":"kick"})");
}

}  // namespace

Gateway::Gateway(Faults& faults, Handler onRequest)
    : _faults(faults),
      _onRequest(std::move(onRequest)),
      _listener([this](std::unique_ptr<Peer> peer) { Accept(std::move(peer)); }) {}

// The position in the dictionary decides the code, so a route may stand there only once. With {a,
// a, b}, Greet would announce b as 2, while ReadRequest looks for it under 3.
void Gateway::Abbreviate(const std::string& route) {
  if (std::ranges::count(_dictionary, route) == 0) _dictionary.push_back(route);
}

void Gateway::Accept(std::unique_ptr<Peer> peer) {
  const int id = ++_lastSession;
  peer->OnBytes([this, id](const std::string& bytes) { Receive(id, bytes); });
  peer->OnClosed(Bind([this, id] { _sessions.erase(id); }));
  _sessions[id].peer = std::move(peer);
}

// A client that breaks the protocol is cut off, so that the fault shows in its tests.
void Gateway::Receive(int id, const std::string& bytes) {
  // The reference stays good through a kick or a close during the request, because the peer
  // reports its closing from the event loop and not from within Close.
  Session& session = _sessions.at(id);
  session.received += bytes;
  while (session.peer->isOpen()) {
    const std::optional<wire::Package> package = wire::TakePackage(session.received);
    if (!package) return;
    if (!Handle(id, session, *package)) return session.peer->Close();
  }
}

bool Gateway::Handle(int id, Session& session, const wire::Package& package) {
  if (session.stage == Stage::Connected)
    return package.type == wire::Type::Handshake && Greet(session, package.body);
  if (session.stage == Stage::Greeted) {
    session.stage = Stage::Working;
    return package.type == wire::Type::HandshakeAck;
  }
  if (package.type == wire::Type::Heartbeat) {
    _faults.DeliverOther(kHeartbeatRoute, DeliveryTo(session, wire::Type::Heartbeat, {}));
    return true;
  }
  if (package.type != wire::Type::Data) return false;
  const std::optional<wire::Request> request = wire::ReadRequest(*session.dictionary, package.body);
  const std::optional<Json> body = request ? json::Parse(request->body) : std::nullopt;
  if (!body || !body->is_object()) return false;
  _onRequest(id, request->id, request->route, body->get_object());
  return true;
}

bool Gateway::Greet(Session& session, const std::string& handshake) {
  const std::optional<Json> hello = json::Parse(handshake);
  if (!hello || !json::Has(json::Object(*hello, "sys"), "version")) return false;
  session.stage = Stage::Greeted;
  // The session keeps this copy, so a later Abbreviate cannot give it pushes with codes that its
  // client was never told.
  session.dictionary = std::make_shared<const wire::Dictionary>(_dictionary);

  JsonObject codes;
  for (const std::string& route : _dictionary) codes.emplace(route, codes.size() + 1);
  const JsonObject answer{{"code", kOk},
                          {"sys", JsonObject{{"heartbeat", _heartbeatSeconds}, {"dict", std::move(codes)}}}};
  _faults.DeliverOther(kHandshakeRoute, DeliveryTo(session, wire::Type::Handshake, json::Write(answer)));
  return true;
}

void Gateway::SignIn(int id, const std::string& mobile) {
  for (auto& [otherId, other] : _sessions) {
    if (otherId == id) {
      other.mobile = mobile;
    } else if (other.mobile == mobile) {
      // Cleared at once, since the session stays in the map until its closing is reported and
      // PushTo would still find it.
      other.mobile.clear();
      other.peer->Write(KickPackage());
      other.peer->Close();
    }
  }
}

std::string Gateway::MobileOf(int id) const {
  const auto session = _sessions.find(id);
  return session == _sessions.end() ? std::string() : session->second.mobile;
}

Delivery Gateway::DeliveryTo(const Session& session, wire::Type type, std::string text) {
  return {.peer = session.peer,
          .work = [text = std::move(text)] { return text; },
          .frame = [type](const std::string& body) { return wire::Pack(type, body); },
          .onKick = KickPackage()};
}

// The session must still exist, as at() throws otherwise. A notification, with id 0, gets an empty
// frame instead of a response.
Delivery Gateway::ReplyTo(int session, std::uint32_t id) const {
  return {
      .peer = _sessions.at(session).peer,
      .frame =
          [id](const std::string& body) { return id == 0 ? std::string() : wire::PackResponse(id, body); },
      .onKick = KickPackage()};
}

std::optional<Delivery> Gateway::PushTo(const std::string& mobile, const std::string& route) const {
  for (const auto& [id, session] : _sessions) {
    if (session.mobile != mobile) continue;
    return Delivery{
        .peer = session.peer,
        .frame = [route, dictionary = session.dictionary](
                     const std::string& body) { return wire::PackPush(*dictionary, route, body); },
        .onKick = KickPackage()};
  }
  return std::nullopt;
}

void Gateway::WriteToAll(const std::string& bytes) {
  for (const auto& [id, session] : _sessions) session.peer->Write(bytes);
}

void Gateway::CloseAll() {
  for (const auto& [id, session] : _sessions) session.peer->Close();
}

void Gateway::KickAll() {
  // Peer drops what is written after Close, so the kick has to go first.
  WriteToAll(KickPackage());
  CloseAll();
}

}  // namespace domovane::sim
