// Buttons, sliders, drop-downs, progress bars and drawn shapes.
#pragma once

#include "platform/ui/component.h"

namespace domovane::ui {

// Its title, icon and selection are Object's text(), icon() and selected().
class Button : public Component {
 public:
  static constexpr std::string_view kPrimitive = "button";

  Button() : Component("Button") {}

  std::string title() const { return text(); }
  void SetTitle(std::string_view title) { SetText(title); }
  // A tap on a check button toggles selected() and raises kChanged, before
  // kClick.
  void SetCheckable(bool checkable) { Set("checkable", checkable); }
  void SetSound(bool sound) { Set("sound", sound); }

 protected:
  explicit Button(std::string_view type) : Component(type) {}
};

// Raises kChanged while the user moves it. A touch anywhere on it counts as a
// touch on its "grip".
class Slider : public Component {
 public:
  static constexpr std::string_view kPrimitive = "slider";

  Slider() : Component("Slider") {}

  double value() const;
  double min() const;
  double max() const;
  // Kept within the range.
  void SetValue(double value);
  void SetRange(double min, double max);
  bool dragging() const;
  // When the finger lifts.
  void OnRelease(EventListener listener) { On(kTouchEnd, std::move(listener)); }
};

class Progress : public Component {
 public:
  static constexpr std::string_view kPrimitive = "progress";

  Progress() : Component("Progress") {}

  double value() const;
  double max() const;
  void SetValue(double value) { Set("value", value); }
  void SetMax(double max) { Set("max", max); }
  Tween TweenValue(double to, double seconds) { return TweenProperty("value", to, seconds); }
};

// Raises kChanged for the user's picks only.
class DropDown : public Button {
 public:
  static constexpr std::string_view kPrimitive = "dropdown";

  DropDown();
  void Dispose() override;

  // Keeps the selected index where it still exists, and otherwise selects the
  // first item.
  void SetItems(const std::vector<std::string>& items, const std::vector<std::string>& values = {});
  std::vector<std::string> items() const;
  std::vector<std::string> values() const;

  // -1 when nothing is selected.
  int selectedIndex() const { return _index; }
  void SetSelectedIndex(int index);
  // The selected item's value; empty when it has none.
  std::string value() const;
  // A value that no item has selects nothing, and leaves the title as it is.
  void SetValue(std::string_view value);

  void Open();
  void Close();

 private:
  void Pick(int index);

  int _index = -1;
  std::shared_ptr<Component> _popup;
};

// A ring, or part of one, filled from 0 to 1.
class Arc : public Object {
 public:
  static constexpr std::string_view kPrimitive = "arc";

  Arc() : Object("Arc") {}

  double fill() const;
  void SetFill(double fill) { Set("fill", fill); }
  Tween TweenFill(double to, double seconds) { return TweenProperty("fill", to, seconds); }
};

class Polyline : public Object {
 public:
  static constexpr std::string_view kPrimitive = "polyline";

  Polyline() : Object("Polyline") {}

  void SetPoints(const std::vector<Point>& points);
};

}  // namespace domovane::ui
