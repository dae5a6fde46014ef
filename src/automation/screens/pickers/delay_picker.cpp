// The delay of an automation, on wheels of hours, minutes and seconds. It writes straight into the record
// being edited: over the delay that the user tapped, or as a new one at the end.

#include <algorithm>

#include "editing/model/editing_state.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/wheel.h"

namespace domovane {
namespace {

constexpr int kHour = 3'600'000;
constexpr int kMinute = 60'000;
constexpr int kSecond = 1'000;
constexpr char kConfirmKey[] = "n258";

class DelayNewView : public QELSuperScene {
  void InitView() override {
    _hours.SetRange(0, 2, "{:02}时");
    _minutes.SetRange(0, 59, "{:02}分");
    _seconds.SetRange(0, 59, "{:02}秒");
    OnClick("backButton", Screens::Pop);
    OnClick(kConfirmKey, Bind(&DelayNewView::Confirm));
  }

  // A delay of three hours or more shows as the most that the wheel has, two hours.
  void InitData() override {
    const StudyItemPtr& edited = CDataVoiceStudy::o().editItem();
    const int delay = edited ? edited->delayTime : 0;
    _hours.SetValue(delay / kHour);
    _minutes.SetValue(delay / kMinute - delay / kHour * 60);
    _seconds.SetValue(delay / kSecond - delay / kMinute * 60);
  }

  void Confirm() {
    auto delay = std::make_shared<DModelStudyItem>();
    delay->type = CStudyConsts::TYPE_DELAY;
    delay->delayTime = _minutes.value() * kMinute + _hours.value() * kHour + _seconds.value() * kSecond;
    CDataVoiceStudy::o().ApplyAction(delay);
    if (!CDataVoiceStudy::o().ReturnToEditor()) Screens::Pop();
  }

  Wheel& _hours = Child<Wheel>("n264");
  Wheel& _minutes = Child<Wheel>("n265");
  Wheel& _seconds = Child<Wheel>("n266");
};

// The older picker of a delay: one wheel of whole seconds, 1 s to 60 s. It writes as DelayNewView does.
class DelayView : public QELSuperScene {
  static constexpr int kLongest = 60;
  static constexpr int kRows = kLongest + 4;

  void InitView() override {
    _seconds.SetRange(1, kLongest, "{}s");
    OnClick("backButton", Screens::Pop);
    OnClick(kConfirmKey, Bind(&DelayView::Confirm));
  }

  // The delay's row is brought to the top of the wheel, which puts its value in the middle. A second or
  // less, or more seconds than the wheel has rows, opens on the first second.
  void InitData() override {
    const StudyItemPtr& edited = CDataVoiceStudy::o().editItem();
    const int seconds = edited ? edited->delayTime / kSecond : 0;
    const bool fits = edited && edited->delayTime > kSecond && seconds <= kRows;
    _seconds.SetValue(fits ? std::min(seconds, kLongest) : 1);
  }

  void Confirm() {
    auto delay = std::make_shared<DModelStudyItem>();
    delay->type = CStudyConsts::TYPE_DELAY;
    delay->delayTime = _seconds.value() * kSecond;
    CDataVoiceStudy::o().ApplyAction(delay);
    if (!CDataVoiceStudy::o().ReturnToEditor()) Screens::Pop();
  }

  Wheel& _seconds = Child<Wheel>("list");
};

}  // namespace

void BindDelayPicker() {
  BindScreen<DelayNewView>(screen::CModuleDelay, {"voice", "延迟选择列表-new"});
  BindScreen<DelayView>(screen::DelayView, {"voice", "延迟选择列表"});
}

}  // namespace domovane
