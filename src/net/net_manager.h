// The app's one connection to its server. Modules and views reach it through their own Request(),
// SendMessage() and AddNetListener().
#pragma once

#include <map>
#include <memory>

#include "framework/core/event_collection.h"
#include "framework/core/server_link.h"
#include "net/pomelo/client.h"

namespace domovane {

// The connection's events on the bus. None carries data.
struct CNetEvent {
  static constexpr char CONNECTED[] = "connected";
  static constexpr char CLOSED[] = "closed";
  static constexpr char KICKED[] = "kicked";
  static constexpr char CONNECT_ERROR[] = "connect_error";
};

class CNetManager : public ServerLink, public Singleton<CNetManager>, public Owner {
 public:
  static constexpr std::string_view STATE_DISCONNECT = "disconnect";
  static constexpr std::string_view STATE_CONNECTING = "connecting";
  static constexpr std::string_view STATE_CONNECTED = "connected";
  static constexpr int ERROR_NOTCONNECT = ResponseStatus::kNotConnected;
  static constexpr int ERROR_NETWORKERROR = ResponseStatus::kNetworkError;
  static constexpr int ERROR_TIMEOUT = ResponseStatus::kTimeout;

  CNetManager();

  // Makes this the link of every module and view.
  static void Install();
  // Throws the manager away with its push listeners and unread messages, and fails its open requests.
  static void Purge();

  // Connects, by default to the configured server. `onFinish` gets the handshake's user object.
  void Init(const std::string& host, int port, Callback<const JsonObject&> onFinish);
  void Init(Callback<const JsonObject&> onFinish);
  void Disconnect(bool dispatchCloseEvent);

  // Empty until the first Init(). "Connected" holds from before the handshake is complete.
  std::string_view state() const { return _state; }
  bool isConnected() const { return _state == STATE_CONNECTED; }
  // The last connection ended because the server broke the protocol.
  bool linkBroken() const { return _pomelo.linkBroken(); }

  // The callback runs once: with the reply, with null for an unreadable one, or with a local code.
  void Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy) override;
  template <class T>
  void Request(std::string_view route, JsonObject message, const ResponseCallback<T>& callback, Busy busy) {
    Request(route, std::move(message), Untyped(callback), busy);
  }
  void SendMessage(std::string_view route, JsonObject message) override;

  void AddEventListener(std::string_view route, JsonCallback callback) override;
  void AddLargeEventListener(std::string_view route, JsonCallback callback,
                             std::function<bool(std::string_view text)> fromText) override;
  void RemoveEventListener(std::string_view route, const JsonCallback& callback) override;

 private:
  struct PendingRequest {
    JsonCallback callback;
    Busy busy;
    Callback<> onTimeout;

    void Finish(const Json& reply) const;
  };

  // The push being handed out, parsed once for all the listeners of its route, and let go once they have
  // heard it. The listeners share it with the manager, which one of them may destroy.
  struct ParsedPush {
    std::uint64_t message = 0;  // counts the messages received
    std::uint64_t parsed = 0;   // the count of the message that `value` is of
    const MessageBody* body = nullptr;
    std::shared_ptr<const Json> value;

    std::shared_ptr<const Json> Of(const MessageBody& pushed);
  };

  void Receive(const Message& message);
  void OnNetWorkStateChanged(NetWorkState state);
  void AnnounceLoss(double delay, Callback<> announce);
  void AnnounceClosed();
  void Complete(std::uint32_t requestId, const Json& reply);

  std::string_view _state;
  PomeloClient _pomelo;
  std::map<std::uint32_t, PendingRequest> _pending;
  EventCollection _announcements;
  std::shared_ptr<ParsedPush> _push = std::make_shared<ParsedPush>();
};

}  // namespace domovane
