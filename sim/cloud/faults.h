// The ways in which the cloud can be told to misbehave.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "sim/refusal.h"

namespace domovane::sim {

// The handshake and the heartbeat can be named as a fault's route.
inline constexpr std::string_view kHandshakeRoute = "handshake";
inline constexpr std::string_view kHeartbeatRoute = "heartbeat";

struct Fault {
  enum class Kind {
    Drop,     // the connection is cut in place of the answer
    Kick,     // the session is kicked in place of the answer; over HTTP, as Drop
    Silent,   // nothing is done and nothing answered
    Delay,    // all happens `seconds` later
    Refuse,   // nothing is done; the answer is `code` and `text`
    Garble,   // the work is done, but the answer is not JSON
    Split,    // the answer comes in pieces, a frame apart
    Trickle,  // all of the answer but its last ten bytes at once, and those one every `seconds`
  };

  Kind kind = Kind::Drop;
  // A route, a push or an HTTP path. Empty: every request on the socket and over HTTP, but no push.
  std::string route = {};
  bool once = false;
  double seconds = 2;
  int code = kServerError;
  std::string text = "服务器繁忙，请稍后再试";
};

class Peer;

// One message on its way out, in the steps that a fault can skip or spoil.
struct Delivery {
  std::weak_ptr<Peer> peer;
  std::function<std::string()> work;                     // does what was asked and gives the message's text
  std::function<std::string(const std::string&)> frame;  // the bytes that carry a text
  std::string onKick = {};                               // the last bytes before a kick closes the connection
  std::string onDrop = {};                               // the same for a drop
  std::function<void()> afterwards = {};                 // follows the message, if the work was done
};

class Faults : public Owner {
 public:
  // Where several apply, the newest wins.
  void Add(Fault fault) { _faults.push_back(std::move(fault)); }
  void Clear() { _faults.clear(); }

  void DeliverReply(std::string_view route, Delivery delivery) {
    Deliver(Take(route, true), std::move(delivery));
  }
  // For what is no request: only a fault that names `route` applies.
  void DeliverOther(std::string_view route, Delivery delivery) {
    Deliver(Take(route, false), std::move(delivery));
  }

 private:
  std::optional<Fault> Take(std::string_view route, bool orGeneral);
  void Deliver(const std::optional<Fault>& fault, Delivery delivery);

  std::vector<Fault> _faults;
};

// Wherever a fault or a test names a route, its last word will do: "addGrid" for "main.homeHandler.addGrid".
bool NamesRoute(std::string_view name, std::string_view route);

}  // namespace domovane::sim
