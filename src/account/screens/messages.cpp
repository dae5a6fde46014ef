// The message centre: the notices as a timeline, edit mode to mark or delete them, and one in full.
#include "account/model/messages.h"
#include "account/model/auth.h"
#include "account/screens/timeline.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

constexpr double kEditBar = 136;

TimelineMark MarkOf(int noticeType) {
  switch (noticeType) {
    case 1:
      return TimelineMark::Red;
    case 2:
      return TimelineMark::Yellow;
    case 3:
      return TimelineMark::Green;
    case 10:
      return TimelineMark::Blue;
    default:
      return TimelineMark::Purple;
  }
}

class MessageView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataMessageRefresh, Bind(&MessageView::OnRefresh));
    AddGlobalEventListener(CDataConsts::KMsgReadCallback, Bind(&MessageView::OnRead));
    AddGlobalEventListener(CDataConsts::KMsgDeletedCallback, Bind(&MessageView::OnDeleted));
    AddGlobalEventListener(CDataConsts::KDataMsgSelectedCount, Bind(&MessageView::OnSelection));
  }

  void InitView() override {
    OnClick("back_btn", Bind([this] {
              EndEdit(false);
              Screens::Pop();
            }));
    OnClick(kEdit, Bind(&MessageView::BeginEdit));
    OnClick(kDone, Bind([this] { EndEdit(false); }));
    OnClick(kDelete, [] { CDataMessageView::o().Delete(); });
    OnClick(kRead, [] { CDataMessageView::o().Read(); });
    OnClick(kAllRead, [] { CDataMessageView::o().AllRead(); });
    _timeline.emplace(Child<ui::List>("list"),
                      Timeline::Hooks{.tap = Bind(&MessageView::OnTap), .load = Bind(&MessageView::Load)});
    ShowEditing(false);
  }

  void InitData() override { CDataMessageView::o().RequestMsg(true); }

  void OnSceneBeforeHidden(bool leaving) override {
    if (leaving) CDataMessageView::o().SetEditModel(false);
  }

  void Load(bool reload) { CDataMessageView::o().RequestMsg(reload); }

  // A reload lets go of the notices ticked in edit mode, and the edit bar's keys follow.
  void OnRefresh() {
    _timeline->LoadEnded();
    SetPage("c1", CDataMessageView::o().GetMsgData().empty() ? "empty" : "normal");
    Redraw();
    OnSelection();
  }

  void Redraw() {
    const CDataMessageView& messages = CDataMessageView::o();
    std::vector<TimelineRow> rows;
    for (const MessagePtr& notice : messages.GetMsgData()) {
      rows.push_back({.title = notice->title,
                      .text = notice->getSummary(),
                      .time = ReadNoticeTime(notice->addTime),
                      .mark = MarkOf(notice->noticeType),
                      .unread = notice->hasRead == 0,
                      .selected = notice->isSelected});
    }
    _timeline->Show(std::move(rows), messages.isEditModel());
  }

  void OnTap(int index) {
    CDataMessageView& messages = CDataMessageView::o();
    if (index < 0 || index >= std::ssize(messages.GetMsgData())) return;
    const MessagePtr notice = messages.GetMsgData()[index];
    if (messages.isEditModel()) {
      messages.SetSelected(notice, !notice->isSelected);
      Redraw();
      return Broadcast(CDataConsts::KDataMsgSelectedCount);
    }
    Screens::Enter(screen::CModuleMessageInfoView, notice);
    messages.ReadById(notice->_id);
  }

  void BeginEdit() {
    ShowEditing(true);
    _timeline->SetCovered(kEditBar);
    CDataMessageView::o().SetEditModel(true);
    Redraw();
  }

  void EndEdit(bool deleted) {
    CDataMessageView& messages = CDataMessageView::o();
    if (messages.isEditModel()) _timeline->SetCovered(0);
    ShowEditing(false);
    messages.SetEditModel(false);
    if (deleted) SetPage("c1", messages.GetMsgData().empty() ? "empty" : "normal");
    Redraw();
  }

  void ShowEditing(bool editing) {
    SetVisible(kEdit, !editing);
    SetVisible(kDone, editing);
    SetVisible("editBar", editing);
    SetVisible("editBarBg", editing);
    SetEnabled(kDelete, false);
    SetVisible(kRead, false);
    SetVisible(kAllRead, true);
  }

  void OnSelection() {
    const bool chosen = !CDataMessageView::o().selectedIds().empty();
    SetEnabled(kDelete, chosen);
    SetVisible(kRead, chosen);
    SetVisible(kAllRead, !chosen);
  }

  void OnRead(const EventContext& event) {
    EndEdit(false);
    TipFailure(event);
  }

  void OnDeleted(const EventContext& event) {
    EndEdit(true);
    TipFailure(event);
  }

  static void TipFailure(const EventContext& event) {
    const auto& reply = event.Data<ResponseData<DModelNewCount>>();
    if (!reply.ok()) Tips::Show(reply.errorText());
  }

  static constexpr char kEdit[] = "btn_edit";
  static constexpr char kDone[] = "btn_done";
  static constexpr char kDelete[] = "btn_delete";
  static constexpr char kRead[] = "btn_read";
  static constexpr char kAllRead[] = "btn_allRead";

  std::optional<Timeline> _timeline;
};

class MessageInfoView : public QELSuperScene {
  void InitView() override { OnClick("back_btn", Screens::Pop); }

  void InitData() override {
    const MessagePtr& notice = EnterParam<MessagePtr>();
    if (!notice) return;
    SetText("titleText", notice->title);
    SetText("timeText", ReadNoticeTime(notice->addTime).Format("yyyy-MM-dd HH:mm"));
    SetText("contentText", notice->content);
    SetVisible("picLoader", !notice->picUrl.empty());
    if (!notice->picUrl.empty()) Child<ui::Loader>("picLoader").SetUrl(notice->picUrl);
  }
};

}  // namespace

void BindMessageScreens() {
  BindScreen<MessageView>(screen::CModuleMessageView, {"sidebar", "消息通知V1"});
  BindScreen<MessageInfoView>(screen::CModuleMessageInfoView, {"sidebar", "消息详情"});
}

}  // namespace domovane
