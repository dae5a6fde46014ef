// The editor of a body-sensor linkage: the motion condition, the sensors that report it, the limits and
// the actions.

#include <algorithm>

#include "automation/model/body_sensor.h"
#include "editing/screens/add_dialog.h"
#include "editing/screens/editor_view.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "navigation/adding.h"

namespace domovane {
namespace {

constexpr char kCondition[] = "n33/checkbox";
constexpr char kRecovery[] = "n33/checkbutton";
constexpr char kRecoveryBlock[] = "n33/moveCom";
constexpr char kAutoRecovery[] = "autoRecovery";
// The only sensor that tells light from dark.
constexpr char kBrightnessSensor[] = "humanDetection_ha_lvmi";

// Sensors and the condition share triggerItems, and this test is what tells them apart: whatever
// is not of the sensor type is treated as the condition.
bool IsSensor(const StudyItemPtr& item) {
  return item->type == CStudyConsts::TYPE_BODY_SENSOR;
}

// Works directly on the record of CDataVoiceStudy and keeps no copy of it. Opening asks for the
// conditions on offer; their arrival runs SetUpConditions(), which fills the drop-down and lets
// Redraw() and Rows() show the full page. Taps and picks then change the trigger items, and
// OnClickConfirm() checks the result before Save() sends it.
class StudyBodySensorView : public StudyEditorView {
 public:
  StudyBodySensorView() : StudyEditorView({}) {}

 private:
  // The item that holds the condition and the auto-recovery flag; null until the conditions have come.
  static StudyItemPtr condition() {
    for (const StudyItemPtr& item : study().triggerItems) {
      if (!IsSensor(item)) return item;
    }
    return nullptr;
  }

  // The vector is new but its pointers are the record's own, in the record's order, so changing an
  // item found here changes the linkage.
  static std::vector<StudyItemPtr> sensors() {
    std::vector<StudyItemPtr> found;
    std::ranges::copy_if(study().triggerItems, std::back_inserter(found), IsSensor);
    return found;
  }

  void InitEditorEvents() override {
    AddGlobalEventListener(CDataConsts::KDataGetHumanDetectionControlProps,
                           Bind(&StudyBodySensorView::SetUpConditions));
    AddGlobalEventListener(CEventConsts::KUpdateTriggerProp, Bind(&StudyBodySensorView::RefreshData));
    AddGlobalEventListener(CEventConsts::GeneralDevSelected, Bind(&StudyBodySensorView::OnSensorPicked));
  }

  void InitEditorView() override {
    OnChanged(kCondition, Bind(&StudyBodySensorView::OnPickCondition));
    OnClick(kRecovery, Bind(&StudyBodySensorView::OnSwitchRecovery));
    OnClick("confirmButton", Bind(&StudyBodySensorView::OnClickConfirm));
  }

  void InitEditorData() override { CDataBodySensor::o().GetHumanDetectionTriggerProps(); }

  void SetUpConditions() {
    // The two lists run in parallel: the name at an index is the label of the key at the same
    // index.
    std::vector<std::string> names;
    std::vector<std::string> keys;
    for (const DModelBodySensorProp& offered : CDataBodySensor::o().moveProps().list) {
      names.push_back(offered.cnName);
      keys.push_back(offered.name);
    }
    _condition.SetItems(names, keys);
    // Whatever was changed before the answer stays a change.
    const bool changedBefore = changed();
    // Must be set before RefreshData(), because Redraw() and Rows() hold back while it is false.
    _conditionsCame = true;
    // A new linkage starts with the first condition on offer; a saved one keeps what it has. With
    // an empty offer nothing is added, and confirming then asks for a condition. The last test
    // keeps a repeated answer from adding a second one.
    if (!EnterParam<StudyEditParam>().isEdit && !keys.empty() && !condition()) {
      auto item = std::make_shared<DModelStudyItem>();
      item->type = CStudyConsts::TYPE_DEVICE;
      item->props = {{.name = keys.front(), .method = "set", .nameDesc = names.front()},
                     {.name = kAutoRecovery, .value = "0", .method = "set"}};
      study().triggerItems.insert(study().triggerItems.begin(), item);
    }
    RefreshData();
    // Putting the old state back keeps the default condition and the redraw from counting as an
    // edit by the user.
    SetChanged(changedBefore);
  }

  void Redraw() override {
    const StudyItemPtr item = condition();
    if (!item) return;
    // Until the conditions come, the stored one reads by its own label.
    if (!_conditionsCame) {
      if (const std::string label = item->firstProp().nameDesc; !label.empty())
        _condition.SetText("title", label);
      return;
    }
    // The item carries two kinds of property, told apart by name and not by position: the
    // auto-recovery flag sets the switch, and the other one names the condition.
    for (const DModelStudyProp& prop : item->props) {
      if (prop.name == kAutoRecovery) {
        SetSelected(kRecovery, prop.value == Json("1"));
        continue;
      }
      // A condition that the list no longer has leaves the switch as it was, and shows by its key.
      if (const DModelBodySensorProp* offered = CDataBodySensor::o().FindCondition(prop.name))
        SetVisible(kRecoveryBlock, offered->notTrigger == 1);
      _condition.SetValue(prop.name);
      if (_condition.selectedIndex() < 0) _condition.SetText("title", prop.name);
    }
  }

  std::vector<EditorRow> Rows() const override {
    // Drawing changes nothing, but the rows' taps call back into this view.
    auto& self = const_cast<StudyBodySensorView&>(*this);
    // The lists stay empty until the conditions have come.
    if (!_conditionsCame) return {};
    std::vector<EditorRow> rows = {" 当以下人体传感器检测到时"};
    // A sensor's row passes its own item, so the next pick replaces it; the adding row below
    // passes null, so the next pick is a new sensor.
    for (const StudyItemPtr& sensor : sensors())
      rows.emplace_back(TriggerRow{sensor, self.Bind(&StudyBodySensorView::OpenSensorPicker, sensor)});
    rows.emplace_back(
        AddRow{self.Bind(&StudyBodySensorView::OpenSensorPicker, StudyItemPtr()), "添加人体传感器"});
    std::ranges::move(LimitRows(), std::back_inserter(rows));
    rows.emplace_back(" 触发此指令后执行以下动作");
    std::ranges::move(ActionRows(), std::back_inserter(rows));
    rows.emplace_back(AddRow{[] {
      // The pop-up then offers what a linkage can control.
      CDataVoiceStudy::o().SetEditingKind(CDataVoiceStudy::kBodySensorEditing);
      VoiceAddStudyDialog::PopWithMessage();
    }});
    return rows;
  }

  // Renames the condition in place, so the item and its auto-recovery property stay. A key that is
  // not on offer changes the name but leaves the description and the flag alone.
  void OnPickCondition() {
    const std::string picked = _condition.value();
    const DModelBodySensorProp* offered = CDataBodySensor::o().FindCondition(picked);
    for (const StudyItemPtr& item : study().triggerItems) {
      if (IsSensor(item)) continue;
      for (DModelStudyProp& prop : item->props) {
        if (prop.name != kAutoRecovery) {
          prop.name = picked;
          if (offered) prop.nameDesc = offered->cnName;
        } else if (offered && offered->notTrigger == 0) {
          // Redraw() hides the switch for such a condition, so a flag left at "1" would stay on
          // with no way for the user to see it or turn it off.
          prop.value = "0";
        }
      }
    }
    CDataVoiceStudy::o().SetStudyData(CDataVoiceStudy::o().GetStudyData());
  }

  // Turning auto-recovery is no change that leaving asks about.
  void OnSwitchRecovery() {
    const bool on = Child<ui::Button>(kRecovery).selected();
    // Writes the button's state as the text "1" or "0", the form that Redraw() compares with. Only
    // an existing flag is changed; none is added to an item that lacks it.
    for (const StudyItemPtr& item : study().triggerItems) {
      if (IsSensor(item)) continue;
      for (DModelStudyProp& prop : item->props) {
        if (prop.name == kAutoRecovery) prop.value = on ? "1" : "0";
      }
    }
  }

  // Offers the house's body sensors that the linkage does not have yet.
  void OpenSensorPicker(const StudyItemPtr& replaced) {
    // Remembered while the picker is open, since the pick comes back as an event that carries just
    // the device. Each opening sets it anew, so a picker left without a pick has no effect on the
    // next.
    _replacedSensor = replaced;
    std::vector<std::string> chosen;
    // The sensor being replaced is listed too, so it is not offered as its own replacement.
    for (const StudyItemPtr& item : study().triggerItems) chosen.push_back(item->deviceId);
    Screens::Enter(screen::CModuleGeneralSelected, {.e_type_list = DeviceFilter::Names{{"humanDetection"}},
                                                    .id_list_verse = std::move(chosen)});
  }

  void OnSensorPicked(const EventContext& event) {
    const DevicePtr device = event.Data<DevicePtr>();
    if (!device) return;
    auto sensor = std::make_shared<DModelStudyItem>();
    sensor->type = CStudyConsts::TYPE_BODY_SENSOR;
    sensor->deviceId = device->_id;
    sensor->deviceType = device->e_type;
    // The exchange hands over the remembered item and clears it in one step, so one replacement is
    // used for one pick.
    CDataVoiceStudy::o().PutTrigger(sensor, std::exchange(_replacedSensor, nullptr));
  }

  // The checks run from what is missing to what is merely doubtful: the first three refuse with a
  // tip, while the last one asks and saves if the user agrees.
  void OnClickConfirm() {
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    if (sensors().empty()) return Tips::Show("请设置人体传感器");
    if (!condition()) return Tips::Show("请选择触发条件");
    if (!editing.KeepRunnableActions()) return Tips::Show(CDataStringConsts::SHOW_SET_MATCH_CODE);
    // Only the condition for darkness depends on the sensor's model; any other is saved at once.
    if (_condition.value() != CDataBodySensor::kDarkCondition) return Save();
    const auto tellsLight = [](const StudyItemPtr& sensor) {
      const DevicePtr device = CDataMainData::o().GetDeviceByID(sensor->deviceId);
      // A sensor whose device is not found in the house counts as one that cannot tell light.
      return device && device->e_model == kBrightnessSensor;
    };
    // One capable sensor is enough: with three sensors of which one has this model, no question is
    // asked.
    if (std::ranges::any_of(sensors(), tellsLight)) return Save();
    QuestionDialog::PopWithMessage("您的传感器不支持亮度检测，确定要保存配置吗？", Bind([] { Save(); }));
  }

  static void Save() {
    CDataVoiceStudy& editing = CDataVoiceStudy::o();
    // The type goes into the draft first, so that SaveBody() runs on a draft already marked as a
    // body-sensor linkage.
    editing.Draft().type = DModelStudy::kBodySensorLinkage;
    editing.AddStudy(editing.SaveBody());
  }

  ui::DropDown& _condition = Child<ui::DropDown>(kCondition);
  // The sensor that the next pick replaces; null when the pick is to be added.
  StudyItemPtr _replacedSensor;
  // Turns true with the first answer and stays so for the life of the view.
  bool _conditionsCame = false;
};

class CModuleBodySensor : public CSceneModule<CModuleBodySensor, StudyBodySensorView> {
 public:
  CModuleBodySensor() : CSceneModule("CModuleBodySensor", "StudyBodySensor", "人体传感器联动") {}

 private:
  void EnterData(const Param& param) override { CDataVoiceStudy::o().Enter(param); }

  // The view draws on both data modules, so both are exited with the screen: the conditions on
  // offer and the record being edited.
  void ExitData() override {
    CDataBodySensor::o().Exit();
    CDataVoiceStudy::o().Exit();
  }
};

}  // namespace

void BindLinkageEditor() {
  BindModule<CModuleBodySensor>(screen::CModuleBodySensor);
}

}  // namespace domovane
