// The screens that turn one instruction of one device into an action: the instruction list, the two
// lists of values, and the percentage slider.

#include "base/containers.h"
#include "base/text.h"
#include "editing/model/consts.h"
#include "editing/model/instruction_actions.h"
#include "editing/model/study_list.h"
#include "editing/screens/choice_list.h"
#include "editing/screens/editor_view.h"
#include "editing/screens/letter_dialog.h"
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

// The icon of an instruction that its name makes plain, in the order that the names are tried.
constexpr std::pair<std::string_view, std::string_view> kNamedIcons[] = {
    {"开关", "power_settings_new"},
    {"电源", "power_settings_new"},
    {"温度", "thermostat"},
    {"摆", "swap_vert"},
    {"风", "air"},
    {"模式", "tune"},
    {"亮度", "brightness_medium"},
    {"定时", "timer"},
    {"频道", "live_tv"},
    {"播放", "playlist_play"},
    {"锁", "lock"},
    {"夜", "nightlight"},
    {"灯", "lightbulb"},
};

// How an instruction's row shows what its tap leads to.
Choice InstructionChoice(const DModelStudyInst& inst) {
  Choice choice{.title = inst.cnName.empty() ? "扩展键" : inst.cnName, .leadsOn = inst.type != "none"};
  const std::string& type = inst.type;
  if (type == "percent") {
    choice.icon = "icon:tune/accent";
    choice.detail = "拖动调到想要的程度";
  } else if (type == "enum" || (type == "string" && inst.enumList)) {
    choice.icon = "icon:apps/accent";
    choice.detail = "从几个选项中选一个";
  } else if (type == "integer") {
    choice.icon = "icon:dialpad/accent";
    choice.detail = "选一个数值";
  } else if (type == "string") {
    choice.icon = "icon:record_voice_over/accent";
    choice.detail = "写下要播报的话";
  } else {
    choice.icon = "icon:touch_app/accent";
    choice.detail = "执行时按下这个按键";
  }
  for (const auto& [word, icon] : kNamedIcons) {
    if (text::Contains(choice.title, word)) {
      choice.icon = fmt::format("icon:{}/accent", icon);
      break;
    }
  }
  return choice;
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
    for (const auto& inst : _commands) choices.push_back(InstructionChoice(*inst));
    SetHint(choices.empty() ? "" : "选择这个设备要执行的操作");
    content().SetPage("c1", choices.empty() ? "empty" : "list");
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
    SetHint(choices.empty() ? "" : "执行时，设备会调到所选的一项");
    // Numbers are short: they sit four to a row, as on a key pad.
    if (ValuesOf == NumericValues) SetColumns(4);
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
  bool Admits(const Param& param) override {
    const auto [deviceID, inst] = ParamAs<InstructionParam>(param);
    return inst && CDataMainData::o().GetDeviceByID(deviceID);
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
