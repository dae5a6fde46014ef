#include "panels/base/hold_key.h"

#include "platform/engine/timers.h"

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

}  // namespace

void BindHoldKey(ui::Object& key, HoldKey actions) {
  const auto press = std::make_shared<Press>(std::move(actions));
  key.On(ui::kTouchBegin, key.Bind([press] { press->Begin(); }));
  key.On(ui::kTouchEnd, key.Bind([press] { press->End(); }));
  key.On(ui::kClick, key.Bind([press] { press->Click(); }));
}

}  // namespace domovane
