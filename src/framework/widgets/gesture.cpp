/*
 * Turns touches on its holders into a GestureChange event, raised when the finger lifts after a
 * swipe. OnBegin() resets the swipe, OnMove() tracks its direction, and OnEnd() reports it with a
 * matching slide.
 */
#include "framework/widgets/gesture.h"

#include <cmath>

namespace domovane {
namespace {

// A finger that moves less than this is tapping.
constexpr double kSwipeDistance = 20;

}  // namespace

void QELGesture::addHolder(ui::Component& holder) {
  holder.On(ui::kTouchBegin, Bind(&QELGesture::OnBegin));
  holder.On(ui::kTouchMove, Bind(&QELGesture::OnMove));
  holder.On(ui::kTouchEnd, Bind(&QELGesture::OnEnd));
}

void QELGesture::OnBegin(const EventContext& touch) {
  _start = _last = touch.Data<ui::Point>();
  _swiping = false;
}

void QELGesture::OnMove(const EventContext& touch) {
  const ui::Point now = touch.Data<ui::Point>();
  const double dx = now.x - _last.x;
  const double dy = now.y - _last.y;
  _last = now;
  // Stays set once the finger has been 20 away from its start, even if it comes back.
  _swiping |= std::hypot(now.x - _start.x, now.y - _start.y) >= kSwipeDistance;
  // Steps that round to less than 2 leave the direction alone: moving x from 100 to 125 gives dx
  // 25 and so -1, and slipping back to 124 keeps -1.
  if (_swiping && std::nearbyint(std::max(std::abs(dx), std::abs(dy))) >= 2) direction = dx > 0 ? -1 : 1;
}

void QELGesture::OnEnd() {
  if (!_swiping) return;
  const ScreenTransitionBase& slide =
      direction == -1 ? ScreenTransitionSlideRight : ScreenTransitionSlideLeft;
  DispatchEvent(GestureChange, QELGestureData{direction, slide, _changeObj});
}

}  // namespace domovane
