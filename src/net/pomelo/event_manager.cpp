/*
 * Brings message bodies to callbacks along two paths: a response finds its one callback by request
 * id, a push finds its listeners by route. Both paths detach what they call from the maps first,
 * so a callback may change the maps while it runs.
 */
#include "net/pomelo/event_manager.h"

#include <algorithm>

#include "base/log.h"

namespace domovane {

void EventManager::AddCallBack(std::uint32_t id, MessageCallback callback) {
  _callBackMap.insert_or_assign(id, std::move(callback));
}

void EventManager::InvokeCallBack(std::uint32_t id, const MessageBody& data) {
  // extract() removes the entry before the call, so a callback runs at most once, and an id that
  // nobody waits for is ignored.
  if (const auto waiting = _callBackMap.extract(id)) waiting.mapped()(data);
}

void EventManager::AddOnEvent(std::string_view route, MessageCallback callback) {
  _eventMap[std::string(route)].push_back(std::move(callback));
}

void EventManager::RemoveOnEvent(std::string_view route, const CallbackKey& key) {
  const auto entry = _eventMap.find(route);
  if (entry == _eventMap.end()) return;
  std::vector<MessageCallback>& listeners = entry->second;
  const auto found = std::ranges::find(listeners, key, &MessageCallback::key);
  if (found != listeners.end()) listeners.erase(found);
}

void EventManager::InvokeOnEvent(std::string_view route, const MessageBody& data) {
  const auto entry = _eventMap.find(route);
  if (entry == _eventMap.end()) return;
  // The loop walks a copy: a listener added or removed during a push counts from the next push on.
  const std::vector<MessageCallback> snapshot = entry->second;
  for (const MessageCallback& listener : snapshot) Guarded([&] { listener(data); });
}

}  // namespace domovane
