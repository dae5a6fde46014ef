// The simulated cloud: a socket server and an HTTP server on loopback ports, the accounts behind them,
// and the means for a test to watch and to disturb both.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/json.h"
#include "sim/cloud/accounts.h"
#include "sim/cloud/call.h"
#include "sim/cloud/faults.h"

namespace domovane::sim {

inline constexpr char kLoopback[] = "127.0.0.1";

class Gateway;
class HttpServer;
class Peer;

class Cloud : public Owner {
 public:
  using Handler = std::function<void(Call&)>;
  using HttpHandler = std::function<void(HttpCall&)>;
  using Mutator = std::function<void(const std::string& route, Json& message)>;

  struct Received {
    std::string route;  // or HTTP path
    JsonObject body;
  };

  // Loads what an earlier run left in `folder` and starts listening. Throws when no port can be had.
  explicit Cloud(std::string folder);
  Cloud(const Cloud&) = delete;
  ~Cloud();

  const std::string& folder() const { return _folder; }
  int socketPort() const;
  int httpPort() const;
  std::string HttpUrl(std::string_view path) const;

  // Routes. A later handler of a route replaces the earlier one.

  // For signed-in callers. What the handler pushes goes out after its reply.
  void On(const std::string& route, Handler handler);
  // The same, and unless the handler refuses, the house tree is pushed.
  void OnTreeEdit(const std::string& route, Handler handler);
  void OnWithoutLogin(const std::string& route, Handler handler);
  // A path that ends in "/" serves everything under it.
  void OnHttp(const std::string& path, HttpHandler handler);
  // Runs at each login, between the pushes "onHomeInfo" and "onLoginInfoEnd".
  void OnLogin(std::function<void(Account&)> greet) { _greeters.push_back(std::move(greet)); }

  // Accounts.

  Accounts& accounts() { return _accounts; }
  // Kicks the account's older session and sends the login pushes.
  void SignIn(const Call& call, Account& account);
  // The account of the latest login, if there was one.
  Account* lastSignedIn() { return _accounts.Find(_lastSignedIn); }
  // Has the accounts saved soon. Requests, pushes and commands do this by themselves.
  void Changed();
  // Saves at once what waits to be saved, as the timer would.
  void Save();
  // While saves are held, what changes waits for Save(), or for the timer that lifting the hold starts: a
  // benchmark keeps the save of a large house, which runs through all of it, away from what it measures.
  void HoldSaves(bool held);

  // Pushes. They go nowhere while the account is not signed in.

  void Push(const Account& account, const std::string& route, Json body);
  void PushTree(Account& account);
  // Whole records; unknown ids are skipped. `originUid` is the mobile number of who caused the change,
  // empty for a change at the device.
  void PushDevices(Account& account, const std::vector<std::string>& ids, const std::string& originUid = {});

  // Disturbances.

  Faults& faults() { return _faults; }
  void DropConnections();
  void KickConnections();
  // While unreachable both ports refuse connections. False when the ports could not be had back.
  bool SetReachable(bool reachable);
  // Writes to every socket connection, bypassing the framing.
  void SendBytes(const std::string& bytes);
  // The heartbeat interval that later handshakes ask for; 0 asks for none.
  void SetHeartbeat(int seconds);
  // Answers `route` with `reply` instead of running its handler; std::nullopt ends that.
  void Override(const std::string& route, std::optional<Json> reply);
  // Sees, and may change, every JSON reply and push just before it goes out.
  void SetMutator(Mutator mutator) { _mutator = std::move(mutator); }

  // The latest few thousand requests of both ports, oldest first, whether they were answered or not.

  const std::deque<Received>& received() const { return _received; }
  std::vector<JsonObject> Requests(std::string_view route) const;
  // Empty when there was none.
  JsonObject LastRequest(std::string_view route) const;
  void ForgetRequests() { _received.clear(); }

 private:
  void OnRequest(int session, std::uint32_t id, const std::string& route, const JsonObject& body);
  void OnHttpRequest(HttpCall call, std::unique_ptr<Peer> connection);
  void Serve(const std::string& route, const JsonObject& body, Delivery delivery);
  std::string Answer(const std::string& route, Exchange& exchange, const std::function<void()>& handler);
  std::string Encode(const std::string& route, Json message) const;
  // `encode` gives the text, and runs only when the account is signed in.
  void PushEncoded(const Account& account, const std::string& route,
                   const std::function<std::string()>& encode);

  std::string _folder;
  Accounts _accounts;
  Faults _faults;
  std::map<std::string, Handler> _routes;
  std::map<std::string, HttpHandler> _paths;
  std::map<std::string, Json> _overrides;
  std::vector<std::function<void(Account&)>> _greeters;
  Mutator _mutator;
  std::deque<Received> _received;
  std::string _lastSignedIn;
  bool _unsaved = false;
  bool _savesHeld = false;
  // While a request is served, the pushes that wait for its reply.
  std::optional<std::vector<std::function<void()>>> _held;
  std::unique_ptr<Gateway> _gateway;
  std::unique_ptr<HttpServer> _http;
  std::vector<std::shared_ptr<Peer>> _httpConnections;
};

}  // namespace domovane::sim
