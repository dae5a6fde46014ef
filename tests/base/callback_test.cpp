/*
 * Checks how callbacks are compared and silenced, and how the event dispatcher orders and runs
 * them. A Listener binds its own methods and writes a word into heard on each call, so the entries
 * show both which callbacks ran and in what order. Ending its lifetime must stop them without any
 * removal.
 */
#include "base/callback.h"

#include <gmock/gmock.h>

#include "base/events.h"
#include "base/log.h"
#include "base/singleton.h"

namespace domovane {
namespace {

using testing::ElementsAre;

struct Listener : Owner {
  using Owner::EndLifetime;
  void Plain() { heard.push_back("plain"); }
  void WithData(const EventContext& event) { heard.push_back(event.Data<std::string>()); }
  void Note(const char* word) { heard.push_back(word); }
  std::vector<std::string> heard;
};

TEST(Callback, IsFoundByKeyAndFallsSilentWithItsOwner) {
  Listener a, b;
  const Callback<> callback = a.Bind(&Listener::Plain);
  EXPECT_EQ(callback, Callback<>(a.Bind(&Listener::Plain)));
  EXPECT_NE(callback, Callback<>(b.Bind(&Listener::Plain)));
  // The bound word does not count: owner and method alone make the key.
  EXPECT_EQ(Callback<>(a.Bind(&Listener::Note, "x")), Callback<>(a.Bind(&Listener::Note, "y")));

  callback();
  a.EndLifetime();
  callback();
  EXPECT_THAT(a.heard, ElementsAre("plain"));

  const auto capturing = [&] { a.Plain(); };
  static_assert(!std::is_convertible_v<decltype(capturing), Callback<>>);
}

TEST(EventDispatcher, RunsContextListenersFirstAndEachOnlyOnce) {
  EventDispatcher bus;
  Listener listener;
  bus.AddEventListener("e", listener.Bind(&Listener::Plain));
  bus.AddEventListener("e", listener.Bind(&Listener::WithData));
  bus.AddEventListener("e", listener.Bind(&Listener::Plain));
  bus.DispatchEvent("e", "data");
  EXPECT_THAT(listener.heard, ElementsAre("data", "plain"));
}

TEST(EventDispatcher, ChangesDuringADispatchCountFromTheNext) {
  EventDispatcher bus;
  Listener listener;
  // Replaces all listeners in the middle of a dispatch. The running one still reaches Plain, and
  // the next reaches only the new one.
  bus.AddEventListener("e",
                       Unowned([&] { bus.SetEventListener("e", listener.Bind(&Listener::Note, "new")); }));
  bus.AddEventListener("e", listener.Bind(&Listener::Plain));
  bus.DispatchEvent("e");
  bus.DispatchEvent("e");
  EXPECT_THAT(listener.heard, ElementsAre("plain", "new"));
}

TEST(EventDispatcher, WrongDataEndsOnlyTheListenerThatAskedForIt) {
  EventDispatcher bus;
  Listener listener;
  // Note is bound to its word, so any log entry shows up as "logged" in the same list as the
  // events, which proves the order.
  CLog::AddSink(listener.Bind(&Listener::Note, "logged"));
  bus.AddEventListener("e", listener.Bind(&Listener::WithData));
  bus.AddEventListener("e", listener.Bind(&Listener::Plain));
  bus.DispatchEvent("e", 7);
  EXPECT_THAT(listener.heard, ElementsAre("logged", "plain"));
  // Ends the sink, which was added to state that is not the test's own.
  Singletons::Reset();
}

}  // namespace
}  // namespace domovane
