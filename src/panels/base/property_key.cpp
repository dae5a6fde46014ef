/*
 * Works out from a key's row and the device's present properties what a tap sends and which page
 * shows. Both methods first replace a Toggle by the panel's rule, or the default one, and then
 * switch on the result; neither changes the row or the device.
 */
#include "panels/base/property_key.h"

#include <algorithm>

namespace domovane {

namespace {

// The state of a key of `count` steps, each a text "0", "1", ...; anything else is `otherwise`.
int StepOf(const std::string& state, int count, int otherwise) {
  // The match is on exact text, so "01" or an empty state yields `otherwise`.
  for (int step = 0; step < count; ++step) {
    if (state == std::to_string(step)) return step;
  }
  return otherwise;
}

}  // namespace

PropValue PropertyKey::ValueFor(const DModelMainDeviceInfo& device) const {
  return ValueFor(device, ToggleRule());
}

int PropertyKey::PageFor(const DModelMainDeviceInfo& device) const {
  return PageFor(device, ToggleRule());
}

PropValue PropertyKey::ValueFor(const DModelMainDeviceInfo& device, const ToggleRule& toggles) const {
  const auto typed = [this](std::int64_t number) {
    return asNumber ? PropValue(number) : PropValue(std::to_string(number));
  };
  switch (tap == Tap::Toggle ? toggles.tap : tap) {
    case Tap::OnIfZero:
      // The comparison itself is the number sent: "0" gives 1, and anything else, a missing
      // property included, gives 0.
      return typed(device.GetProperty(property) == "0");
    case Tap::OffIfOne:
      return typed(device.GetProperty(property) != "1");
    case Tap::Send:
      return typed(value);
    case Tap::Cycle:
      // With 3 states, 2 goes to 0, and any negative state also goes to 0. The sum is 64-bit so
      // that the largest int cannot overflow, and `value` must not be 0, being the divisor.
      return typed((std::max(device.GetPropertyInt(property), -1) + std::int64_t{1}) % value);
    case Tap::Steps:
      return typed((StepOf(device.GetProperty(property), value, otherwise) + 1) % std::max(value, 1));
    case Tap::FlipBit:
      // Bit 2 of 5 turned over gives 1. The clamp keeps the shift within what a signed 64-bit
      // number holds.
      return typed(device.GetPropertyInt(property) ^ (std::int64_t{1} << std::clamp(value, 0, 62)));
    case Tap::Toggle:
    case Tap::Press:
    case Tap::Pick:
    case Tap::Open:
    case Tap::Close:
    case Tap::None:
      break;
  }
  return {};
}

int PropertyKey::PageFor(const DModelMainDeviceInfo& device, const ToggleRule& toggles) const {
  // The order is the precedence: the row's own function, then the companion property, then page 2,
  // and the page rule last.
  if (pageBy) return pageBy(device);
  if (!alongWith.empty() && device.GetPropertyInt(alongWith) != 1) return 0;
  if (!pageTwoWhen.empty() && device.GetProperty(pageTwoWhen) == "1") return 2;
  Page rule = page;
  if (rule == Page::ByRule) rule = tap == Tap::Toggle ? toggles.page : Page::Value;
  switch (rule) {
    case Page::Value:
    case Page::ByRule:
      return device.GetPropertyInt(shows);
    case Page::UnlessZero:
      return device.GetProperty(shows) != "0";
    case Page::IfOne:
      return device.GetProperty(shows) == "1";
    case Page::Step:
      return StepOf(device.GetProperty(shows), value, otherwise);
    case Page::Match:
      // A missing property reads as -1 here, so it does not light a key whose `match` is 0.
      return device.GetPropertyInt(shows, -1) == match;
    case Page::Positive:
      return device.GetPropertyInt(shows) > 0;
    case Page::UpTo:
      // With `match` 4, a 4 shows page 4 and a 5 falls through to page 0.
      if (const int value = device.GetPropertyInt(shows); value <= match) return value;
      break;
    case Page::Fixed:
      break;
  }
  return 0;
}

}  // namespace domovane
