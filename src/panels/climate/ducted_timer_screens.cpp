// A ducted air conditioner's weekly timers: the list, opened from the device's information page, and the
// editor of one timer, which is an automation editor on the shared working copy.

#include "base/log.h"
#include "editing/model/consts.h"
#include "editing/model/study_text.h"
#include "editing/screens/editor_view.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "home/model/records/device.h"
#include "navigation/automation.h"
#include "navigation/panels.h"
#include "net/net_return.h"
#include "panels/climate/ducted_timers.h"

namespace domovane {
namespace {

using Limit = DModelStudyFilterItem;

constexpr char kPackage[] = "electronics-conditioner";
constexpr char kTimerRow[] = "学习记录Item";
constexpr char kAddRow[] = "学习记录-添加";

// The two rows that open the pickers.
constexpr ChoiceRow kWeekRow{"week"};
constexpr ChoiceRow kTimeRow{"time"};

// The week picker's entries: the days, then the groups, which are never ticked at the start.
constexpr std::pair<int, const char*> kWeekDays[] = {
    {1, "周日"}, {2, "周一"}, {4, "周二"}, {8, "周三"}, {16, "周四"}, {32, "周五"}, {64, "周六"},
};
constexpr std::pair<int, const char*> kWeekGroups[] = {
    {Limit::kEveryDay, "每天"}, {Limit::kMondayToFriday, "周一到周五"}, {Limit::kWeekend, "周末"}};

// Draws a snapshot of the timers in CDataAirDuctedTimer and never edits that snapshot itself.
// Deletions go to the data module, whose broadcast brings the view back to _RefreshList.
class AirDuctedTimerView : public QELSuperScene {
  DevicePtr device() const { return EnterParam<DevicePtr>(); }
  // The row for adding stands one past the last timer: with three timers, it has index 3.
  bool IsAddRow(int index) const { return index == std::ssize(_data); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAirDutedTimer, Bind(&AirDuctedTimerView::_RefreshList));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _list.SetVirtual();
    _list.SetProvider(
        Bind([this](int index) { return ui::ItemUrl("common", IsAddRow(index) ? kAddRow : kTimerRow); }));
    _list.SetRenderer(Bind(&AirDuctedTimerView::RenderRow));
    _list.OnItemClick(Bind(&AirDuctedTimerView::_OnClickItem));
  }

  // Shows what the data module already holds, so restored timers can appear before the server
  // answers.
  void InitData() override { _RefreshList(); }

  void _RefreshList() {
    // The snapshot must be replaced before the count is set, because the row callbacks index into
    // it.
    _data = CDataAirDuctedTimer::o().GetListData();
    const bool offersNew = std::ssize(_data) < CDataAirDuctedTimer::kMostTimers;
    SetPage("c1", _data.empty() ? "empty" : "list");
    // At kMostTimers the extra row is left out, so no further timer can be started from here.
    // Below that, two timers make three rows.
    _list.SetCount(std::ssize(_data) + (offersNew ? 1 : 0));
  }

  void RenderRow(ui::Component& row, int index) {
    if (IsAddRow(index)) return row.SetText("添加定时");
    const StudyPtr& timer = _data[index];
    // A timer may come without limits, or with a null first one; both cases show the error text in
    // place of week and time.
    const StudyFilterPtr first = timer->filterItems.empty() ? nullptr : timer->filterItems.front();
    row.SetText(first ? CDataAirDuctedTimer::getWeekText(first->weekday) + " " +
                            CDataAirDuctedTimer::getTimeText(first->starttime)
                      : "数据异常");
    row.Set("subtitle", Json(timer->items.empty() ? "" : ItemShow(*timer)));
    row.OnClick("deleteButton", Bind(&AirDuctedTimerView::_OnClickDelete, timer));
  }

  void _OnClickItem(int index) {
    // An index equal to the size is let through, since it is the row for adding; anything beyond
    // has no timer behind it.
    if (index > std::ssize(_data)) return;
    // A null timer tells the editor to start a new one. The device goes along in both cases, as
    // new actions and saving need its id.
    Screens::Enter(screen::CModuleAirDuctedTimerEdit,
                   {.data = IsAddRow(index) ? nullptr : _data[index], .device = device()});
  }

  void _OnClickDelete(const StudyPtr& timer, EventContext& click) {
    // Stops the click from going on to the row, which would open the editor behind the question.
    click.StopPropagation();
    // The question carries the timer's id, not its index, because the list may be refreshed before
    // the user answers.
    QuestionDialog::PopWithMessage("确定要删除该定时吗？", Bind(&AirDuctedTimerView::Delete, timer->_id));
  }

  // The row stays until the server confirms; the data module then removes the timer and
  // broadcasts.
  void Delete(const std::string& timerId) { CDataAirDuctedTimer::o().RequestDelete(timerId, device()->_id); }

  ui::List& _list = Child<ui::List>("list");
  std::vector<StudyPtr> _data;
};

class CModuleAirDuctedTimer : public CSceneModule<CModuleAirDuctedTimer, AirDuctedTimerView> {
 public:
  CModuleAirDuctedTimer() : CSceneModule("CModuleAirDuctedTimer", kPackage, "定时") {}

 private:
  // EnterData and the view's Delete use the device without a null check, so a missing one has to
  // be refused here.
  bool Admits(const Param& param) override {
    if (ParamAs<DevicePtr>(param)) return true;
    CLog::Warning("没有传device参数");
    return false;
  }

  void EnterData(const Param& param) override {
    // Entering comes first because it restores the saved device id, which requestList compares
    // with the new one. In the other order, the restored id would replace the requested one.
    CDataAirDuctedTimer::o().Enter();
    CDataAirDuctedTimer::o().requestList(ParamAs<DevicePtr>(param)->_id);
  }

  void ExitData() override { CDataAirDuctedTimer::o().Exit(); }
};

const EditorLayout kEditorLayout{
    .list = "list",
    .backButton = "back_btn",
    .leaveQuestion = EditorLayout::kLongQuestion,
    .takesLimits = false,
};

class AirDuctedTimerEdit : public StudyEditorView {
 public:
  AirDuctedTimerEdit() : StudyEditorView(kEditorLayout) {}

 private:
  DevicePtr device() const { return EnterParam<AirDuctedTimerEditParam>().device; }

  // The week and time of the timer; a timer without them starts every day at midnight.
  static Limit& firstLimit() {
    // Even a read through here can change the draft, as the default limit is stored in it. If the
    // first limit is null, assign replaces the whole list, so later limits go too. The returned
    // reference points into the draft, and the picker handlers write straight through it.
    std::vector<StudyFilterPtr>& limits = study().filterItems;
    if (limits.empty() || !limits.front())
      limits.assign(1, std::make_shared<Limit>(Limit{.weekday = Limit::kEveryDay}));
    return *limits.front();
  }

  void InitEditorEvents() override {
    // A save that answers late, once its editor has given way to another's, closes nothing.
    AddGlobalEventListener(CDataConsts::KDataAirDutedTimerEdit, Bind([](const EventContext& saved) {
                             const auto* draft = saved.DataIf<StudyPtr>();
                             if (!draft || *draft != CDataVoiceStudy::o().GetStudyData()) return;
                             // The draft may match while another screen, such as a picker, lies
                             // above the editor; popping then would close the wrong one.
                             if (Screens::IsOnTop(screen::CModuleAirDuctedTimerEdit)) Screens::Pop();
                           }));
    AddGlobalEventListener(CDataConsts::KDataSelectTime, Bind([this](const EventContext& answer) {
                             firstLimit().starttime = answer.Data<TimeRange>().startTime;
                             RefreshData();
                           }));
    AddGlobalEventListener(CDataConsts::KDataWeekSelect, Bind([this](const EventContext& answer) {
                             firstLimit().weekday = SumOfSelected(answer.Data<CheckList>());
                             RefreshData();
                           }));
  }

  void InitEditorView() override {
    OnClick(kWeekRow.row, &AirDuctedTimerEdit::OnClickWeek);
    // The start time is read on the click, so the picker opens on the latest choice.
    OnClick(kTimeRow.row,
            [] { Screens::Enter(screen::CModuleSelectTime, {.startTime = firstLimit().starttime}); });
    OnClick("confirmButton", Bind(&AirDuctedTimerEdit::Save));
    rowList().onRowFilled = [](VoiceStudyRow& row, const EditorRow&) { row.setContentBtnEnable(false); };
  }

  void Redraw() override {
    const Limit& limit = firstLimit();
    SetText(kWeekRow.value(), CDataAirDuctedTimer::getWeekText(limit.weekday));
    SetText(kTimeRow.value(), CDataAirDuctedTimer::getTimeText(limit.starttime));
  }

  // The actions and the row that adds one; the week and time stand above the list.
  std::vector<EditorRow> Rows() const override {
    std::vector<EditorRow> rows = ActionRows();
    // Without a device the id is empty, and AddAction then does nothing when the row is clicked.
    const std::string deviceId = device() ? device()->_id : "";
    // The callback captures the id by value and nothing of the view, so it does not depend on the
    // view's lifetime.
    rows.emplace_back(AddRow{Unowned([deviceId] { AddAction(deviceId); }), "添加动作"});
    return rows;
  }

  static void AddAction(const std::string& deviceId) {
    if (deviceId.empty()) return;
    // Clears the item being edited before the command screen opens, so that one left from an
    // earlier edit is not taken up again.
    CDataVoiceStudy::o().SetEditItem(nullptr);
    Screens::Enter(screen::CModuleFirstVoiceStudyCommand, deviceId);
  }

  static void OnClickWeek() {
    const int weekday = firstLimit().weekday;
    CheckListParam choices{.list = {}, .title = "选择星期"};
    // A day is ticked when its bit is set in the mask: a weekday of 10 is 2 + 8 and ticks "周一" and
    // "周三".
    for (const auto& [bit, name] : kWeekDays) choices.list.push_back({bit, name, (weekday & bit) != 0});
    for (const auto& [mask, name] : kWeekGroups) choices.list.push_back({mask, name, false});
    Screens::Enter(screen::CModuleWeekSelected, std::move(choices));
  }

  // Actions on devices that have left the home are dropped first. The server's copy joins the list of its own
  // air conditioner only: answered after that list was left, it waits on the server for the next opening.
  void Save() {
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    // A false result ends the save with a tip; nothing is sent, and the editor stays open.
    if (!editing.KeepRunnableActions()) return Tips::Show("请设置匹配指令");
    const std::string deviceId = device() ? device()->_id : "";
    // Sends the whole draft. Closing the editor is left to the listener in InitEditorEvents, so
    // the reply handler here deals with the list alone and relies on its own copy of the device
    // id.
    editing.AddTimer({{"studyData", ToJson(editing.GetStudyData())}},
                     Unowned([deviceId](const StudyPtr& stored) {
                       CDataAirDuctedTimer& timers = CDataAirDuctedTimer::o();
                       if (timers.Lists(deviceId)) timers.SetSingleData(stored);
                     }));
  }
};

class CModuleAirDuctedTimerEdit : public CSceneModule<CModuleAirDuctedTimerEdit, AirDuctedTimerEdit> {
 public:
  CModuleAirDuctedTimerEdit() : CSceneModule("CModuleAirDuctedTimerEdit", kPackage, "定时-编辑提醒") {}

 private:
  void EnterData(const Param& param) override {
    const auto edited = ParamAs<AirDuctedTimerEditParam>(param);
    // Data that is null means a new timer, so isEdit is false. The editor's methods then work on
    // this shared draft until ExitData gives it up.
    CDataVoiceStudy::o().Enter(StudyEditParam{.isEdit = edited.data != nullptr, .data = edited.data});
  }

  void ExitData() override { CDataVoiceStudy::o().Exit(); }
};

}  // namespace

void BindDuctedTimerScreens() {
  BindModule<CModuleAirDuctedTimer>(screen::CModuleAirDuctedTimer);
  // The list enters the editor by this screen id, so the two bindings belong together.
  BindModule<CModuleAirDuctedTimerEdit>(screen::CModuleAirDuctedTimerEdit);
}

}  // namespace domovane
