#include "panels/base/property_key.h"

#include <gtest/gtest.h>

namespace domovane {
namespace {

using enum PropertyKey::Tap;
using enum PropertyKey::Page;

TEST(PropertyKey, SendsAndShowsByItsRules) {
  constexpr PropertyKey kOnIfZero{"p"};
  constexpr PropertyKey kOffIfOne{.child = "p", .tap = OffIfOne, .page = UnlessZero};
  constexpr PropertyKey kCycle{.child = "p", .tap = Cycle, .value = 3, .asNumber = true};
  constexpr PropertyKey kRadio = RadioKey("first", "p", 0);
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
  };
  for (const auto& [key, state, sent, page] : cases) {
    DModelMainDeviceInfo device;
    if (state) device.SetProperty("p", state);
    EXPECT_EQ(key.ValueFor(device).value, sent) << json::Write(*device.props);
    EXPECT_EQ(key.PageFor(device), page) << json::Write(*device.props);
  }
}

}  // namespace
}  // namespace domovane
