// The page that matches a set-top box's channel table: the channel that the box was switched to, with the
// library's candidates for it; the question on HD channels; and what went wrong.

#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "panels/media/channel_match.h"

namespace domovane {
namespace {

// The pages of "c1".
constexpr char kProposed[] = "channel";
constexpr char kMessage[] = "message";
constexpr char kHdQuestion[] = "hd";
constexpr char kWaiting[] = "waiting";

constexpr char kMessageHint[] = "messageHint";

// The library lives in the shell and answers within moments; past this it is not going to.
constexpr double kLibraryPatience = 10;

// "ui://electronics/频道切换按钮", showing one channel of the library.
class ChannelMatchItem : public QELSprite {
 public:
  void RefreshWithData(const DModelKKChannel& channel) {
    model = channel;
    SetText("title", model.name);
  }

  DModelKKChannel model;
};

class MatchChannelView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataSetTopBoxManualMatchList, Bind(&MatchChannelView::ShowResult));
    AddGlobalEventListener(CDataConsts::KDataSetTopBoxManualMatchSuc,
                           Bind([] { Screens::PopTo(screen::CModuleMainIndex); }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_reSend", Bind([] { CDataChannelMatch::o().SendToServer(); }));
    _list.SetVirtual();
    _list.SetRenderer<ChannelMatchItem>(Bind([](ChannelMatchItem& row, int index) {
      const std::vector<DModelKKChannel>& channels = Rows();
      if (index < std::ssize(channels)) row.RefreshWithData(channels[index]);
    }));
    _list.OnItemClick(Bind(&MatchChannelView::Answer));
    SetPage("c1", kWaiting);
  }

  void InitData() override {
    CDataChannelMatch::o().RequestMatchList();
    AwaitLibrary();
  }

  // The HD answers once a table is found, the library's channels before.
  static const std::vector<DModelKKChannel>& Rows() {
    const CDataChannelMatch& match = CDataChannelMatch::o();
    return match.currenType() == DModelManuelMatch::kFound ? match.hd() : match.data();
  }

  void ShowResult() {
    RemoveTimer(Bind(&MatchChannelView::OnLibrarySilent));
    const CDataChannelMatch& match = CDataChannelMatch::o();
    if (match.currenType() == DModelManuelMatch::kProposed) {
      SetPage("c1", kProposed);
      SetText("textview1", match.currentnum());
      SetText("textview2", match.currentnum());
    } else if (match.currenType() == DModelManuelMatch::kFound) {
      SetPage("c1", kHdQuestion);
      SetText("textview3", "请问您的机顶盒支持高清频道吗？");
    } else {
      const bool saveFailed = match.currenType() == CDataChannelMatch::kSaveFailed;
      ShowMessage(saveFailed ? "频道列表保存失败！" : "没有匹配到合适的频道表!",
                  saveFailed ? "频道表已经找到，但没能保存，请检查网络后返回重新匹配。"
                             : "可以返回后重新匹配；若一直匹配不到，请确认所选的运营商是否正确。");
    }
    _list.SetCount(std::ssize(Rows()));
  }

  void ShowMessage(std::string_view message, std::string_view hint) {
    SetPage("c1", kMessage);
    SetText("textview3", message);
    SetText(kMessageHint, hint);
  }

  void Answer(int index) {
    const ChannelMatchItem* row = _list.RowAt<ChannelMatchItem>(index);
    if (!row) return;
    CDataChannelMatch& match = CDataChannelMatch::o();
    if (match.currenType() == DModelManuelMatch::kFound) return match.SaveEPGChannel(row->model.hd);
    if (match.currenType() != DModelManuelMatch::kProposed) return;
    match.CheckChannel(row->model);
    // Until the library answers, a second tap would count as a second answer.
    SetPage("c1", kWaiting);
    AwaitLibrary();
  }

  void AwaitLibrary() { DelayCall(kLibraryPatience, Bind(&MatchChannelView::OnLibrarySilent)); }

  void OnLibrarySilent() {
    ShowMessage("遥控码库没有应答，请返回后重新匹配。",
                "码库在手机上，通常片刻就有结果；若一直如此，请重新打开应用后再试。");
    _list.SetCount(0);
  }

  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindMatchChannelScreen() {
  BindScreen<MatchChannelView>(screen::CModuleMatchChannel,
                               {"electronics", "频道匹配", ModuleOf<CDataChannelMatch>});
}

}  // namespace domovane
