// The top of the object tree, which fills the window.
#pragma once

#include "base/singleton.h"
#include "platform/ui/component.h"

namespace domovane::ui {

// Needs a running Application.
class Stage : public Singleton<Stage> {
 public:
  Stage();
  ~Stage();

  // As large as the window. Every touch bubbles up to it.
  Component& root() { return *_root; }

  // The window, in its own pixels.
  int screenWidth() const;
  int screenHeight() const;
  // Window pixels to a stage unit.
  double contentScale() const { return _scale; }
  void SetContentScale(double scale);
  // Scales the stage so that this size just fits the window.
  void FitContent(double width, double height);
  // The colour of the window around and behind the stage: a colour of the theme or "#rrggbb".
  void SetBackground(std::string_view color);
  // As "#rrggbb".
  std::string background() const;

  // What a tap on a button plays: the bytes of a WAV file. Empty is silence.
  void SetButtonSound(std::string wav, double volume = 1);
  void PlayButtonSound();

  bool inputFocused() const;
  void ClearFocus();
  // Ends the touch in progress without a click.
  void CancelTouch();

  // Disposes everything on the stage and frees it. Do this before the
  // singletons are reset, while the views can still reach them.
  void Clear();

 private:
  std::shared_ptr<Component> _root;
  double _scale = 1;
};

}  // namespace domovane::ui
