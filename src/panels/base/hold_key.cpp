/*
 * Turns a key's touch begin, touch end and click into a tap or a hold, or into repeated firing.
 * The three listeners of a key share one object, whose flag tells the click that ends a press
 * whether the touch or a timer has already dealt with it.
 */
#include "panels/base/hold_key.h"

#include "platform/engine/timers.h"

#include <algorithm>

namespace domovane {
namespace {

// The key's listeners keep it, and its timers end with it.
class Press : public Owner {
 public:
  explicit Press(HoldKey actions) : _actions(std::move(actions)) {}

  void Begin() {
    _handled = false;
    if (_actions.tapSeconds > 0) Timers::o().Add(_actions.tapSeconds, 1, Bind(&Press::OutlastTap));
    Timers::o().Add(_actions.holdSeconds, 1, Bind(&Press::Hold));
    _actions.onPress();
  }

  void End() {
    Timers::o().Remove(Bind(&Press::OutlastTap));
    Timers::o().Remove(Bind(&Press::Hold));
    _actions.onRelease();
  }

  // With tapSeconds 0.5 and holdSeconds 3, letting go after 0.3 s taps, after 1 s does nothing,
  // and after 3 s finds the hold already done.
  void Click() {
    if (!std::exchange(_handled, true)) _actions.onTap();
  }

 private:
  void OutlastTap() { _handled = true; }

  void Hold() {
    _handled = true;
    _actions.onHold();
  }

  const HoldKey _actions;
  bool _handled = false;
};

class Repeat : public Owner {
 public:
  explicit Repeat(RepeatKey actions) : _actions(std::move(actions)) {}

  void Begin() {
    _touched = true;
    _actions.onFire();
    // With period 0.5 and firstDelay 3 it fires at 0, 1.5, 2 and 2.5 s. A firstDelay below 1
    // counts as 1.
    Timers::o().Add(_actions.period * std::max(1, _actions.firstDelay), 1, Bind(&Repeat::StartRepeating));
  }

  void End() {
    Timers::o().Remove(Bind(&Repeat::StartRepeating));
    Timers::o().Remove(Bind(&Repeat::Fire));
  }

  void Click() {
    if (!std::exchange(_touched, false)) _actions.onFire();
  }

 private:
  void StartRepeating() {
    // At once, since the timer added next first calls after a whole period.
    Fire();
    Timers::o().Add(_actions.period, 0, Bind(&Repeat::Fire));
  }

  void Fire() { _actions.onFire(); }

  const RepeatKey _actions;
  bool _touched = false;
};

}  // namespace

void BindRepeatKey(ui::Object& key, RepeatKey actions) {
  const auto repeat = std::make_shared<Repeat>(std::move(actions));
  key.On(ui::kTouchBegin, key.Bind([repeat] { repeat->Begin(); }));
  key.On(ui::kTouchEnd, key.Bind([repeat] { repeat->End(); }));
  key.On(ui::kClick, key.Bind([repeat] { repeat->Click(); }));
}

void BindHoldKey(ui::Object& key, HoldKey actions) {
  const auto press = std::make_shared<Press>(std::move(actions));
  key.On(ui::kTouchBegin, key.Bind([press] { press->Begin(); }));
  key.On(ui::kTouchEnd, key.Bind([press] { press->End(); }));
  key.On(ui::kClick, key.Bind([press] { press->Click(); }));
}

}  // namespace domovane
