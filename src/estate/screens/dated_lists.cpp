// The estate's dated lists along a line, a page at a time: the community's notices, the user's parcels and
// the user's feedback. And one notice, as the estate's web page shows it.
#include "account/model/web_page.h"
#include "account/screens/timeline.h"
#include "base/text.h"
#include "estate/model/estate.h"
#include "estate/model/holders.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "navigation/estate.h"
#include "platform/ui/ui.h"
#include "platform/ui/web_view.h"

namespace domovane {
namespace {

// Shows three paged lists through one template and steps through single notices in a web view. A
// list view asks its module for rows and, on the module's event, rebuilds its timeline from all
// the rows the module holds, each turned into a TimelineRow by the RowOf overload for its type. A
// tap on a notice or a feedback leaves the row or its id in another module before the next screen
// is entered. The notice page then works on its own copies of the notice and the list.
constexpr char kDayFormat[] = "MM月dd日";
constexpr double kDayWidth = 128;  // "12月27日"'s, in bold

TimelineRow RowOf(const DModelEstateCommunityReport& notice) {
  return {.title = notice.title,
          .text = notice.content,
          .time = DateTime::FromUnixMillis(notice.addTime),
          .mark = TimelineMark::Blue};
}

// DModelEstateMyExpress derives from the notice's record, so without this overload a parcel would
// still compile through the notice's one, and show a blue mark and no tag.
TimelineRow RowOf(const DModelEstateMyExpress& parcel) {
  return {.title = parcel.title,
          .text = parcel.content,
          .time = DateTime::FromUnixMillis(parcel.addTime),
          .mark = parcel.reply ? TimelineMark::Green : TimelineMark::Yellow,
          .tag = parcel.reply ? "已签收" : "待取件"};
}

// Any readType but 0 counts as answered: 2 gives the green mark just as 1 does.
TimelineRow RowOf(const DModelEstateAnswerInfo& feedback) {
  return {.title = feedback.readType != 0 ? "物业已回复" : "等待物业回复",
          .text = feedback.content,
          .time = DateTime::FromUnixMillis(feedback.addTime),
          .mark = feedback.readType != 0 ? TimelineMark::Green : TimelineMark::Yellow,
          .tag = feedback.readType != 0 ? "已回复" : "待回复"};
}

// One page for each list: the module that holds it, and what a tap on a row does.
template <class Module>
class EstateTimelineView : public QELSuperScene {
 protected:
  virtual void OnTap(int) {}

 private:
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _timeline.emplace(Child<ui::List>("tableview"), Timeline::Hooks{.tap = Bind(&EstateTimelineView::Tap),
                                                                    .load = Bind(&EstateTimelineView::Load),
                                                                    .dayFormat = kDayFormat,
                                                                    .dayWidth = kDayWidth});
  }

  void InitEvent() override { AddGlobalEventListener(Module::Event(), Bind(&EstateTimelineView::OnRefresh)); }

  void InitData() override {
    // Join goes first, so that a login it starts is under way before the list is requested.
    CDataEstateMainData::o().Join();
    Module::o().RequestMsg(true);
  }

  void Load(bool reload) { Module::o().RequestMsg(reload); }
  void Tap(int index) {
    // The module's list can shrink after the rows were drawn, to nothing after Forget, so the
    // index is checked against the present rows. The OnTap overrides index without a check and
    // rely on this.
    if (index >= 0 && index < std::ssize(Module::o().GetMsgData())) OnTap(index);
  }

  void OnRefresh() {
    _timeline->LoadEnded();
    std::vector<TimelineRow> rows;
    // Keeps the module's order and skips no row, so that a row's index in the timeline is also its
    // index in GetMsgData, as Tap needs.
    for (const auto& row : Module::o().GetMsgData()) rows.push_back(RowOf(row));
    _timeline->Show(std::move(rows), false);
  }

  // Empty until InitView fills it. OnRefresh dereferences it unchecked, so the list's event must
  // not arrive earlier.
  std::optional<Timeline> _timeline;
};

class EstateCommunityReportView : public EstateTimelineView<CDataEstateCommunityReport> {
  void OnTap(int index) override {
    // Set before the screen is entered, because the notice page copies the holder in its InitData.
    CDataEstateCommunityReportDetail::o().SetMsgData(CDataEstateCommunityReport::o().GetMsgData()[index]);
    Screens::Enter(screen::CModuleEstateCommunityReportDetailView);
  }
};

class EstateMyExpressView : public EstateTimelineView<CDataEstateMyExpress> {};

class EstateMyAnswerView : public EstateTimelineView<CDataEstateMyAnswer> {
  void OnTap(int index) override {
    CDataEstateAnswerDetail::o().SetId(CDataEstateMyAnswer::o().GetMsgData()[index].id);
    Screens::Enter(screen::CModuleEstateAnswerDetailView);
  }
};

constexpr double kTitleBar = 128;
// The keys to the notice before and after stand below the page: their height, the margin below and a gap.
constexpr double kFoot = 96 + 48 + 24;

// The estate's page of a notice, whatever the setting of its server holds before it.
std::string NoticeUrl(const std::string& id) {
  const CApplicationConfig& config = CApplicationConfig::o();
  std::string server = config.ESTATE_WEB_SERVER;
  // A scheme is added only where the setting has none. The port is appended directly, so the
  // setting has to end with the host.
  if (!server.starts_with("http://") && !server.starts_with("https://")) server = "http://" + server;
  return server + ":" + config.ESTATE_WEB_SERVER_PORT + "/findinforbyid.do?_id=" + text::PercentEncode(id);
}

class EstateCommunityReportDetailView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("nextOne", Bind(&EstateCommunityReportDetailView::Step, 1));
    OnClick("lastOne", Bind(&EstateCommunityReportDetailView::Step, -1));
  }

  void InitData() override {
    _msg = CDataEstateCommunityReportDetail::o().msgData();
    // A copy, so pages that reach the module later neither move _index nor lengthen the range that
    // Step walks.
    _listData = CDataEstateCommunityReport::o().GetMsgData();
    SetPage("c1", _msg ? "open" : "none");
  }

  void OnSceneShow(bool) override {
    // Registered ahead of the early return, so that the back key also closes a page without a
    // notice.
    CModuleAndroidBack::o().AddListener(Bind(&EstateCommunityReportDetailView::Close));
    if (!_msg) return;
    WebViewManager::ShowIn(*this, WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(kTitleBar),
                           WebViewHeightManager::_GetWebViewBottomHeight(kFoot));
    WebViewManager::CreateOrGetWebView().Load(NoticeUrl(_msg->id));
    // Finds where stepping starts, by id and addTime together. Of several matches the last wins;
    // with none, _index keeps its value.
    for (int i = 0; i < std::ssize(_listData); ++i) {
      if (_listData[i].id == _msg->id && _listData[i].addTime == _msg->addTime) _index = i;
    }
  }

  void OnSceneBeforeHidden(bool leaving) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&EstateCommunityReportDetailView::Close));
    WebViewManager::RemoveWebView(leaving);
  }

  // Without a notice of its own the page holds no web view to step in.
  void Step(int by) {
    if (_listData.empty() || !_msg) return;
    // Stops at both ends: with 3 notices, a step of 1 from index 2 stays at 2 and loads that
    // notice again. The empty list is turned away above because clamp needs an upper bound not
    // below 0.
    _index = std::clamp(_index + by, 0, static_cast<int>(_listData.size()) - 1);
    // _msg moves along with _index, so a later OnSceneShow loads the notice stepped to and not the
    // one first tapped.
    _msg = _listData[_index];
    WebViewManager::CreateOrGetWebView().Load(NoticeUrl(_msg->id));
  }

  void Close() { Screens::Pop(); }

  std::optional<DModelEstateCommunityReport> _msg;
  std::vector<DModelEstateCommunityReport> _listData;
  int _index = 0;
};

}  // namespace

void BindEstateDatedLists() {
  BindScreen<EstateCommunityReportView>(screen::CModuleEstateCommunityReportView, {"estate", "社区公告"});
  BindScreen<EstateMyExpressView>(screen::CModuleEstateMyExpressView, {"estate", "我的快递"});
  BindScreen<EstateMyAnswerView>(screen::CModuleEstateMyAnswerView, {"estate", "我的反馈"});
  BindScreen<EstateCommunityReportDetailView>(screen::CModuleEstateCommunityReportDetailView,
                                              {"estate", "社区公告-详情"});
}

}  // namespace domovane
