// The one busy indicator, shared by all who wait.
#pragma once

namespace domovane {

struct LoadingView {
  // `noClick` blocks touches on the screens and pop-ups. Unless `immediate`, the indicator appears only after
  // a second. With `autoHide` it goes after `autoTime` seconds, however many callers still wait.
  static void Show(bool noClick = true, bool immediate = false, bool autoHide = true, double autoTime = 5);
  // Matches one Show(). After the last, the indicator goes in the next frame.
  static void Hide();
  // Hides it now and forgets every Show().
  static void Clear();

  static int showCount();
};

}  // namespace domovane
