// The editor of a timer: when it fires, under which limits, and what it does.

#include "automation/model/consts.h"
#include "automation/model/timing.h"
#include "automation/model/timing_text.h"
#include "editing/screens/editor_view.h"

namespace domovane {
namespace {

using Timer = DModelTimingModel;

// The rows that open the pickers, and the key that saves.
constexpr ChoiceRow kRepeatRow{"n71"};
constexpr ChoiceRow kDateRow{"n73"};
constexpr ChoiceRow kTimeRow{"n72"};
constexpr char kSaveKey[] = "n53";

const EditorLayout kLayout{
    .list = "thelist",
    .backButton = "back_btn",
    .actionsHeading = " 匹配指令",
    .leaveQuestion = EditorLayout::kShortQuestion,
};

class SiderbarTimingEditView : public StudyEditorView {
 public:
  SiderbarTimingEditView() : StudyEditorView(kLayout) {}

 private:
  static Timer& timer() { return *CDataTiming::o().editModel(); }

  void InitEditorEvents() override {
    AddGlobalEventListener(CEventConsts::TimingChangeInfo, Bind(&SiderbarTimingEditView::RefreshData));
    AddGlobalEventListener(CDataConsts::KDataEditTimingSuccess, Unowned(&SiderbarTimingEditView::OnSaved));
  }

  void InitEditorView() override {
    OnClick(kRepeatRow.row, [] { Screens::Enter(screen::CModuleSiderbarTimingCount, TimingChoice::Repeat); });
    OnClick(kDateRow.row, &SiderbarTimingEditView::OnClickDate);
    OnClick(kTimeRow.row, &SiderbarTimingEditView::OnClickTime);
    OnClick(kSaveKey, [] { CDataTiming::o().EditTiming(); });
  }

  void InitEditorData() override {
    if (!EnterParam<StudyEditParam>().isEdit || !CDataTiming::o().editModel()) CDataTiming::o().initAdd();
  }

  void Redraw() override {
    const TimingEditorTexts texts = TimingEditorText(timer());
    if (!texts.repeat.empty()) SetText(kRepeatRow.value(), texts.repeat);
    SetText(kDateRow.value(), texts.date);
    // A daily timer has no date to choose, and its row says so by looking inactive.
    SetEnabled(kDateRow.row, timer().repeat != Timer::kEveryDay);
    SetText(kTimeRow.value(), texts.time);
    SetText("title", timer().resultStr);
  }

  static void OnClickDate() {
    const Timer& edited = timer();
    if (edited.repeat == Timer::kOnce) {
      Screens::Enter(screen::CModuleSiderbarTimingSetDate, {.time = edited.time});
    } else if (edited.repeat == Timer::kEveryWeek) {
      Screens::Enter(screen::CModuleSiderbarTimingCount, TimingChoice::WeekDay);
    } else if (edited.repeat == Timer::kEveryMonth) {
      Screens::Enter(screen::CModuleSiderbarTimingCount, TimingChoice::MonthDay);
    }
  }

  static void OnClickTime() {
    const Timer& edited = timer();
    TimingMomentParam start;
    if (edited.repeat == Timer::kOnce) {
      start.time = edited.time;
    } else {
      start.dayTime = edited.dayTime;
    }
    Screens::Enter(screen::CModuleSiderbarTimingSetTime, start);
  }

  static void OnSaved() {
    CDataTiming::o().GetTimingList();
    Broadcast(CDataConsts::KDataTimingRefresh);
    // The back key may have begun to close the editor while the server answered.
    if (Screens::IsOnTop(screen::CModuleSiderbarTimingEdit)) Screens::Pop();
  }
};

// Leaving ends both edits: the timer's own fields and its automation record.
class CModuleSiderbarTimingEdit : public CSceneModule<CModuleSiderbarTimingEdit, SiderbarTimingEditView> {
 public:
  CModuleSiderbarTimingEdit() : CSceneModule("CModuleSiderbarTimingEdit", "sidebar", "定时提醒-编辑提醒") {}

 private:
  void EnterData(const Param& param) override { CDataVoiceStudy::o().Enter(param); }

  void ExitData() override {
    CDataTiming::o().Exit();
    CDataVoiceStudy::o().Exit();
  }
};

}  // namespace

void BindTimerEditor() {
  BindModule<CModuleSiderbarTimingEdit>(screen::CModuleSiderbarTimingEdit);
}

}  // namespace domovane
