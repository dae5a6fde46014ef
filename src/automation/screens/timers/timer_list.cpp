// The timers of the current home: the home screen's second tab.

#include "automation/model/consts.h"
#include "automation/model/timing.h"
#include "automation/model/timing_text.h"
#include "editing/model/study_text.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/time_convert.h"
#include "navigation/automation.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// A timer row's face, which takes the taps, with its date and its actions; and the list's key for a new
// timer.
constexpr char kRowFace[] = "n70";
constexpr char kRowDate[] = "n70/title";
constexpr char kRowActions[] = "n70/n73";
constexpr char kNewTimerKey[] = "n87";

constexpr char kPackage[] = "sidebar";
constexpr int kTabIndex = 2;
// Above and below the words of the actions: the date line and the margins.
constexpr double kRowChrome = 136;

void OpenNewTimer() {
  Screens::Enter(screen::CModuleSiderbarTimingEdit, {});
}

void OpenTimer(const TimingPtr& timer) {
  CDataTiming::o().BeginEdit(timer);
  Screens::Enter(screen::CModuleSiderbarTimingEdit, {.isEdit = true, .data = timer->studyData});
}

void DeleteTimer(const std::string& timingId) {
  // A second tap while the server has yet to answer would delete it again, and be told that it is gone.
  if (!CDataTiming::o().BeginDelete(timingId)) return;
  const auto onDeleted = [timingId](const Json& reply) {
    CDataTiming::o().EndDelete(timingId);
    if (!CNetReturn::Succeeded(reply)) return;
    Broadcast(CEventConsts::KDeleteTimingSuc);
    Tips::Show(CDataStringConsts::SHOW_REMOVED_OPERATION);
  };
  EventCollection::Request(CAppRequestUrlConfig::deleteTiming, {{"timingID", timingId}}, Unowned(onDeleted),
                           Busy::Shown);
}

// The rows of the list: a SiderbarTimingItem for each timer, and at its end the row that adds one.
constexpr char kTimerRow[] = "定时提醒组件";
constexpr char SiderbarTimingAddItem[] = "定时提醒additem";

class SiderbarTimingItem : public QELSprite {
 public:
  SiderbarTimingItem() {
    OnClick("deleteButton", Bind([this](EventContext& click) {
              click.StopPropagation();
              QuestionDialog::PopWithMessage("您是否要删除该定时操作？",
                                             Unowned([id = _timingID] { DeleteTimer(id); }));
            }));
    OnClick(kRowFace, Bind([this](EventContext& click) {
              click.StopPropagation();
              if (_model) Broadcast(CEventConsts::KTimingClickEvent, _model);
            }));
  }

  void RefreshWithData(const TimingPtr& model) {
    _model = model;
    _timingID = model->_id;
    SetText(kRowDate, TimingListDate(*model, TimeConvert::Now()));
    // Worked out once, and kept in the record.
    if (model->resultStr.empty() && model->studyData) model->resultStr = ItemShow(*model->studyData);
    ui::Text& actions = Child<ui::Text>(kRowActions);
    actions.SetText(model->resultStr);
    SetHeight(actions.height() + kRowChrome);
  }

 private:
  TimingPtr _model;
  std::string _timingID;
};

class SiderbarTimingView : public QELSubScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataTimingRefresh, Bind(&SiderbarTimingView::Redraw));
    for (const char* reload : {CEventConsts::KDeleteTimingSuc, CDataConsts::KDataVoiceExit}) {
      AddGlobalEventListener(reload, Bind([] { CDataTiming::o().GetTimingList(); }));
    }
    // The tab stays while another house is chosen, and must then show that one's timers: none of the house
    // left, even when the server does not answer.
    AddGlobalEventListener(CDataConsts::KDataSwitchHouse, Bind([this] {
                             ShowTimers({});
                             CDataTiming::o().GetTimingList();
                           }));
    AddGlobalEventListener(CEventConsts::KTimingClickEvent,
                           Bind([](const EventContext& event) { OpenTimer(event.Data<TimingPtr>()); }));
    AddGlobalEventListener(CEventConsts::KTimingAddClickEvent, Unowned(OpenNewTimer));
  }

  void InitView() override {
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) {
      return ui::ItemUrl(kPackage, index == std::ssize(_timers) ? SiderbarTimingAddItem : kTimerRow);
    }));
    _list.SetRenderer(Bind([this](ui::Component& row, int index) {
      if (index < std::ssize(_timers)) row.As<SiderbarTimingItem>().RefreshWithData(_timers[index]);
    }));
    _list.OnItemClick(Bind([this](int index) {
      if (index == std::ssize(_timers)) Broadcast(CEventConsts::KTimingAddClickEvent);
    }));
    _list.SetCount(1);
    OnClick(kNewTimerKey, OpenNewTimer);
    OnClick("back_btn", Screens::Pop);
  }

  void OnSceneShow(bool) override {
    CDataTiming::o().GetTimingList();
    CDataTiming::o().HasRead();
  }

  void Redraw() { ShowTimers(CDataTiming::o().timingList); }

  void ShowTimers(std::vector<TimingPtr> timers) {
    _timers = std::move(timers);
    const int count = static_cast<int>(_timers.size()) + 1;
    SetPage("c1", count != 1 ? "list" : "empty");
    _list.SetCount(count);
  }

  ui::List& _list = Child<ui::List>("list");
  // The rows as the server last listed them for this tab; until then only the row that adds one.
  std::vector<TimingPtr> _timers;
};

}  // namespace

void BindTimerList() {
  BindScreen<SiderbarTimingView>(screen::CModuleSiderbarTiming,
                                 {.package = kPackage, .component = "定时提醒", .tab = kTabIndex});
}

}  // namespace domovane
