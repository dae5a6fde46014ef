#include "sim/cloud/cloud.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"
#include "sim/cloud/link/gateway.h"
#include "sim/cloud/link/http_server.h"

namespace domovane::sim {
namespace {

constexpr char kAccountsFile[] = "/accounts.json";
constexpr char kJsonType[] = "application/json; charset=utf-8";
constexpr double kSaveDelaySeconds = 3;
constexpr std::size_t kRequestsKept = 2000;

template <class Map>
const typename Map::mapped_type* FindPath(const Map& handlers, const std::string& path) {
  // Backwards, so that the longest prefix wins.
  for (auto entry = handlers.rbegin(); entry != handlers.rend(); ++entry) {
    const std::string& served = entry->first;
    if (served.ends_with('/') ? path.starts_with(served) : path == served) return &entry->second;
  }
  return nullptr;
}

}  // namespace

Cloud::Cloud(std::string folder)
    : _folder(std::move(folder)),
      _gateway(std::make_unique<Gateway>(_faults, std::bind_front(&Cloud::OnRequest, this))),
      _http(std::make_unique<HttpServer>(std::bind_front(&Cloud::OnHttpRequest, this))) {
  _accounts.Load(_folder + kAccountsFile);
  // Other pushes go by name, so that a client meets both forms.
  _gateway->Abbreviate("onDeviceStatusData");
  _gateway->Abbreviate("onHomeInfo");
  if (!SetReachable(true)) throw std::runtime_error("the simulated cloud cannot listen on a loopback port");
}

Cloud::~Cloud() {
  Save();
}

int Cloud::socketPort() const {
  return _gateway->listener().port();
}

int Cloud::httpPort() const {
  return _http->port();
}

std::string Cloud::HttpUrl(std::string_view path) const {
  return fmt::format("http://{}:{}/{}", kLoopback, httpPort(), path);
}

void Cloud::On(const std::string& route, Handler handler) {
  OnWithoutLogin(route, [handler = std::move(handler)](Call& call) {
    call.account();  // Refuses a stranger even where the handler has no use for the account.
    handler(call);
  });
}

void Cloud::OnTreeEdit(const std::string& route, Handler handler) {
  On(route, [this, handler = std::move(handler)](Call& call) {
    handler(call);
    PushTree(call.account());
  });
}

void Cloud::OnWithoutLogin(const std::string& route, Handler handler) {
  _gateway->Abbreviate(route);
  _routes[route] = std::move(handler);
}

void Cloud::OnHttp(const std::string& path, HttpHandler handler) {
  _paths[path] = std::move(handler);
}

void Cloud::OnRequest(int session, std::uint32_t id, const std::string& route, const JsonObject& body) {
  Delivery delivery = _gateway->ReplyTo(session, id);
  delivery.work = [this, session, route, body, mobile = _gateway->MobileOf(session)] {
    Call call(session, _accounts.Find(mobile));
    call.body = body;
    return Answer(route, call, [&] {
      const auto handler = _routes.find(route);
      if (handler == _routes.end()) throw Refusal{kNotFound, "服务器不支持该操作"};
      handler->second(call);
    });
  };
  Serve(route, body, std::move(delivery));
}

void Cloud::OnHttpRequest(HttpCall request, std::unique_ptr<Peer> connection) {
  std::erase_if(_httpConnections, [](const auto& peer) { return !peer->isOpen(); });
  const std::weak_ptr<Peer> peer = _httpConnections.emplace_back(std::move(connection));
  const auto call = std::make_shared<HttpCall>(std::move(request));

  const auto work = [this, call] {
    const std::string reply = Answer(call->path, *call, [&] {
      if (const HttpHandler* handler = FindPath(_paths, call->path)) return (*handler)(*call);
      call->status = kNotFound;
      throw Refusal{kNotFound, "页面不存在"};
    });
    return call->contentType.empty() ? reply : call->content;
  };
  const auto frame = [call](const std::string& content) {
    return HttpServer::Response(call->status, call->contentType.empty() ? kJsonType : call->contentType,
                                content);
  };
  // A client quietly repeats a request that got no byte at all, so a drop falls inside a response.
  std::string brokenOff = HttpServer::Response(kOk, kJsonType, "{}");
  brokenOff.pop_back();
  Serve(call->path, call->body,
        {.peer = peer, .work = work, .frame = frame, .onKick = brokenOff, .onDrop = brokenOff});
}

void Cloud::Serve(const std::string& route, const JsonObject& body, Delivery delivery) {
  _received.push_back({route, body});
  if (_received.size() > kRequestsKept) _received.pop_front();

  delivery.afterwards = [this] {
    const auto pushes = *std::exchange(_held, std::nullopt);
    for (const auto& push : pushes) push();
  };
  _faults.DeliverReply(route, std::move(delivery));
}

std::string Cloud::Answer(const std::string& route, Exchange& exchange,
                          const std::function<void()>& handler) {
  _held.emplace();
  for (const auto& [name, reply] : _overrides) {
    if (NamesRoute(name, route)) return Encode(route, reply);
  }
  try {
    handler();
  } catch (const Refusal& refusal) {
    exchange.reply = refusal.AsReply();
  } catch (...) {
    LogCurrentException();
    exchange.reply = Refusal{kServerError, "服务器异常"}.AsReply();
  }
  Changed();
  return Encode(route, std::move(exchange.reply));
}

std::string Cloud::Encode(const std::string& route, Json message) const {
  if (_mutator) _mutator(route, message);
  return json::Write(message);
}

void Cloud::SignIn(const Call& call, Account& account) {
  _gateway->SignIn(call.session(), account.mobile());
  _lastSignedIn = account.mobile();
  Push(account, "onServerTime", JsonObject{{"serverTime", Clock::o().UnixMillis()}});
  PushTree(account);
  for (const auto& greet : _greeters) greet(account);
  Push(account, "onLoginInfoEnd", JsonObject());
}

void Cloud::Push(const Account& account, const std::string& route, Json body) {
  PushEncoded(account, route, [&] { return Encode(route, std::move(body)); });
}

void Cloud::PushEncoded(const Account& account, const std::string& route,
                        const std::function<std::string()>& encode) {
  Changed();
  std::optional<Delivery> delivery = _gateway->PushTo(account.mobile(), route);
  if (!delivery) return;
  delivery->work = [text = encode()] { return text; };
  auto send = [this, route, delivery = *std::move(delivery)] { _faults.DeliverOther(route, delivery); };
  _held ? _held->push_back(std::move(send)) : send();
}

// The house is written as it stands, unless a test edits what goes out: a copy of a large house first would
// cost as much as writing it.
void Cloud::PushTree(Account& account) {
  if (_mutator) {
    return Push(account, "onHomeInfo",
                JsonObject{{"uid", account.mobile()}, {"homes", account.homes().all()}});
  }
  PushEncoded(account, "onHomeInfo", [&account] {
    std::string text = "{\"uid\":";
    json::AppendText(account.mobile(), text);
    text += ",\"homes\":";
    json::Append(account.homes().all(), text);
    text += '}';
    return text;
  });
}

void Cloud::PushDevices(Account& account, const std::vector<std::string>& ids, const std::string& originUid) {
  JsonArray devices;
  for (const std::string& id : ids) {
    if (const JsonObject* device = account.homes().FindDevice(id)) devices.push_back(*device);
  }
  if (devices.empty()) return;
  Push(account, "onDeviceStatusData", JsonObject{{"devices", std::move(devices)}, {"originUid", originUid}});
}

void Cloud::Changed() {
  _unsaved = true;
  if (_savesHeld) return;
  // Asked of the timers each time, since a restart of the app takes a pending save with it.
  if (!Timers::o().Exists(Bind(&Cloud::Save))) Timers::o().Add(kSaveDelaySeconds, 1, Bind(&Cloud::Save));
}

void Cloud::Save() {
  if (std::exchange(_unsaved, false)) _accounts.Save(_folder + kAccountsFile);
}

void Cloud::HoldSaves(bool held) {
  _savesHeld = held;
  if (held) Timers::o().Remove(Bind(&Cloud::Save));
  if (!held && _unsaved) Changed();
}

void Cloud::DropConnections() {
  _gateway->CloseAll();
  _httpConnections.clear();
}

void Cloud::KickConnections() {
  _gateway->KickAll();
}

bool Cloud::SetReachable(bool reachable) {
  if (reachable)
    return _gateway->listener().Listen(kLoopback, socketPort()) && _http->Listen(kLoopback, httpPort());
  _gateway->listener().Stop();
  _http->Stop();
  DropConnections();
  return true;
}

void Cloud::SendBytes(const std::string& bytes) {
  _gateway->WriteToAll(bytes);
}

void Cloud::SetHeartbeat(int seconds) {
  _gateway->SetHeartbeat(seconds);
}

void Cloud::Override(const std::string& route, std::optional<Json> reply) {
  _overrides.erase(route);
  if (reply) _overrides.emplace(route, *std::move(reply));
}

std::vector<JsonObject> Cloud::Requests(std::string_view route) const {
  std::vector<JsonObject> bodies;
  for (const Received& request : _received) {
    if (NamesRoute(route, request.route)) bodies.push_back(request.body);
  }
  return bodies;
}

JsonObject Cloud::LastRequest(std::string_view route) const {
  std::vector<JsonObject> bodies = Requests(route);
  return bodies.empty() ? JsonObject() : std::move(bodies.back());
}

}  // namespace domovane::sim
