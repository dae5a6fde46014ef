// A key that is bound to one property of a device, as a row of data: what a tap sends, and which page of
// the key's controller "c1" shows.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "home/model/records/device.h"

namespace domovane {

// The buttons of a key that has one for each of its two pages, or of its three.
inline constexpr std::string_view kPageButtons[] = {"n0", "n1"};
inline constexpr std::string_view kThreePageButtons[] = {"n0", "n1", "n2"};

// What a hold of the key sends in place of its tap, while the finger is still down.
struct PropertyHold {
  std::string_view property;
  int value = 1;
  bool asNumber = true;  // Otherwise as text.
  double seconds = 3;
};

struct PropertyKey {
  enum class Tap {
    Toggle,  // By the panel's toggle rule.
    // The two toggles differ on a property that is missing or odd: the first sends 0, the second 1.
    OnIfZero,
    OffIfOne,
    Press,  // No value.
    Send,   // `value`, whatever the state.
    Cycle,  // The next of `value` states, counted from 0.
    // The next of `value` states, read as text: "0" to "1", ..., the last to "0". Anything else counts as
    // the state `otherwise`.
    Steps,
    Pick,     // The one of `choices` that the user picks.
    FlipBit,  // The property with its bit `value` turned over, as a number.
    Open,     // Opens the page `opens` of the panel's controller `controller`, and sends nothing.
    Close,    // Closes that page again.
    None,     // Only shows the state: an indicator.
  };
  enum class Page {
    ByRule,      // For a Toggle, as the panel's toggle rule says; otherwise Value.
    Value,       // The property as an integer, 0 when missing.
    UnlessZero,  // 1 but for the text "0".
    IfOne,       // 1 for the text "1" alone.
    Match,       // 1 when the property is `match`.
    Step,        // The state that Tap::Steps reads.
    UpTo,        // The property as an integer while it is at most `match`, else 0.
    Fixed,
    Positive,  // 1 when the property is an integer above 0.
  };
  // How a family's toggles read a state: what a tap sends, and which page shows. A column of the panel.
  struct ToggleRule {
    Tap tap = Tap::OnIfZero;
    Page page = Page::Value;
  };
  struct Choice {
    std::string_view id;
    std::string_view content;
  };

  // What a tap sends, for every kind but Pick; a Toggle by `toggles`, or else by the default rule.
  PropValue ValueFor(const DModelMainDeviceInfo& device) const;
  PropValue ValueFor(const DModelMainDeviceInfo& device, const ToggleRule& toggles) const;
  int PageFor(const DModelMainDeviceInfo& device) const;
  int PageFor(const DModelMainDeviceInfo& device, const ToggleRule& toggles) const;

  std::string_view child;
  std::string_view property = child;
  Tap tap = Tap::Toggle;
  int value = 0;
  bool asNumber = false;  // Values travel as text otherwise.
  std::span<const Choice> choices;
  int otherwise = 0;  // For Steps.

  Page page = Page::ByRule;
  std::string_view shows = property;  // The property that decides the page.
  int match = value;
  // A second property whose "1" shows page 2, whatever the first one says.
  std::string_view pageTwoWhen;

  // The parts that take the tap; with none, the whole key does.
  std::span<const std::string_view> buttons = kPageButtons;
  std::optional<PropertyHold> hold;

  // Where the row works out the page itself.
  int (*pageBy)(const DModelMainDeviceInfo& device) = nullptr;
  // A tip in place of the send, where the device is in no state for the tap; empty lets it through.
  std::string_view (*refusal)(const DModelMainDeviceInfo& device) = nullptr;
  // Several operations in one command, straight to the server: no code test, and no store-review toast.
  JsonArray (*command)(const DModelMainDeviceInfo& device) = nullptr;
  // For Open and Close: the controller and its inner page.
  std::string_view controller;
  std::string_view opens;

  // With a name, this on/off property goes along with every tap: off when it is on and `property` holds this
  // key's value already, on otherwise; and the key is lit only while it is on and `property` holds the value.
  std::string_view alongWith;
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

// A key of three states ("0", "1", "2") with a button on each page; a state that is none of them counts as
// `otherwise`.
constexpr PropertyKey ThreeStepKey(std::string_view child, std::string_view property, int otherwise) {
  return {.child = child,
          .property = property,
          .tap = PropertyKey::Tap::Steps,
          .value = 3,
          .otherwise = otherwise,
          .page = PropertyKey::Page::Step,
          .buttons = kThreePageButtons};
}

// The two toggle rules of the families, for a panel's `toggles`. By the first, the declared convention, any
// state but "0" counts as on, so a tap sends "1" for "0" alone; by the second only "1" counts as on. The
// default sends as the first, and shows the state as a page number.
inline constexpr PropertyKey::ToggleRule kOnUnlessZero{.page = PropertyKey::Page::UnlessZero};
inline constexpr PropertyKey::ToggleRule kOnIfOne{.tap = PropertyKey::Tap::OffIfOne,
                                                  .page = PropertyKey::Page::IfOne};

}  // namespace domovane
