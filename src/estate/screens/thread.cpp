// One feedback and what followed it: the user's words and photos, the property company's answers, and a
// key that answers again once the company has.
#include "estate/model/estate.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "navigation/estate.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

// How a thread shows each kind of entry: its mark (none to hide it) and whether a line follows it.
struct EntryKind {
  int type;
  const char* mark;
  bool line;
};

constexpr EntryKind kKinds[] = {
    {1000, nullptr, true},
    {9000, "me", true},
    {9001, "reply", true},
    {CDataEstateAnswerDetail::kNotAnswered, "noreply", false},
};

class EstateAnswerDetailView : public QELSuperScene {
  void InitView() override {
    ui::List& list = Child<ui::List>(kEntries);
    list.SetRenderer(Bind(&EstateAnswerDetailView::DrawEntry));
    list.SetCount(0);
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_reply", Bind([] {
              CDataEstateAnswer::o().SetId(CDataEstateAnswerDetail::o().id());
              Screens::Enter(screen::CmoduleEstateAnswerReplyView);
            }));
    SetVisible("btn_reply", false);
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAnswerDetailRefresh, Bind(&EstateAnswerDetailView::OnRefresh));
    AddGlobalEventListener(CEventConsts::KEventReplySuccess, Bind(&EstateAnswerDetailView::OnReplied));
  }

  void InitData() override {
    CDataEstateMainData::o().Join();
    CDataEstateAnswerDetail::o().RequestMsg();
  }

  // A reply to this thread shows in it; one to a thread left before it was answered is not this one's.
  void OnReplied(const EventContext& event) {
    const std::string* thread = event.DataIf<std::string>();
    if (thread && *thread == CDataEstateAnswerDetail::o().id()) CDataEstateAnswerDetail::o().RequestMsg();
  }

  void OnRefresh() {
    const CDataEstateAnswerDetail& thread = CDataEstateAnswerDetail::o();
    if (!thread.msgData().empty()) {
      SetText("text_time", thread.date());
      SetVisible("btn_reply", thread.readType() != 0);
    }
    _listData = thread.msgData();
    ui::List& list = Child<ui::List>(kEntries);
    list.SetCount(std::ssize(_listData));
    if (!_listData.empty()) list.ScrollToView(static_cast<int>(_listData.size()) - 1);
  }

  void DrawEntry(ui::Component& item, int index) {
    const DModelEstateAnswerInfo& entry = _listData[index];
    item.SetText("input", entry.content);
    item.SetVisible("input", !entry.content.empty());
    ui::List& pictures = item.Child<ui::List>("tableview");
    pictures.SetCount(0);
    for (const std::string& url : entry.imgPaths) {
      ui::Component& picture = pictures.AddRow();
      for (const char* part : {"com_addpic", "com_delete", "loading", "reupload"})
        picture.SetVisible(part, false);
      picture.SetIcon("loader", url);
    }
    if (entry.imgPaths.empty()) {
      pictures.SetHeight(0);
    } else {
      pictures.ResizeToFit();
    }
    const auto kind = std::ranges::find(kKinds, entry.type, &EntryKind::type);
    if (kind != std::end(kKinds)) {
      item.SetVisible("com_flag", kind->mark != nullptr);
      if (kind->mark) item.SetPage("com_flag/c1", kind->mark);
      item.SetVisible("line", kind->line);
    }
  }

  static constexpr char kEntries[] = "tableview";

  std::vector<DModelEstateAnswerInfo> _listData;
};

}  // namespace

void BindEstateThread() {
  BindScreen<EstateAnswerDetailView>(screen::CModuleEstateAnswerDetailView, {"estate", "我的反馈详细"});
}

}  // namespace domovane
