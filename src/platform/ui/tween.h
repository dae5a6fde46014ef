// A number that moves from one value to another on the engine's clock.
#pragma once

#include <memory>

#include "base/callback.h"

namespace domovane::ui {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, OutExpo };

// A handle: the tween runs whether or not it is kept. It dies with the owner of
// its `apply` callback.
class Tween {
 public:
  struct State;

  Tween() = default;

  // Begins in the next frame, easing out-quad.
  static Tween Start(double from, double to, double seconds, Callback<double> apply);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  // After each change of the value.
  Tween OnUpdate(Callback<double> callback) const;
  Tween OnComplete(Callback<> callback) const;

  bool running() const;
  // Stops where it is, without completing.
  void Kill() const;
  // Jumps to the end and completes, before returning.
  void Finish() const;

 private:
  std::weak_ptr<State> _state;
};

}  // namespace domovane::ui
