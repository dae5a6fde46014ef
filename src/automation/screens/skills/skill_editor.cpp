// The editor of a skill: the one trigger that starts it, its limits and its actions.

#include <utility>

#include "automation/model/skill_service.h"
#include "automation/model/skill_trigger.h"
#include "base/log.h"
#include "base/text.h"
#include "editing/model/study_text.h"
#include "editing/screens/editor_view.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// The trigger button, the part of it that opens the trigger's picker, and the line that reads the whole
// skill as a sentence.
constexpr char kTriggerButton[] = "n30";
constexpr char kTriggerOpen[] = "n30/n119";
constexpr char kTriggerDelete[] = "n30/deleteButton";
constexpr char kTriggerText[] = "n30/nameText";
constexpr char kSentence[] = "skillSentence";

class SkillDetailView : public StudyEditorView {
 public:
  SkillDetailView() : StudyEditorView({}) {}

 private:
  static bool hasTrigger() { return !study().triggerItems.empty(); }

  void InitEditorEvents() override {
    AddGlobalEventListener(CEventConsts::KUpdateTriggerProp, Bind(&SkillDetailView::RefreshTopAddButton));
    AddGlobalEventListener(CDataConsts::KDataGetCanTriggerItem, Bind(&SkillDetailView::SelectTriggerDevice));
  }

  void InitEditorView() override {
    SetPage("c1", "building");
    OnClick(kTriggerOpen, Bind(&SkillDetailView::OnClickTopAdd));
    OnClick(kTriggerDelete, Bind(&SkillDetailView::OnClickDelete));
    OnClick("confirmButton", Bind(&SkillDetailView::OnClickConfirm));
    SetVisible("pushDeviceButton", CLog::isDebug());
    OnClick("pushDeviceButton", Bind(&SkillDetailView::OnClickPushDevice));
  }

  void InitEditorData() override { SetPage("c1", "filled"); }

  void Redraw() override { RefreshTopAddButton(); }

  void RefreshTopAddButton() {
    SetPage(std::string(kTriggerButton) + "/c1", hasTrigger() ? "set" : "empty");
    SetText(kTriggerText, study().TriggerShow());
    // The skill as a sentence: "如果 门磁打开 就 打开吊灯".
    const std::string actions(text::Trim(ItemShow(study())));
    SetText(kSentence, hasTrigger() && !actions.empty() ? study().TriggerShow() + " 就 " + actions : "");
  }

  void OnClickTopAdd(EventContext& tap) {
    tap.StopPropagation();
    _awaitsCatalogue = false;
    if (!hasTrigger()) return Screens::Enter(screen::CModuleSkillAddDevice);
    if (study().triggerItems.front()->type == CStudyConsts::TYPE_ROOM) {
      return Screens::Enter(screen::CModuleSkillFirst, {.item = CDataSkill::GetWeatherDModelSkillItem()});
    }
    _awaitsCatalogue = true;
    CDataSkill::o().GetCanTriggerItems();
  }

  // The catalogue has come: open the picker of the trigger that the skill has. Only the first catalogue
  // after a tap opens it, so that neither a second answer nor one that the trigger picker asked for opens
  // a picker that the user did not ask for.
  void SelectTriggerDevice() {
    if (!std::exchange(_awaitsCatalogue, false)) return;
    if (!hasTrigger() || !Screens::IsOnTop(screen::CModuleSkillDetail)) return;
    const DModelStudyItem& trigger = *study().triggerItems.front();
    const SkillItemPtr item = FindTriggerSource(CDataSkill::o().skillModel(), trigger);
    if (!item) return Tips::Show("触发设备已不在这个家里，请重新选择触发条件");
    const std::string name = trigger.firstProp().name;
    const DModelSkillProp* prop = nullptr;
    for (const DModelSkillProp& offered : item->props) {
      // Of a unit's readings the last of the name; of anything else the first.
      if (offered.name == name && (!prop || item->type == "terminal")) prop = &offered;
    }
    if (!prop) return Tips::Show("这个设备已不再提供这个触发条件，请重新选择");
    const SkillTriggerParam param{.item = item, .prop = std::shared_ptr<const DModelSkillProp>(item, prop)};
    // A unit's reading opens its number; any other trigger its values, or else what the device can report.
    if (item->type == "terminal") return Screens::Enter(screen::CModuleSkillInteger, param);
    Screens::Enter(prop->enumList.empty() ? screen::CModuleSkillFirst : screen::CModuleSkillSecond, param);
  }

  void OnClickDelete(EventContext& tap) {
    tap.StopPropagation();
    _awaitsCatalogue = false;
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    editing.SetTrigger(nullptr);
    editing.SetStudyData(editing.GetStudyData());
  }

  void OnClickConfirm() {
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    const bool hasActions = editing.KeepRunnableActions();
    DModelStudy& skill = study();
    if (skill.type != DModelStudy::kWeatherSkill) skill.type = DModelStudy::kDeviceSkill;
    if (hasTrigger()) {
      const bool weather = skill.triggerItems.front()->deviceType == "weather";
      skill.type = weather ? DModelStudy::kWeatherSkill : DModelStudy::kDeviceSkill;
    }
    JsonObject body = editing.SaveBody();
    if (!hasTrigger()) return Tips::Show(CDataStringConsts::SHOW_SET_SKILL);
    if (!hasActions) return Tips::Show(CDataStringConsts::SHOW_SET_MATCH_CODE);
    editing.AddStudy(std::move(body));
  }

  // One push at a time; its answer goes with this editor.
  void OnClickPushDevice() {
    if (std::exchange(_pushing, true)) return;
    Request("main.userHandler.pushStudyToDevice", {{"studyId", study()._id}},
            Bind(&SkillDetailView::OnPushed), Busy::Shown);
  }

  void OnPushed(const Json& reply) {
    _pushing = false;
    if (CNetReturn::Succeeded(reply)) Tips::Show("推送成功");
  }

  // Whether a tap has asked for the catalogue to open the trigger's picker on, and it has not come yet.
  bool _awaitsCatalogue = false;
  bool _pushing = false;
};

// Leaving drops the working copy and the catalogue, which the next editor fetches afresh.
class CModuleSkillDetail : public CSceneModule<CModuleSkillDetail, SkillDetailView> {
 public:
  CModuleSkillDetail() : CSceneModule("CModuleSkillDetail", "Skill-Center", "9技能详情") {}

 private:
  void EnterData(const Param& param) override { CDataVoiceStudy::o().Enter(param); }

  void ExitData() override {
    CDataSkill::o().Exit();
    CDataVoiceStudy::o().Exit();
  }
};

}  // namespace

void BindSkillEditor() {
  BindModule<CModuleSkillDetail>(screen::CModuleSkillDetail);
}

}  // namespace domovane
