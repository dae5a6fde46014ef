// The socket port: sessions with their handshake and heartbeat, and who is signed in on which.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/callback.h"
#include "base/json.h"
#include "sim/cloud/faults.h"
#include "sim/cloud/link/peer.h"
#include "sim/cloud/link/wire.h"

namespace domovane::sim {

class Gateway : public Owner {
 public:
  // `id` is 0 for a notification.
  using Handler =
      std::function<void(int session, std::uint32_t id, const std::string& route, const JsonObject& body)>;

  Gateway(Faults& faults, Handler onRequest);

  Listener& listener() { return _listener; }
  // Gives `route` a code in the dictionary of later handshakes.
  void Abbreviate(const std::string& route);

  // Kicks any other session of the same account.
  void SignIn(int session, const std::string& mobile);
  // Empty when the session is gone or not signed in.
  std::string MobileOf(int session) const;

  // Deliveries to which the caller adds the work. A push to an account that is not signed in has none.
  Delivery ReplyTo(int session, std::uint32_t id) const;
  std::optional<Delivery> PushTo(const std::string& mobile, const std::string& route) const;

  // What later handshakes ask for; 0 asks for no heartbeat.
  void SetHeartbeat(int seconds) { _heartbeatSeconds = seconds; }

  void WriteToAll(const std::string& bytes);
  void CloseAll();
  void KickAll();

 private:
  enum class Stage { Connected, Greeted, Working };

  struct Session {
    std::shared_ptr<Peer> peer;
    Stage stage = Stage::Connected;
    std::string received;
    std::shared_ptr<const wire::Dictionary> dictionary;
    std::string mobile;
  };

  void Accept(std::unique_ptr<Peer> peer);
  void Receive(int id, const std::string& bytes);
  bool Handle(int id, Session& session, const wire::Package& package);
  bool Greet(Session& session, const std::string& handshake);
  static Delivery DeliveryTo(const Session& session, wire::Type type, std::string text);

  Faults& _faults;
  Handler _onRequest;
  wire::Dictionary _dictionary;
  Listener _listener;
  std::map<int, Session> _sessions;
  int _lastSession = 0;
  int _heartbeatSeconds = 30;
};

}  // namespace domovane::sim
