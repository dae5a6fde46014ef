// The screens that turn one instruction of one device into an action: the instruction list, the two
// lists of values, and the percentage slider.

#include "base/containers.h"
#include "editing/model/instruction_actions.h"
#include "editing/model/study_list.h"
#include "editing/screens/choice_list.h"
#include "editing/screens/editor_view.h"
#include "editing/screens/letter_dialog.h"
#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

// What the device already says in the record being edited.
std::string SpokenText(const std::string& deviceId) {
  for (const StudyItemPtr& action : CDataVoiceStudy::o().RunnableActions()) {
    const DModelStudyProp* speak = action->FindProp("speak");
    if (speak && action->deviceId == deviceId) return json::AsText(speak->value).value_or("");
  }
  return "";
}

class FirstVoiceStudyCommandView : public ChoiceListView {
  std::string deviceID() const { return EnterParam<std::string>(); }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataVoiceStudyCommandList,
                           Bind(&FirstVoiceStudyCommandView::OnCommands));
    AddGlobalEventListener(CDataConsts::KDataSoundBoxSpeak, Bind(&FirstVoiceStudyCommandView::OnText));
  }

  void InitData() override {
    if (const DevicePtr device = CDataMainData::o().GetDeviceByID(deviceID())) SetTitle(device->getName());
    if (Screens::IsOpen(screen::CModuleBodySensor)) {
      CDataVoiceStudyCommandList::o().RequestHumanDetetionCommondListData(deviceID());
    } else {
      CDataVoiceStudyCommandList::o().RequestCommandListData(deviceID());
    }
  }

  void OnCommands(const EventContext& event) {
    _commands = event.Data<InstructionList>();
    std::vector<Choice> choices;
    for (const auto& inst : _commands) {
      choices.push_back({inst->cnName.empty() ? "扩展键" : inst->cnName, inst->type != "none"});
    }
    ShowChoices(std::move(choices));
  }

  void OnClickItem(int index) override {
    _tapped = _commands[index];
    const std::string& type = _tapped->type;
    const InstructionParam param{deviceID(), _tapped};
    if (type == "percent") {
      Screens::Enter(screen::CModuleColorLightStudyCommand, param);
    } else if (type == "enum" || (type == "string" && _tapped->enumList)) {
      Screens::Enter(screen::CModuleSecondVoiceStudyEnumCommand, param);
    } else if (type == "integer") {
      Screens::Enter(screen::CModuleSecondVoiceStudyIntegerCommand, param);
    } else if (type == "string") {
      LetterEditDialog::PopWithMessage(SpokenText(deviceID()));
    } else {
      PickAction(PlainAction(deviceID(), *_tapped, nullptr));
    }
  }

  void OnText(const EventContext& event) {
    if (_tapped) PickAction(PlainAction(deviceID(), *_tapped, Json(event.Data<std::string>())));
  }

  InstructionList _commands;
  std::shared_ptr<const DModelStudyInst> _tapped;
};

using Values = std::vector<DModelStudyInstEnum>;

template <Values (*ValuesOf)(const DModelStudyInst&)>
class ValueListView : public ChoiceListView {
  void InitData() override {
    if (const auto inst = EnterParam<InstructionParam>().inst) {
      if (!inst->cnName.empty()) SetTitle(inst->cnName);
      _values = ValuesOf(*inst);
    }
    std::vector<Choice> choices;
    for (const DModelStudyInstEnum& value : _values) choices.push_back({value.cnName});
    ShowChoices(std::move(choices));
  }

  void OnClickItem(int index) override {
    const auto [deviceID, inst] = EnterParam<InstructionParam>();
    PickAction(ListedValueAction(deviceID, *inst, _values[index]));
  }

  Values _values;
};

Values NamedValues(const DModelStudyInst& inst) {
  return inst.enumList.value_or(Values());
}

using SecondVoiceStudyEnumCommandView = ValueListView<NamedValues>;
using SecondVoiceStudyIntegerCommandView = ValueListView<NumericValues>;

class ColorLightStudyCommandView : public QELSuperScene {
  void InitView() override {
    const auto param = EnterParam<InstructionParam>();
    SetText("instName", param.inst->cnName);
    SetText("minstr", param.inst->minStr);
    SetText("maxstr", param.inst->maxStr);
    OnClick("back", Screens::Pop);
    OnClick("confirmButton", Bind([this, param] {
              PickAction(PercentAction(param.deviceID, *param.inst, Child<ui::Slider>("slider").value()));
            }));
  }
};

class CModuleColorLightStudyCommand
    : public CSceneModule<CModuleColorLightStudyCommand, ColorLightStudyCommandView> {
 public:
  CModuleColorLightStudyCommand()
      : CSceneModule("CModuleColorLightStudyCommand", "voice", "调光灯指令选择") {}

 private:
  void OnEnter(const Param& param) override {
    const auto [deviceID, inst] = ParamAs<InstructionParam>(param);
    if (!inst || !CDataMainData::o().GetDeviceByID(deviceID)) return Exit();
    CSceneModule::OnEnter(param);
    PushView();
  }
};

}  // namespace

void BindInstructionPickers() {
  BindScreen<FirstVoiceStudyCommandView>(screen::CModuleFirstVoiceStudyCommand);
  BindScreen<SecondVoiceStudyEnumCommandView>(screen::CModuleSecondVoiceStudyEnumCommand);
  BindScreen<SecondVoiceStudyIntegerCommandView>(screen::CModuleSecondVoiceStudyIntegerCommand);
  BindModule<CModuleColorLightStudyCommand>(screen::CModuleColorLightStudyCommand);
}

}  // namespace domovane
