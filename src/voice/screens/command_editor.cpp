// The editor of a voice command or a scene: its sentence, its limits and its actions.

#include <algorithm>

#include "account/model/auth.h"
#include "editing/model/chat_history.h"
#include "editing/model/study_list.h"
#include "editing/screens/editor_view.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/control/data_control.h"
#include "net/net_return.h"
#include "platform/text/unicode.h"

namespace domovane {
namespace {

// Scenes get this fixed height for the detail text that OnSceneDetail fills in.
constexpr double kSceneDetailHeight = 150;

// One view edits both kinds of draft. A spoken command shows its sentence in msgText and lets the
// user change it; a scene shows its sentence as the title and the server's description in msgText,
// and its text cannot be edited here.
class VoiceStudyView : public StudyEditorView {
 public:
  VoiceStudyView() : StudyEditorView({}) {}

 private:
  // The key alone tells the kinds apart: VoiceStudySceneView fills it from the server's scene, and
  // a command that the user types leaves it empty.
  static bool isScene() { return !study().key.empty(); }

  void InitEditorEvents() override {
    AddGlobalEventListener(CEventConsts::KRefreshControlList, Bind(&VoiceStudyView::RefreshData));
  }

  void InitEditorView() override {
    for (const char* button : {"msgTextButton", "editButton"}) {
      OnClick(button, [] {
        if (!isScene()) Screens::Enter(screen::CModuleVoiceStudyEditText);
      });
    }
    OnClick("confirmButton", Bind(&VoiceStudyView::OnClickConfirm));
    SetIcon("head/n7", CDataAuth::o().avatar());
  }

  void OnSceneShow(bool) override {
    // Leaving the editor goes back past the screens that chose what to create.
    Screens::Remove(screen::CModuleVoiceStudyChoose);
    Screens::Remove(screen::CModuleVoiceStudyScene);
    // A command's text is already in the draft, so only a scene has something to ask for.
    if (!isScene()) return;
    Request("main.voiceHandler.getStudySceneDetail", {{"scene", study().key}},
            Bind(&VoiceStudyView::OnSceneDetail), Busy::Shown);
  }

  void OnSceneDetail(const Json& reply) {
    // A failed reply leaves the text as it was.
    if (CNetReturn::Succeeded(reply)) _msgText.SetText(json::Text(json::Get(reply, "data"), "detail"));
  }

  // Leaves a scene's msgText alone, because its text comes from OnSceneDetail and a redraw must
  // not wipe it.
  void Redraw() override {
    const std::string& sentence = study().sentence;
    SetPage("sentence", !isScene() && sentence.empty() ? "empty" : "typed");
    if (isScene()) {
      _msgText.SetHeight(kSceneDetailHeight);
      SetVisible("editButton", false);
      SetText("subTitle", "当前为情景模式");
      SetText("title", sentence);
    } else if (sentence.empty()) {
      _msgText.SetText("点击输入语音指令，例如：天王盖地虎");
    } else {
      // Only the display is cut; the draft keeps its whole sentence. The typing screen refuses
      // longer ones by the same limit, so this matters for a sentence that came another way.
      _msgText.SetText(unicode::LeftUnits(sentence, DModelStudy::kLongestSentence));
    }
  }

  // The sentences must match exactly. A record opened for editing is itself in the list and would
  // match its own sentence, so the list is searched only for a new one.
  bool IsDuplicate() const {
    const auto sameSentence = [](const StudyPtr& other) { return other->sentence == study().sentence; };
    return !EnterParam<StudyEditParam>().isEdit &&
           std::ranges::any_of(CDataVoiceStudyList::o().GetListData(), sameSentence);
  }

  void OnClickConfirm() {
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    // Asked before the sentence is checked but judged last, so a missing or repeated sentence is
    // reported ahead of missing actions.
    const bool hasActions = editing.KeepRunnableActions();
    if (study().sentence.empty()) return Tips::Show(CDataStringConsts::SHOW_PRINT_VOICE_CODE);
    if (IsDuplicate()) return Tips::Show(CDataStringConsts::SHOW_VOICE_CODE_EXIST);
    if (!hasActions) return Tips::Show(CDataStringConsts::SHOW_SET_MATCH_CODE);

    // When this returns true, EndSave must follow. OnSaved calls it before judging the reply, so a
    // refused save ends too.
    if (!editing.BeginSave()) return;
    JsonObject body = editing.SaveBody();
    body["currentHomeId"] = study().homeId;
    // The draft is bound to the callback, so OnSaved puts the id into the very draft that was
    // sent, whatever is being edited by then.
    Request<DModelStudyResp>(CAppRequestUrlConfig::study, std::move(body),
                             Bind(&VoiceStudyView::OnSaved, editing.GetStudyData()), Busy::Shown);
  }

  void OnSaved(const StudyPtr& draft, const ResponseData<DModelStudyResp>& reply) {
    CDataVoiceStudy::o().EndSave();
    if (!CNetReturn::NotFailed(reply)) return;
    // The back key may have begun to close the editor while the server answered.
    if (Screens::IsOnTop(screen::CModuleVoiceStudy)) Screens::Pop();
    // A reply can pass the check above and still carry no record. The editor has closed by then,
    // but the list stays unchanged and no tip is shown.
    const StudyPtr& stored = reply.data.studyData;
    if (!stored) return;

    // The draft takes the server's id first, because LearnStudy and the listeners of the broadcast
    // are handed this draft.
    draft->_id = stored->_id;
    CDataVoiceStudyList::o().SetSingleData(stored);
    Tips::Show(CDataStringConsts::SHOW_SET_STUDYCODE_SUCC);
    CDataVoice::o().LearnStudy(*draft, stored);
    Broadcast(CEventConsts::KStudyConfirmData, draft);
  }

  ui::Text& _msgText = Child<ui::Text>("msgText");
};

// While it is open, a device's panel records its state instead of sending it.
class CModuleVoiceStudy : public CSceneModule<CModuleVoiceStudy, VoiceStudyView> {
 public:
  CModuleVoiceStudy() : CSceneModule("CModuleVoiceStudy", "voice", "增加指令-V2") {}

 private:
  // The draft is entered before panels start to record, and ExitData goes in reverse, so the
  // recording mode lies wholly between Enter and Exit.
  void EnterData(const Param& param) override {
    CDataVoiceStudy::o().Enter(param);
    CDataControl::o().SetEnterType(PanelMode::Record);
  }

  void ExitData() override {
    CDataControl::o().SetEnterType(PanelMode::Control);
    CDataVoiceStudy::o().Exit();
  }
};

}  // namespace

void BindCommandEditor() {
  BindModule<CModuleVoiceStudy>(screen::CModuleVoiceStudy);
}

}  // namespace domovane
