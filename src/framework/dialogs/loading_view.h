// The one busy indicator, shared by all who wait.
#pragma once

namespace domovane {

// How one wait shows the indicator.
struct LoadingOptions {
  // Touches on the screens and pop-ups are blocked until the indicator goes.
  bool blocksTouches = true;
  // Appears at once; otherwise only after a second.
  bool immediate = false;
  // Goes after `autoHideSeconds`, however many callers still wait.
  bool autoHide = true;
  double autoHideSeconds = 5;
};

struct LoadingView {
  static void Show(const LoadingOptions& options = {});
  // Matches one Show(). After the last, the indicator goes in the next frame.
  static void Hide();
  // Hides it now and forgets every Show().
  static void Clear();

  static int showCount();
};

}  // namespace domovane
