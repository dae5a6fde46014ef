// The estate web server: the property company's own HTTP server, on a loopback port of its own, apart from
// the cloud. It knows one community, the demo home's, with its notices, parcels and merchants, which it
// serves to whoever has logged in, and what each account has written to the property company. The cloud's
// faults that name one of its routes ("login.do") apply to it too.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "sim/cloud/call.h"

namespace domovane::sim {

class HttpServer;
class Peer;
class Simulator;

// The community of the demo home, which the estate server serves.
inline constexpr char kEstateCommunity[] = "lakeside-garden";

class EstateServer {
 public:
  struct Received {
    std::string route;
    JsonObject body;
  };

  explicit EstateServer(Simulator& sim);
  ~EstateServer();

  int port() const;
  std::string Url(std::string_view path) const;

  // Disturbances: while down the port refuses connections; a slow server answers that many seconds late.
  void SetReachable(bool reachable);
  void SetDelay(double seconds) { _delay = seconds; }
  // Answers `route` with `reply` in place of its own answer; std::nullopt ends that.
  void Override(const std::string& route, std::optional<Json> reply);
  // Sees, and may change, every JSON answer just before it goes out, as the cloud's mutator does.
  void SetMutator(std::function<void(const std::string& route, Json& answer)> mutator) {
    _mutator = std::move(mutator);
  }

  std::vector<JsonObject> Requests(std::string_view route) const;
  JsonObject LastRequest(std::string_view route) const;
  void ForgetRequests() { _received.clear(); }

  // What an account has written, newest first, as feedback records with their threads. Every account starts
  // with the demo's two, one answered and one not yet, so that whoever signs in sees a history.
  JsonArray& Feedbacks(const std::string& mobile) {
    return _feedbacks.try_emplace(mobile, _firstFeedbacks).first->second;
  }
  // The property company answers a feedback, and the thread shows it as answered.
  void Answer(const std::string& mobile, const std::string& feedbackId, const std::string& text);

 private:
  void OnRequest(HttpCall call, std::unique_ptr<Peer> connection);
  void Serve(HttpCall& call);
  // The account whose estate session the call carries; refuses the call when it carries none.
  std::string Caller(const HttpCall& call) const;
  // The number that a login names, once its password has been checked: an account of the cloud with its own
  // password, or any other number with any password.
  std::string SignIn(const HttpCall& call);
  JsonObject* FindFeedback(const std::string& mobile, const std::string& id);

  Simulator& _sim;
  std::unique_ptr<HttpServer> _http;
  std::vector<std::shared_ptr<Peer>> _connections;
  std::deque<Received> _received;
  std::map<std::string, Json> _overrides;
  std::map<std::string, std::string> _sessions;  // temToken → mobile
  JsonArray _firstFeedbacks;
  std::map<std::string, JsonArray> _feedbacks;
  std::function<void(const std::string&, Json&)> _mutator;
  double _delay = 0;
  int _nextId = 1;
};

}  // namespace domovane::sim
