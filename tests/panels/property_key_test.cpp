/*
 * Checks a PropertyKey against tables of device states: ValueFor gives the value that a tap sends,
 * PageFor the page that the button shows. A row starts from a new device, so nothing carries over
 * from the row before. Keys with asNumber send JSON numbers, the other sending keys strings.
 */
#include "panels/base/property_key.h"

#include <gtest/gtest.h>

namespace domovane {
namespace {

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

TEST(PropertyKey, SendsAndShowsByItsRules) {
  // With no rule given, a missing value is read two ways: the tap sends "0", as if it were on, but
  // the page is 0, as if it were off.
  constexpr PropertyKey kOnIfZero{"p"};
  constexpr PropertyKey kOffIfOne{.child = "p", .tap = OffIfOne, .page = UnlessZero};
  // Sends the state plus one, modulo value: 2 gives 3 % 3 = 0, and a missing state counts as 0 and
  // gives 1. The sum must not overflow an int: 2147483648 % 3 = 2. For -5 it sends 0, where a
  // plain % would give -1.
  constexpr PropertyKey kCycle{.child = "p", .tap = Cycle, .value = 3, .asNumber = true};
  constexpr PropertyKey kRadio = RadioKey("first", "p", 0);
  // The state is the page up to match; 3, or text that is no number, falls back to page 0.
  constexpr PropertyKey kUpTo{.child = "p", .tap = None, .page = UpTo, .match = 2};
  const struct {
    PropertyKey key;
    const char* state;  // Null for a missing property.
    Json sent;
    int page;
  } cases[] = {
      {kOnIfZero, "0", "1", 0}, {kOnIfZero, "1", "0", 1},  {kOnIfZero, nullptr, "0", 0},
      {kOffIfOne, "0", "1", 0}, {kOffIfOne, "1", "0", 1},  {kOffIfOne, nullptr, "1", 1},
      {kCycle, "2", 0, 2},      {kCycle, nullptr, 1, 0},   {kCycle, "-5", 0, -5},
      {kRadio, "0", "0", 1},    {kRadio, nullptr, "0", 0}, {kCycle, "2147483647", 2, 2147483647},
      {kUpTo, "2", nullptr, 2}, {kUpTo, "3", nullptr, 0},  {kUpTo, "x", nullptr, 0},
  };
  for (const auto& [key, state, sent, page] : cases) {
    DModelMainDeviceInfo device;
    if (state) device.SetProperty("p", state);
    EXPECT_EQ(key.ValueFor(device).value, sent) << json::Write(*device.props);
    EXPECT_EQ(key.PageFor(device), page) << json::Write(*device.props);
  }
}

TEST(PropertyKey, ThreeStepsAndTheToggleRulesOfAFamily) {
  constexpr PropertyKey kToggle{"p"};
  constexpr PropertyKey kTimed{.child = "p", .pageTwoWhen = "q"};
  // The last argument is the step that an unknown state stands for: here "01", compared as text,
  // acts like "2" and sends "0", while below "7" acts like "0" and sends "1".
  constexpr PropertyKey kLastWhenOdd = ThreeStepKey("p", "p", 2);
  constexpr PropertyKey kFirstWhenOdd = ThreeStepKey("p", "p", 0);
  const struct {
    PropertyKey key;
    PropertyKey::ToggleRule rule;
    const char* state;
    Json sent;
    int page;
  } cases[] = {
      {kToggle, kOnUnlessZero, "0", "1", 0}, {kToggle, kOnUnlessZero, nullptr, "0", 1},
      {kToggle, kOnUnlessZero, "2", "0", 1}, {kToggle, kOnIfOne, "1", "0", 1},
      {kToggle, kOnIfOne, nullptr, "1", 0},  {kToggle, kOnIfOne, "2", "1", 0},
      {kLastWhenOdd, {}, "0", "1", 0},       {kLastWhenOdd, {}, "1", "2", 1},
      {kLastWhenOdd, {}, "2", "0", 2},       {kLastWhenOdd, {}, nullptr, "0", 2},
      {kLastWhenOdd, {}, "01", "0", 2},      {kFirstWhenOdd, {}, "7", "1", 0},
      {kFirstWhenOdd, {}, "2", "0", 2},      {kTimed, kOnIfOne, "1", "0", 1},
  };
  for (const auto& [key, rule, state, sent, page] : cases) {
    DModelMainDeviceInfo device;
    if (state) device.SetProperty("p", state);
    EXPECT_EQ(key.ValueFor(device, rule).value, sent) << json::Write(*device.props);
    EXPECT_EQ(key.PageFor(device, rule), page) << json::Write(*device.props);
  }
  // With p missing, kOnIfOne alone would give page 0; q at 1 overrides that.
  DModelMainDeviceInfo timed;
  timed.SetProperty("q", "1");
  EXPECT_EQ(kTimed.PageFor(timed, kOnIfOne), 2);
}

TEST(PropertyKey, BitsAndASwitchThatGoesAlong) {
  constexpr PropertyKey kPositive{.child = "p", .tap = Send, .value = 2, .page = Positive};
  // The value is the bit's position, not its mask: bit 2 is 4, so 5 becomes 1 and 1 becomes 5.
  constexpr PropertyKey kBit{.child = "p", .tap = FlipBit, .value = 2, .asNumber = true, .page = Fixed};
  // Page 1 needs both p to match and the property in alongWith to be on.
  constexpr PropertyKey kSwing{
      .child = "p", .tap = Send, .value = 1, .page = Match, .buttons = {}, .alongWith = "on"};
  const struct {
    PropertyKey key;
    const char* state;
    const char* on;
    Json sent;
    int page;
  } cases[] = {
      {kPositive, "2", nullptr, "2", 1},
      {kPositive, "-1", nullptr, "2", 0},
      {kPositive, nullptr, nullptr, "2", 0},
      {kBit, "5", nullptr, 1, 0},
      {kBit, "1", nullptr, 5, 0},
      {kBit, nullptr, nullptr, 4, 0},
      {kSwing, "1", "1", "1", 1},
      {kSwing, "1", "0", "1", 0},
      {kSwing, "2", "1", "1", 0},
  };
  for (const auto& [key, state, on, sent, page] : cases) {
    DModelMainDeviceInfo device;
    if (state) device.SetProperty("p", state);
    if (on) device.SetProperty("on", on);
    EXPECT_EQ(key.ValueFor(device).value, sent) << json::Write(*device.props);
    EXPECT_EQ(key.PageFor(device), page) << json::Write(*device.props);
  }
}

}  // namespace
}  // namespace domovane
