// A key that is bound to one property of a device, as a row of data: what a tap sends, and which page of
// the key's controller "c1" shows.
#pragma once

#include <span>
#include <string_view>

#include "home/model/records/device.h"

namespace domovane {

// The buttons of a key that has one for each of its two pages.
inline constexpr std::string_view kPageButtons[] = {"n0", "n1"};

struct PropertyKey {
  enum class Tap {
    // The two toggles differ on a property that is missing or odd: the first sends 0, the second 1.
    OnIfZero,
    OffIfOne,
    Press,  // No value.
    Send,   // `value`, whatever the state.
    Cycle,  // The next of `value` states, counted from 0.
    Pick,   // The one of `choices` that the user picks.
  };
  enum class Page {
    Value,       // The property as an integer, 0 when missing.
    UnlessZero,  // 1 but for the text "0".
    Match,       // 1 when the property is `match`.
    Fixed,
  };
  struct Choice {
    std::string_view id;
    std::string_view content;
  };

  // What a tap sends, for every kind but Pick.
  PropValue ValueFor(const DModelMainDeviceInfo& device) const;
  int PageFor(const DModelMainDeviceInfo& device) const;

  std::string_view child;
  std::string_view property = child;
  Tap tap = Tap::OnIfZero;
  int value = 0;
  bool asNumber = false;  // Values travel as text otherwise.
  std::span<const Choice> choices;

  Page page = Page::Value;
  std::string_view shows = property;  // The property that decides the page.
  int match = value;

  // The parts that take the tap; with none, the whole key does.
  std::span<const std::string_view> buttons = kPageButtons;
};

// A key that is only pressed, and shows no state.
constexpr PropertyKey CommandKey(std::string_view property) {
  return {.child = property, .tap = PropertyKey::Tap::Press, .page = PropertyKey::Page::Fixed};
}

// One of several keys that give a property their own value, and of which at most one is lit.
constexpr PropertyKey RadioKey(std::string_view child, std::string_view property, int value) {
  return {.child = child,
          .property = property,
          .tap = PropertyKey::Tap::Send,
          .value = value,
          .page = PropertyKey::Page::Match};
}

}  // namespace domovane
