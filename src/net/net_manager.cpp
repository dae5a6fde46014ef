#include "net/net_manager.h"

#include <fmt/format.h>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "base/log.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/dialogs/loading_view.h"
#include "net/message_queue.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

constexpr double kReplyTimeout = 15;
constexpr double kClosedDelay = 1;  // Also the pause between reconnections.

Json LocalReply(int code) {
  return JsonObject{{"code", code}};
}

// A large push, such as the tree of a large home, is parsed into blocks that go with it whole, so that its
// thousands of small values are neither allocated nor freed one by one. A listener that copies a part of it
// keeps the blocks as long as the copy, which is why a small body keeps to the ordinary heap.
constexpr std::size_t kLargeBody = 64 << 10;

std::optional<Json> ParseLarge(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = 64;
  boost::json::error_code error;
  Json value = boost::json::parse(
      text, error, boost::json::make_shared_resource<boost::json::monotonic_resource>(), options);
  if (error) return json::Parse(text);  // which mends what it can
  return value;
}

// A reply is an object; a push may also be a list. Anything else becomes null.
Json ParseBody(const MessageBody& body, MessageType type) {
  std::optional<Json> value = !body ? std::nullopt
                              : type == MessageType::MSG_PUSH && body->size() >= kLargeBody
                                  ? ParseLarge(*body)
                                  : json::Parse(*body);
  if (value &&
      (value->is_object() || value->is_null() || (value->is_array() && type == MessageType::MSG_PUSH)))
    return std::move(*value);
  CLog::Error("Not an object: parse json error" + body.value_or(""));
  return nullptr;
}

}  // namespace

CNetManager::CNetManager() {
  _pomelo.NetWorkStateChangedEvent = Bind(&CNetManager::OnNetWorkStateChanged);
  _pomelo.onMessage = [](Message message) { CNetMessageQueue::o().Enqueue(std::move(message)); };
  CNetMessageQueue::o().SetReceiver(Bind(&CNetManager::Receive));
}

// A message that a listener receives in the middle of another's (none does, but nothing forbids it) counts as
// a new one, and the one that it interrupted is parsed again for the listeners after.
std::shared_ptr<const Json> CNetManager::ParsedPush::Of(const MessageBody& pushed) {
  if (parsed != message || body != &pushed) {
    value = std::make_shared<const Json>(ParseBody(pushed, MessageType::MSG_PUSH));
    parsed = message;
    body = &pushed;
  }
  return value;
}

void CNetManager::Receive(const Message& message) {
  const std::shared_ptr<ParsedPush> push = _push;
  ++push->message;
  _pomelo.processMessage(message);
  // A large push's tree is not to outlive its listeners.
  push->value = nullptr;
  push->body = nullptr;
}

void CNetManager::Install() {
  Provide([]() -> ServerLink& { return o(); });
}

void CNetManager::Purge() {
  const auto abandoned = std::move(o()._pending);
  DestroyInstance();
  for (const auto& [id, request] : abandoned) request.Finish(LocalReply(ERROR_NOTCONNECT));
}

void CNetManager::Init(const std::string& host, int port, Callback<const JsonObject&> onFinish) {
  _state = STATE_CONNECTING;
  _pomelo.initClient(host, port, Bind([this, onFinish] { _pomelo.connect({}, onFinish); }));
}

void CNetManager::Init(Callback<const JsonObject&> onFinish) {
  const CApplicationConfig& config = CApplicationConfig::o();
  Init(config.SERVER_ADDR, config.SERVER_PORT, std::move(onFinish));
}

void CNetManager::Disconnect(bool dispatchCloseEvent) {
  // A loss that is yet to be announced would start a reconnection that the caller does not want.
  _announcements.RemoveAllGlobalEventListener();
  _state = STATE_DISCONNECT;
  _pomelo.disconnect(dispatchCloseEvent);
}

void CNetManager::Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy) {
  if (CLog::isDebug()) CLog::Debug(fmt::format("route:{};senddata:{}", route, json::Write(message)));
  DebugData::AddNetworkLog(fmt::format("pomelo request {}", route), message);
  if (!isConnected()) return callback(LocalReply(ERROR_NOTCONNECT));

  const std::uint32_t id = _pomelo.nextRequestId();
  _pomelo.request(std::string(route), message, Bind([this, id](const MessageBody& body) {
                    Complete(id, ParseBody(body, MessageType::MSG_RESPONSE));
                  }));

  const Callback<> onTimeout = Bind([this, id] { Complete(id, LocalReply(ERROR_TIMEOUT)); });
  Timers::o().Add(kReplyTimeout, 1, onTimeout);
  _pending.emplace(id, PendingRequest{std::move(callback), busy, onTimeout});
  if (busy == Busy::Shown) LoadingView::Show();
}

void CNetManager::SendMessage(std::string_view route, JsonObject message) {
  if (!isConnected()) return;
  DebugData::AddNetworkLog(fmt::format("pomelo notify {}", route), message);
  _pomelo.notify(std::string(route), message);
}

void CNetManager::AddEventListener(std::string_view route, JsonCallback callback) {
  auto adapter = [callback, push = _push](const MessageBody& body) {
    const std::shared_ptr<const Json> value = push->Of(body);
    callback(*value);
  };
  _pomelo.on(route, Bound<decltype(adapter)>{adapter, callback.key(), callback.owner()});
}

// A large push is read straight from its text where the listener can; a small one, or text that is not
// well-formed (which json::Parse() mends where it can), is parsed as for any listener.
void CNetManager::AddLargeEventListener(std::string_view route, JsonCallback callback,
                                        std::function<bool(std::string_view text)> fromText) {
  auto adapter = [callback, fromText, push = _push](const MessageBody& body) {
    if (body && body->size() >= kLargeBody && fromText(*body)) return;
    const std::shared_ptr<const Json> value = push->Of(body);
    callback(*value);
  };
  _pomelo.on(route, Bound<decltype(adapter)>{adapter, callback.key(), callback.owner()});
}

void CNetManager::RemoveEventListener(std::string_view route, const JsonCallback& callback) {
  _pomelo.off(route, callback.key());
}

void CNetManager::OnNetWorkStateChanged(NetWorkState state) {
  switch (state) {
    case NetWorkState::CONNECTING:
      return;
    case NetWorkState::CONNECTED:
      _state = STATE_CONNECTED;
      return Broadcast(CNetEvent::CONNECTED);
    case NetWorkState::CLOSED:
    case NetWorkState::DISCONNECTED:
      return AnnounceLoss(kClosedDelay, Bind([this] { AnnounceClosed(); }));
    case NetWorkState::TIMEOUT:
    case NetWorkState::ERROR:
      return AnnounceLoss(Timers::kNextFrame, Bind([] { Broadcast(CNetEvent::CONNECT_ERROR); }));
    case NetWorkState::KICKED:
      return AnnounceLoss(Timers::kNextFrame, Bind([] { Broadcast(CNetEvent::KICKED); }));
  }
}

void CNetManager::AnnounceLoss(double delay, Callback<> announce) {
  _state = STATE_DISCONNECT;
  _announcements.DelayCall(delay, std::move(announce));
}

void CNetManager::AnnounceClosed() {
  // Any listener or callback may log out, which destroys this manager.
  const auto unanswered = std::exchange(_pending, {});
  for (const auto& [id, request] : unanswered) _pomelo.removeRequest(id);
  Broadcast(CNetEvent::CLOSED);
  for (const auto& [id, request] : unanswered) request.Finish(LocalReply(ERROR_NOTCONNECT));
}

void CNetManager::Complete(std::uint32_t requestId, const Json& reply) {
  _pomelo.removeRequest(requestId);
  if (const auto request = _pending.extract(requestId)) request.mapped().Finish(reply);
}

void CNetManager::PendingRequest::Finish(const Json& reply) const {
  Timers::o().Remove(onTimeout);
  Guarded([&] { callback(reply); });
  if (busy == Busy::Shown) LoadingView::Hide();
}

}  // namespace domovane
