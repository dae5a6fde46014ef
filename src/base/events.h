// Named events with checked data: the mechanism behind the global bus and every UI object.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/callback.h"

namespace domovane {

class EventDispatcher;

struct EventContext {
  std::string_view type;
  EventDispatcher* sender = nullptr;     // Whose listeners are running.
  EventDispatcher* initiator = nullptr;  // Where a bubbling event began.
  std::any data;
  bool stopped = false;

  // The data, which must be exactly a T; anything else is a programming error and throws.
  template <class T>
  const T& Data() const {
    if (const T* value = DataIf<T>()) return *value;
    ThrowWrongData(typeid(T));
  }

  template <class T>
  const T* DataIf() const {
    return std::any_cast<T>(&data);
  }

  void StopPropagation() { stopped = true; }

 private:
  [[noreturn]] void ThrowWrongData(const std::type_info& wanted) const;
};

// Takes `EventContext&`, `const EventContext&` or nothing.
using EventListener = Callback<EventContext&>;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // A listener is held once; adding it again moves it to the end.
  void AddEventListener(std::string_view type, EventListener listener);
  // Makes `listener` the only one of its type.
  void SetEventListener(std::string_view type, EventListener listener);
  void RemoveEventListener(std::string_view type, const EventListener& listener);
  void RemoveEventListeners(std::string_view type);
  void RemoveEventListeners();

  bool HasEventListener(std::string_view type) const;
  // The types that have a listener, in the order of their first use.
  std::vector<std::string> ListenedTypes() const;

  // Runs the listeners that take the context, then those that do not. Listeners added or removed
  // meanwhile count from the next dispatch, and an exception ends only the listener that threw it.
  void DispatchEvent(std::string_view type, std::any data = {});
  void DispatchEvent(std::string_view type, const char* text) { DispatchEvent(type, std::string(text)); }
  void DispatchEvent(EventContext& context);

 private:
  struct Channel {
    std::string type;
    std::vector<EventListener> listeners;
  };

  Channel* FindChannel(std::string_view type);

  std::vector<Channel> _channels;
};

}  // namespace domovane
