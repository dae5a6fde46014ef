#include "framework/core/event_collection.h"

#include <algorithm>

#include "framework/core/server_link.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

template <class Listener>
bool ForgetOne(std::vector<std::pair<std::string, Listener>>& records, std::string_view name,
               const Listener& listener) {
  const auto found = std::ranges::find_if(
      records, [&](const auto& record) { return record.first == name && record.second == listener; });
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

}  // namespace

void EventCollection::AddGlobalEventListener(std::string_view type, EventListener listener) {
  ForgetOne(_listeners, type, listener);
  _listeners.emplace_back(type, listener);
  CEventBus::o().AddEventListener(type, std::move(listener));
}

void EventCollection::RemoveGlobalEventListener(std::string_view type, const EventListener& listener) {
  if (ForgetOne(_listeners, type, listener)) CEventBus::o().RemoveEventListener(type, listener);
}

void EventCollection::AddNetListener(std::string_view route, JsonCallback callback) {
  _netListeners.emplace_back(route, callback);
  ServerLink::Current().AddEventListener(route, std::move(callback));
}

void EventCollection::AddNetListener(std::string_view route, JsonCallback callback,
                                     std::function<bool(std::string_view text)> fromText) {
  _netListeners.emplace_back(route, callback);
  ServerLink::Current().AddLargeEventListener(route, std::move(callback), std::move(fromText));
}

void EventCollection::RemoveNetListener(std::string_view route, const JsonCallback& callback) {
  if (ForgetOne(_netListeners, route, callback)) ServerLink::Current().RemoveEventListener(route, callback);
}

void EventCollection::AddTimer(double interval, int repeat, Callback<> callback) {
  Timers& timers = Timers::o();
  std::erase_if(_timers, [&](const Callback<>& held) { return held == callback || !timers.Exists(held); });
  _timers.push_back(callback);
  timers.Add(interval, repeat, std::move(callback));
}

void EventCollection::AddTimerForever(double interval, Callback<> callback) {
  AddTimer(interval, 0, std::move(callback));
}

void EventCollection::AddFrameTimer(Callback<> callback) {
  AddTimer(0, 0, std::move(callback));
}

void EventCollection::DelayCall(double delay, Callback<> callback) {
  AddTimer(delay, 1, std::move(callback));
}

void EventCollection::CallInNextFrame(Callback<> callback) {
  DelayCall(0, std::move(callback));
}

void EventCollection::RemoveTimer(const Callback<>& callback) {
  if (std::erase(_timers, callback) > 0) Timers::o().Remove(callback);
}

bool EventCollection::HasTimer(const Callback<>& callback) const {
  return Timers::o().Exists(callback);
}

void EventCollection::RemoveAllGlobalEventListener() {
  for (const Callback<>& timer : std::exchange(_timers, {})) Timers::o().Remove(timer);
  RemoveAllNetListner();
  for (const auto& [type, listener] : std::exchange(_listeners, {})) {
    CEventBus::o().RemoveEventListener(type, listener);
  }
}

void EventCollection::RemoveAllNetListner() {
  for (const auto& [route, callback] : std::exchange(_netListeners, {})) {
    ServerLink::Current().RemoveEventListener(route, callback);
  }
}

void EventCollection::Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy) {
  ServerLink::Current().Request(route, std::move(message), std::move(callback), busy);
}

void EventCollection::SendMessage(std::string_view route, JsonObject message) {
  ServerLink::Current().SendMessage(route, std::move(message));
}

}  // namespace domovane
