// The services that modules and views share: bus listeners, push listeners and timers, all recorded so
// that they can be removed in one step, and requests to the server.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record_text.h"
#include "framework/core/event_bus.h"
#include "framework/core/response.h"

namespace domovane {

class EventCollection {
 public:
  void AddGlobalEventListener(std::string_view type, EventListener listener);
  void RemoveGlobalEventListener(std::string_view type, const EventListener& listener);

  void AddNetListener(std::string_view route, JsonCallback callback);
  void AddNetListener(std::string_view route, JsonCallback callback,
                      std::function<bool(std::string_view text)> fromText);
  template <class T>
  void AddNetListener(std::string_view route, const Callback<const T&>& callback) {
    AddNetListener(route, FromJsonCallback(callback, FromJson<T>));
  }
  // For a push that can be large, such as the house tree: its record is read straight from the text.
  template <class T>
  void AddLargeNetListener(std::string_view route, const Callback<const T&>& callback) {
    AddNetListener(route, FromJsonCallback(callback, FromJson<T>), [callback](std::string_view text) {
      std::optional<T> record = FromJsonText<T>(text);
      if (record) callback(*record);
      return record.has_value();
    });
  }
  void RemoveNetListener(std::string_view route, const JsonCallback& callback);

  // Intervals are in seconds. A bound member function is its timer's identity: scheduling it again
  // restarts it. A timer's parameter is a leading argument, as in Bind(&View::Retry, attempt).
  void AddTimer(double interval, int repeat, Callback<> callback);
  void AddTimerForever(double interval, Callback<> callback);
  void AddFrameTimer(Callback<> callback);
  void DelayCall(double delay, Callback<> callback);
  void CallInNextFrame(Callback<> callback);
  void RemoveTimer(const Callback<>& callback);
  bool HasTimer(const Callback<>& callback) const;

  // Timers, push listeners and bus listeners alike.
  void RemoveAllGlobalEventListener();
  void RemoveAllNetListner();

  // Requests are not recorded: the reply comes as long as the callback's owner lives.
  static void Request(std::string_view route, JsonObject message, JsonCallback callback, Busy busy);
  template <class T>
  static void Request(std::string_view route, JsonObject message, const ResponseCallback<T>& callback,
                      Busy busy) {
    Request(route, std::move(message), Untyped(callback), busy);
  }
  static void SendMessage(std::string_view route, JsonObject message);

 private:
  std::vector<std::pair<std::string, EventListener>> _listeners;
  std::vector<std::pair<std::string, JsonCallback>> _netListeners;
  std::vector<Callback<>> _timers;
};

}  // namespace domovane
