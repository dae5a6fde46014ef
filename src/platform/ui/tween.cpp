/*
 * Runs number animations from a list in the Scene that is ticked against the engine's clock. A
 * Tween handle holds just a weak pointer to the shared State, so its setters do nothing once that
 * State is gone. Tweens::Tick() advances the running ones, then drops those that have ended or
 * lost their apply callback.
 */
#include "platform/ui/tween.h"

#include <QEasingCurve>
#include <cmath>

#include "base/log.h"
#include "platform/engine/clock.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

// Twenty-four frames of 1/60 s must count as 0.4 s.
constexpr double kRounding = 1e-6;

// In the order of Ease.
constexpr QEasingCurve::Type kCurves[] = {
    QEasingCurve::Linear,     QEasingCurve::InQuad,  QEasingCurve::OutQuad,
    QEasingCurve::InOutQuad,  QEasingCurve::InCubic, QEasingCurve::OutCubic,
    QEasingCurve::InOutCubic, QEasingCurve::OutBack, QEasingCurve::OutExpo};

}  // namespace

struct Tween::State {
  double from;
  double to;
  double seconds;
  double start;
  Callback<double> apply;
  Callback<double> onUpdate = {};
  Callback<> onComplete = {};
  QEasingCurve curve = QEasingCurve::OutQuad;
  double delay = 0;
  bool ended = false;

  bool running() const { return !ended && apply; }

  void Show(double value) const {
    apply(value);
    onUpdate(value);
  }

  void Finish() {
    // Marked ended before the callbacks, so that one of them calling Finish() on the handle finds
    // the tween no longer running and does not complete it twice.
    ended = true;
    Guarded([&] { Show(to); });
    onComplete();
  }

  void Tick(double now) {
    const double elapsed = now - start - delay;
    if (elapsed <= 0) return;
    // This also covers a duration of zero, which ends here before the division below could use it.
    if (elapsed + kRounding >= seconds) return Finish();
    // With OutQuad, half the time gives 0.75 of the way: from 0 to 200 shows 150. OutBack passes 1
    // for a while, so the value can overshoot its target.
    Show(std::lerp(from, to, curve.valueForProgress(elapsed / seconds)));
  }
};

Tween Tween::Start(double from, double to, double seconds, Callback<double> apply) {
  const auto state = std::make_shared<State>(State{from, to, seconds, Clock::o().Now(), std::move(apply)});
  Scene::Get().tweens().Add(state);
  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->curve = kCurves[static_cast<int>(ease)];
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  // Counted from Start(), not from this call: a delay of 0.5 s set 0.2 s after the start leaves
  // 0.3 s to wait.
  if (const auto state = _state.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::OnUpdate(Callback<double> callback) const {
  if (const auto state = _state.lock()) state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto state = _state.lock()) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::running() const {
  const auto state = _state.lock();
  return state && state->running();
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->ended = true;
}

void Tween::Finish() const {
  if (const auto state = _state.lock(); state && state->running()) state->Finish();
}

void Tweens::Tick() {
  // A copy, since callbacks start tweens and the captures of ended ones may do anything as they go.
  const auto tweens = _running;
  for (const auto& tween : tweens) {
    // Checked again for each one, since a callback earlier in this loop may have killed it. Tweens
    // started by callbacks are not in the copy and get their first tick in a later pass.
    if (tween->running()) Guarded([&] { tween->Tick(Clock::o().Now()); });
  }
  std::erase_if(_running, [](const auto& tween) { return !tween->running(); });
}

bool Tweens::idle() const {
  return std::ranges::none_of(_running, &Tween::State::running);
}

}  // namespace domovane::ui
