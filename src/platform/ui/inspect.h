// Looking at the stage and working it from outside, as a user would: for the
// driver and for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/object.h"

namespace domovane::ui::inspect {

// A visible item that has a name, a text or a click handler.
struct Shown {
  // The names of the item's named ancestors and its own, joined by "/". A
  // list's row is named by its index. An item with no name has its ancestors'
  // path and `named` false.
  std::string path;
  bool named = false;
  // In stage units. `visible` is what clipping and the window leave of `rect`,
  // and may be empty.
  Rect rect;
  Rect visible;
  // As the user reads it: without markup, a password as dots. A button has its
  // title. Icons have none.
  std::string text;
  // The item's own controllers: each one's page name, or its index where the
  // page has none.
  std::map<std::string, std::string> pages;
  bool input = false;
  bool hasClickHandler = false;
  // A row of a list, which the list's own handler hears.
  bool row = false;
  // Good until the next frame.
  QQuickItem* item = nullptr;
};

// In drawing order: the topmost comes last.
std::vector<Shown> Tree();
// Whether a touch at `point` would reach `target`: something in it, or the
// control that it is part of.
bool Reaches(const Shown& target, Point point);
// The path of what a touch at `point` would hit.
std::optional<std::string> PathAt(Point point);
// What a screen reader finds at the item or the nearest above it that it reads: a role ("button",
// "check box", "text field", "slider", "list box", "progress", "tab" or "other") and a name (for a
// password field, which withholds it, the description). None where no item up to the stage has a role.
struct Spoken {
  std::string role;
  std::string name;
  bool operator==(const Spoken&) const = default;
};
std::optional<Spoken> SpokenOf(const Shown& target);
// Presses what SpokenOf() finds, through the screen reader's own action; false when it has none.
bool PressAsAScreenReader(const Shown& target);
// Scrolls the panes around `target` until it is in view.
void Reveal(const Shown& target);
// Whether a tween, a transition with an end or a scroll is running.
bool Animating();

// Real events, sent through the window. Points are in stage units.
void Press(Point point);
void Move(Point point);
void Release(Point point);
void Wheel(Point point, double notches);

enum class Key { Back, Enter, Backspace, SelectAll };
void PressKey(Key key);
// Key events for ASCII, and an input method's commit for the rest.
void TypeText(std::string_view text);

bool SaveScreenshot(const std::string& path);
// The share of the pixels of two pictures, as saved, that differ by more than `levels` in a colour; 1 where
// either cannot be read or their sizes differ.
double ShareApart(std::string_view picture, std::string_view other, int levels);
void ResizeWindow(int width, int height);
// Tells the app that it gained or lost the focus.
void SetWindowActive(bool active);
// Plays the buttons' sound as a tap does in a window on a screen; a headless tap is silent.
void PlayButtonSound();

}  // namespace domovane::ui::inspect
