// Who waits for which response, and who listens to which push.
#pragma once

#include <map>
#include <vector>

#include "base/callback.h"
#include "net/pomelo/message.h"

namespace domovane {

using MessageCallback = Callback<const MessageBody&>;

// A callback may destroy the manager that calls it: a logout does.
class EventManager {
 public:
  void AddCallBack(std::uint32_t id, MessageCallback callback);
  void RemoveCallBack(std::uint32_t id) { _callBackMap.erase(id); }
  void InvokeCallBack(std::uint32_t id, const MessageBody& data);

  // A listener added twice runs twice; a removal takes away one.
  void AddOnEvent(std::string_view route, MessageCallback callback);
  void RemoveOnEvent(std::string_view route, const CallbackKey& key);
  void InvokeOnEvent(std::string_view route, const MessageBody& data);

 private:
  std::map<std::uint32_t, MessageCallback> _callBackMap;
  std::map<std::string, std::vector<MessageCallback>, std::less<>> _eventMap;
};

}  // namespace domovane
