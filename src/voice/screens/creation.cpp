// The two screens before the editor of a new automation: the choice of its kind, and the server's scenes.

#include "framework/scene/scene_module.h"
#include "home/model/study/study.h"
#include "navigation/automation.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// Passes the parameter it was opened with on to whichever screen is chosen, so what the opener put
// there reaches the editor.
class VoiceStudyChooseView : public QELSuperScene {
  void InitView() override {
    OnClick("backButton", Screens::Pop);
    Offer("list/addStudy", screen::CModuleVoiceStudy);
    Offer("list/addScene", screen::CModuleVoiceStudyScene);
    Offer("list/addSkill", screen::CModuleSkillDetail);
    Offer("list/addBodySensor", screen::CModuleBodySensor);
  }

  // The id is captured by reference and must outlive the view, as the screen constants passed here
  // do. The parameter is read at the tap.
  void Offer(std::string_view item, const ScreenId<StudyEditParam>& id) {
    OnClick(item, Bind([this, &id] { Screens::Enter(id, EnterParam<StudyEditParam>()); }));
  }
};

// Lists the scenes that the server offers and starts a draft from the one tapped.
class VoiceStudySceneView : public QELSuperScene {
  void InitView() override {
    OnClick("backButton", Screens::Pop);
    _list.SetVirtual();
    _list.SetRenderer(
        Bind([this](ui::Component& row, int index) { row.SetText(json::Text(_data[index], "sentence")); }));
    _list.OnItemClick(Bind(&VoiceStudySceneView::OnClickItem));
  }

  // Asks again each time the screen is shown; the earlier rows stay up until the answer comes.
  void OnSceneShow(bool) override {
    Request("main.voiceHandler.getStudySceneList", {}, Bind(&VoiceStudySceneView::OnScenes), Busy::Shown);
  }

  void OnScenes(const Json& reply) {
    // Only once the server has answered, so that nothing is said while it is being asked.
    Set("emptyText", "暂时没有可以录制的场景");
    if (!CNetReturn::Succeeded(reply)) return;
    // Replaced before the count is set, since both the renderer and the click handler index into
    // _data.
    _data = json::Array(reply, "data");
    _list.SetCount(std::ssize(_data));
  }

  void OnClickItem(int index) {
    // A copy of the screen's own parameter in which only the draft is new, so a second tap after
    // coming back starts afresh.
    auto param = EnterParam<StudyEditParam>();
    param.data = std::make_shared<DModelStudy>();
    param.data->sentence = json::Text(_data[index], "sentence");
    // This makes the draft a scene: the editor finds the key filled, locks the sentence and asks
    // for the scene's detail by this key.
    param.data->key = json::Text(_data[index], "scene");
    Screens::Enter(screen::CModuleVoiceStudy, param);
  }

  ui::List& _list = Child<ui::List>("list");
  JsonArray _data;
};

}  // namespace

void BindCreationScreens() {
  BindScreen<VoiceStudyChooseView>(screen::CModuleVoiceStudyChoose, {"voice", "选择学习和场景"});
  BindScreen<VoiceStudySceneView>(screen::CModuleVoiceStudyScene, {"voice", "添加学习场景"});
}

}  // namespace domovane
