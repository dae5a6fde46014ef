// The pickers of a skill's trigger: the room-tabbed list of what can trigger, what one item reports, the
// values of one report, and a reading compared with a number. The last three also serve the body-sensor
// linkage, where the choice becomes a device action.

#include <fmt/format.h>

#include <cmath>

#include "automation/model/body_sensor.h"
#include "automation/model/skill_service.h"
#include "automation/model/skill_trigger.h"
#include "base/text.h"
#include "editing/model/editing_state.h"
#include "editing/screens/choice_list.h"
#include "editing/screens/room_picker.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/device_manager.h"
#include "home/screens/device_list/room_tile.h"

namespace domovane {
namespace {

// The skill editor takes the choice as its one trigger, the linkage editor as one more action.
void WriteTrigger(const StudyItemPtr& trigger) {
  CDataVoiceStudy& editing = CDataVoiceStudy::o();
  if (Screens::IsOpen(screen::CModuleSkillDetail)) {
    editing.SetTrigger(trigger);
  } else if (Screens::IsOpen(screen::CModuleBodySensor)) {
    trigger->type = CStudyConsts::TYPE_DEVICE;
    editing.Draft().items.push_back(trigger);
  } else {
    return;
  }
  Broadcast(CEventConsts::KUpdateTriggerProp);
  editing.ReturnToEditor();
}

// One row of a catalogue's picker: the room's climate, a device, one reading of the room's unit, or the
// weather.
struct SkillAddDeviceItem {
  enum Kind { kClimate, kDevice, kReading, kWeather };

  Kind kind = kDevice;
  SkillItemPtr item;
  int propIndex = 0;
};

std::string DeviceRowName(const DModelSkillItem& item) {
  const DModelSkillExtraInfo& extra = item.extraInfo;
  if (item.type == "ysDevice") return extra.ysDevice ? extra.ysDevice->deviceName : "";
  if (item.type == "ysDeviceDetector") return extra.ysDetector ? extra.ysDetector->location : "";
  if (!extra.device) return item.model;
  // A slave light is named as its master names it; one that the house no longer holds keeps its own.
  if (item.type == "light_slave") {
    if (const DevicePtr device = CDataMainData::o().GetDeviceByID(extra.device->_id))
      return device->getName();
  }
  return extra.device->e_name;
}

std::string DeviceRowIcon(const DModelSkillItem& item) {
  const DModelSkillExtraInfo& extra = item.extraInfo;
  if (item.type == "ysDevice" && extra.ysDevice)
    return DeviceManager::GetYsDeviceImgByType(extra.ysDevice->deviceType);
  if (item.type == "ysDeviceDetector" && extra.ysDetector) {
    return DeviceManager::GetYsDeviceImgByType(extra.ysDetector->detectorType);
  }
  if (item.type == "light" && extra.device && extra.device->props.contains("theIndex")) {
    if (const DevicePtr device = CDataMainData::o().GetDeviceByID(extra.device->_id))
      return device->GetController().GetImgUrl();
  }
  return DeviceManager::GetDeviceImgByType(item.type, 0);
}

// The rooms of a catalogue and what each holds. Its members differ in the catalogue, in which rows they
// offer and in what a tap opens.
class CatalogueRoomList : public RoomPickerList {
 protected:
  virtual const DModelSkill& catalogue() const = 0;
  // Asks for the catalogue afresh, which arrives as the event.
  virtual void FetchCatalogue() = 0;
  virtual const char* catalogueEvent() const = 0;
  // The room's devices and then its unit's readings; these add the room's climate above them and the
  // weather below.
  virtual bool showsClimate() const { return false; }
  virtual bool offersWeather() const { return true; }
  virtual void OnClickRow(const SkillAddDeviceItem& row) = 0;

  // A catalogue's rooms are its own, so the room remembered from the house's list means nothing here: it
  // opens on the first.
  void InitPickerView() final {
    currentRoomIndex = 0;
    Set("noRowsText", "这间房间还没有设备。");
    AddGlobalEventListener(catalogueEvent(), Bind(&CatalogueRoomList::initRoomData));
    _deviceListView.SetProvider(Bind([this](int index) {
      const bool climate = index < std::ssize(_rows) && _rows[index].kind == SkillAddDeviceItem::kClimate;
      return std::string(climate ? kClimateRow : "");
    }));
    FetchCatalogue();
  }

 private:
  // The rooms are those of the catalogue, as the house knows them; a room that it no longer has is left out.
  void initRoomData() override {
    std::vector<RoomPtr> rooms;
    for (const std::string& id : TriggerRoomIds(catalogue())) {
      if (RoomPtr room = CDataMainData::o().GetRoomByID(id)) rooms.push_back(std::move(room));
    }
    ShowRooms(rooms);
    if (rooms.empty()) c1.SetPage("noRoom");
  }

  void RefreshMiddleContent() override {
    _rows.clear();
    if (!currentRoom) return ShowRowCount(0);
    SkillItemPtr unit;
    for (const auto& item : catalogue().items) {
      const bool inRoom = item && item->type != "centerBox" && item->extraInfo.grid &&
                          item->extraInfo.grid->id == currentRoom->_id;
      if (!inRoom) continue;
      if (item->type == "terminal") {
        unit = item;
      } else {
        _rows.push_back({.item = item});
      }
    }
    if (unit) {
      for (int index = 0; index < std::ssize(unit->props); ++index)
        _rows.push_back({.kind = SkillAddDeviceItem::kReading, .item = unit, .propIndex = index});
    }
    // The weather can start a skill in any room that has something else to offer.
    if (offersWeather() && !_rows.empty())
      _rows.push_back(
          {.kind = SkillAddDeviceItem::kWeather, .item = CDataSkill::GetWeatherDModelSkillItem()});
    if (showsClimate() && !_rows.empty()) _rows.insert(_rows.begin(), {.kind = SkillAddDeviceItem::kClimate});
    ShowRowCount(std::ssize(_rows));
  }

  // The room's latest reading; empty texts while it has none.
  void RenderClimate(ui::Component& row) const {
    const SensorPtr reading = currentRoom ? currentRoom->GetSensor() : nullptr;
    const auto text = [&](double value) { return reading ? fmt::format("{}", value) : std::string(); };
    row.As<BaseTopItemView>().RefreshWithData(text(reading ? reading->temperature : 0),
                                              text(reading ? reading->humidity : 0), _rows.size() > 1);
  }

  void RenderDeviceListItem(ui::Component& row, int index) override {
    if (index >= std::ssize(_rows)) return;
    const SkillAddDeviceItem& shown = _rows[index];
    if (shown.kind == SkillAddDeviceItem::kClimate) return RenderClimate(row);
    auto& view = row.As<BaseDeviceItemView>();
    const DModelSkillItem& item = *shown.item;
    view.setStatus(1, false);
    view.c1.SetPage("pick");
    view.c2.SetPage("normal");
    view.ShowOffline("");
    view.roomTextView.SetText("");
    if (shown.kind == SkillAddDeviceItem::kDevice) {
      view.nameTextView.SetText(DeviceRowName(item));
      view.iconLoader.SetUrl(DeviceRowIcon(item));
      const bool online = !item.extraInfo.device || item.extraInfo.device->isOnline;
      if (!online) view.ShowOffline("设备已离线");
    } else if (shown.kind == SkillAddDeviceItem::kReading) {
      const DModelSkillProp& prop = item.props[shown.propIndex];
      view.nameTextView.SetText("房间" + prop.cnName);
      view.roomTextView.SetText("控制盒测得的读数");
      view.iconLoader.SetUrl(prop.name == "humidity" ? "icon:water_drop/cool" : "icon:thermostat/heat");
    } else {
      view.nameTextView.SetText(item.model);
      view.roomTextView.SetText("天气开始或结束时");
      view.iconLoader.SetUrl("icon:wb_cloudy/light");
    }
    view.OnClick(Bind(&CatalogueRoomList::OnClickIndex, index));
  }

  void OnClickIndex(int index) {
    if (index < std::ssize(_rows)) OnClickRow(_rows[index]);
  }

  static constexpr char kClimateRow[] = "ui://common/Item_温度_湿度";

  std::vector<SkillAddDeviceItem> _rows;
};

class SkillAddDeviceList : public CatalogueRoomList {
 public:
  static constexpr char kTitle[] = "选择触发条件";

 private:
  const DModelSkill& catalogue() const override { return CDataSkill::o().skillModel(); }

  void FetchCatalogue() override { CDataSkill::o().GetCanTriggerItems(); }
  const char* catalogueEvent() const override { return CDataConsts::KDataGetCanTriggerItem; }

  void OnClickRow(const SkillAddDeviceItem& row) override {
    if (row.kind != SkillAddDeviceItem::kReading)
      return Screens::Enter(screen::CModuleSkillFirst, {.item = row.item});
    const auto prop = std::shared_ptr<const DModelSkillProp>(row.item, &row.item->props[row.propIndex]);
    Screens::Enter(screen::CModuleSkillInteger, {.item = row.item, .prop = prop});
  }
};

// What a linkage can control: the room's climate heads it, and only devices have instructions to list.
class BodySensorAddDeviceSecondList : public CatalogueRoomList {
 public:
  static constexpr char kTitle[] = "选择要控制的设备";

 private:
  const DModelSkill& catalogue() const override { return CDataBodySensor::o().skillModel(); }
  bool showsClimate() const override { return true; }
  bool offersWeather() const override { return false; }

  void FetchCatalogue() override { CDataBodySensor::o().GetHumanDetectionControlItems(); }
  const char* catalogueEvent() const override { return CDataConsts::KDataGetHumanDetectionControlItems; }

  // A camera or a detector has no instructions that a linkage could give.
  void OnClickRow(const SkillAddDeviceItem& row) override {
    if (row.kind == SkillAddDeviceItem::kClimate) return;
    if (row.kind == SkillAddDeviceItem::kReading)
      return Tips::Show("房间的读数只能查看，不能由人体感应联动控制");
    const std::string id = row.item->extraInfo.device ? row.item->extraInfo.device->_id : "";
    if (id.empty()) return Tips::Show("这个设备不能由人体感应联动控制");
    Screens::Enter(screen::CModuleFirstVoiceStudyCommand, id);
  }
};

using SkillAddDeviceView = RoomPickerView<SkillAddDeviceList>;
using BodySensorAddDeviceSecondView = RoomPickerView<BodySensorAddDeviceSecondList>;

// A screen opened without an item or a property shows none, rather than read what is not there.
const DModelSkillItem& ItemOf(const SkillTriggerParam& param) {
  static const DModelSkillItem kNone;
  return param.item ? *param.item : kNone;
}

const DModelSkillProp& PropOf(const SkillTriggerParam& param) {
  static const DModelSkillProp kNone;
  return param.prop ? *param.prop : kNone;
}

// What one item can report.
class SkillFirstView : public ChoiceListView {
 protected:
  const DModelSkillItem& item() const { return ItemOf(EnterParam<SkillTriggerParam>()); }

 private:
  void InitData() override {
    SetTitle(DeviceRowName(item()).empty() ? "选择触发条件" : DeviceRowName(item()));
    SetHint(item().props.empty() ? "这个设备没有可以触发技能的状态" : "选择一种状态作为触发条件");
    std::vector<Choice> choices;
    for (const DModelSkillProp& prop : item().props)
      choices.push_back({.title = prop.cnName, .leadsOn = prop.type == "enum" || prop.type == "integer"});
    ShowChoices(std::move(choices));
  }

  void OnClickItem(int index) override {
    const SkillTriggerParam& param = EnterParam<SkillTriggerParam>();
    const DModelSkillProp& prop = item().props.at(index);
    const SkillTriggerParam next{.item = param.item,
                                 .prop = std::shared_ptr<const DModelSkillProp>(param.item, &prop)};
    if (prop.type == "enum") return Screens::Enter(screen::CModuleSkillSecond, next);
    if (prop.type == "integer") return Screens::Enter(screen::CModuleSkillInteger, next);
    if (prop.type == "none") WriteTrigger(NoneTrigger(item(), prop));
  }
};

// The values of one report.
class SkillSecondView : public ChoiceListView {
  const DModelSkillProp& prop() const { return PropOf(EnterParam<SkillTriggerParam>()); }

  void InitData() override {
    SetTitle(prop().cnName);
    SetHint(prop().enumList.empty() ? "这个状态没有可以选择的取值" : "选择触发时的取值");
    std::vector<Choice> choices;
    for (const DModelStudyInstEnum& entry : prop().enumList) choices.push_back({.title = entry.cnName});
    ShowChoices(std::move(choices));
  }

  void OnClickItem(int index) override {
    const DModelSkillItem& item = ItemOf(EnterParam<SkillTriggerParam>());
    if (item.type == "weather") CDataVoiceStudy::o().Draft().type = DModelStudy::kWeatherSkill;
    WriteTrigger(EnumTrigger(item, prop(), prop().enumList.at(index)));
  }
};

// A reading compared with a number.
class SkillIntegerView : public QELSuperScene {
  static constexpr char kNumber[] = "n32";
  static constexpr char kHint[] = "n33";
  static constexpr char kClear[] = "n35";
  static constexpr char kConfirm[] = "n36";
  static constexpr char kComparison[] = "cbxFrequency";

  const DModelSkillProp& prop() const { return PropOf(EnterParam<SkillTriggerParam>()); }

  void InitView() override {
    _comparison.SetItems({"高于", "等于", "低于"}, {">", "=", "<"});
    _comparison.SetSelectedIndex(0);
    OnClick("back_btn", Screens::Pop);
    OnClick(kClear, Bind([this] { _number.SetText("0"); }));
    OnClick(kConfirm, Bind(&SkillIntegerView::OnConfirm));
  }

  // A condition edited again starts from its own number; a new one from the catalogue's.
  int StartNumber() const {
    const std::vector<StudyItemPtr>& triggers = CDataVoiceStudy::o().Draft().triggerItems;
    if (!triggers.empty() && Screens::IsOpen(screen::CModuleSkillDetail)) {
      const DModelStudyProp edited = triggers.front()->firstProp();
      if (edited.nameDesc == prop().cnName) {
        if (auto number = ParseWholeNumber(json::AsText(edited.value).value_or(""))) return *number;
      }
    }
    return static_cast<int>(std::nearbyint(prop().value));
  }

  void InitData() override {
    SetText("topbar_title", prop().cnName);
    SetText(kHint, NumberHint(prop()));
    _number.SetText(std::to_string(StartNumber()));
  }

  void OnConfirm() {
    if (!EnterParam<SkillTriggerParam>().item) return Screens::Pop();
    const std::string typed = _number.text();
    if (text::Trim(typed).empty()) return Tips::Show("请输入数值");
    const std::optional<int> number = ParseWholeNumber(typed);
    if (!number) return Tips::Show("请输入正确的数字");
    if (const std::string fault = CheckNumber(prop(), *number); !fault.empty()) return Tips::Show(fault);
    WriteTrigger(
        NumberTrigger(ItemOf(EnterParam<SkillTriggerParam>()), prop(), _comparison.value(), *number));
  }

  ui::Input& _number = Child<ui::Input>(kNumber);
  ui::DropDown& _comparison = Child<ui::DropDown>(kComparison);
};

}  // namespace

void BindSkillTriggerPickers() {
  BindScreen<SkillAddDeviceView>(screen::CModuleSkillAddDevice);
  BindScreen<BodySensorAddDeviceSecondView>(screen::CModuleBodySensorAddDeviceSecond);
  BindScreen<SkillFirstView>(screen::CModuleSkillFirst);
  BindScreen<SkillSecondView>(screen::CModuleSkillSecond);
  BindScreen<SkillIntegerView>(screen::CModuleSkillInteger, {"Skill-Center", "湿度温度详情"});
}

}  // namespace domovane
