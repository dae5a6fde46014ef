// Every kind of controller, each a row that states how it differs from another, and the choice among them.

#include "home/model/rules/controller_rules.h"

#include "framework/dialogs/tips.h"
#include "home/model/rules/device_controller.h"
#include "home/model/rules/parents.h"
#include "home/model/rules/repairs.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"

namespace domovane {
namespace {

using Rules = ControllerRules;

std::string KindIcon(IModelDevice& record) {
  const DevicePtr device = record.As<DModelMainDeviceInfo>();
  return DeviceManager::GetDeviceImgByType(device ? device->e_type : "");
}

std::string PanelIcon(IModelDevice& record) {
  const DModelMainDeviceInfo& panel = AsDevice(record);
  if (panel.IsControl_zpk()) return DeviceManager::IconUrl("设备类型_开关3_zpk");
  return DeviceManager::GetDeviceImgByType(panel.e_type, panel.GetPropertyInt("lightCount"));
}

// The light as one key among those of its panel.
std::string KeyIcon(IModelDevice& record) {
  const DModelMainDeviceInfo& light = AsDevice(record);
  if (light.IsLight_slave()) return DeviceManager::GetDeviceImgByType("light_slave");
  if (light.IsCustomControl()) return KindIcon(record);

  // The count of keys comes from the panel and not from the light, and is 0 when no panel is
  // found. The type and the key's place make one name: an e_type of "light" with a theIndex of 2
  // asks for "light2".
  const ModelDevicePtr panel = parents::NamedDevice(record);
  return DeviceManager::GetDeviceImgByType(light.e_type + std::to_string(light.GetPropertyInt("theIndex", 1)),
                                           panel ? AsDevice(*panel).GetPropertyInt("lightCount") : 0);
}

// Only speakers and V2 units can learn infrared codes, but some kinds have no other source of them.
bool LearnsInfrared(IModelDevice& record) {
  const DModelMainDeviceInfo& device = AsDevice(record);
  const CDataDev& context = CDataDev::o();
  const ModelDevicePtr unit = parents::RoomUnit(record);
  // Three things allow learning: the context's record is a "soundBox", the context was entered for
  // a device below a speaker, or the room's unit is V2. The first two are set by
  // CDataDev::OnEnter() and undone by OnExit(), so the answer for one device can change with the
  // page that is open.
  const bool canLearn = (context.soundboxInfo() && context.soundboxInfo()->e_type == "soundBox") ||
                        !context.isSoundboxSub || (unit && unit->As<DModelTerminal>()->isV2());
  // The exception for "aircondition_irkukong" bars the first way alone; curtains, theatre curtains
  // and fireplaces pass whatever canLearn says.
  return (canLearn && device.e_model != "aircondition_irkukong") || device.IsCurtain() ||
         device.IsTheatreCurtain() || device.IsFireplace();
}

// The row is taken by value, so the base keeps its columns and the copy alone is changed. A column
// that `change` leaves alone follows the base, so an edit to kPlatform also reaches kSpeaker and
// kZigbee and the rows derived from those.
constexpr Rules Derive(
    const char* name, Rules rules, void (*change)(Rules&) = [](Rules&) {}) {
  rules.name = name;
  change(rules);
  return rules;
}

constexpr void WithOpenButton(Rules& r) {
  r.hasOpenButton = true;
}

constexpr void WithoutOpenButton(Rules& r) {
  r.hasOpenButton = false;
}

// parentIsOptional has to be cleared because a row derived from kPlatform arrives with it set.
// Left set, NeedParentController() would skip the hub for a device with an empty parentDeviceId.
constexpr void UnderFloorHub(Rules& r) {
  r.parent = parents::FloorHub;
  r.parentIsOptional = false;
  r.noParent = kNeedsCenterBox;
}

// icon, addParent and reset have no default and are called without a null test, so this row has to
// fill them for those derived from it. parent stays null, so a row that adds none is judged by its
// own record alone.
constexpr Rules kBase = {
    .name = "DeviceControllerBase",
    .icon = KindIcon,
    .addParent = repairs::BindMissingHardware,
    .reset = [](IModelDevice&) { Tips::Show("跳转故障分析"); },
};

// Hubs and units.

constexpr Rules kCenterBox = Derive("DeviceControllerCenterBox", kBase, [](Rules& r) {
  r.notOnline = r.notInit = kCenterBoxOffline;
  r.addParent = [](IModelDevice&) { Tips::Show("添加父设备"); };
  r.reset = repairs::ShowWifiHelp;
  r.resetNetwork = repairs::ReconnectHub;
});
constexpr Rules kCenterBoxV2 = Derive("DeviceControllerCenterBoxV2", kCenterBox,
                                      [](Rules& r) { r.notOnline = r.notInit = kTerminalOffline; });
constexpr Rules kTerminal = Derive("DeviceControllerTerminal", kBase, [](Rules& r) {
  r.parent = parents::HubOfUnit;
  r.notOnline = r.notInit = kTerminalOffline;
  r.noParent = kNeedsCenterBox;
  r.addParent = repairs::BindHub;
  r.reset = repairs::ShowUnitHelp;
  r.resetNetwork = repairs::ReconnectUnit;
});

// Appliances driven by infrared or radio codes.

constexpr Rules kInfrared = Derive("DeviceControllerIRBase", kBase, [](Rules& r) {
  r.parent = parents::InfraredCarrier;
  // With this flag the record's isOnline and isInit are not read, so the check rests on the
  // carrier and what is above it. The null noParent below lets GetNoParentMessage() name the hub
  // or the unit, since either can be the missing one.
  r.flags = Rules::Flags::AlwaysSet;
  r.noParent = nullptr;
  r.needsStudy = LearnsInfrared;
});
constexpr Rules kCamera = Derive("DeviceControllerIRSlr", kInfrared, WithoutOpenButton);
constexpr Rules kRadio = Derive("DeviceControllerSPBase", kInfrared, [](Rules& r) {
  r.parent = parents::RadioCarrier;
  // CheckCanControl() returns at once on this flag and does not look at the carrier. The parent
  // column still matters to GetParentController(), and through it to SoundBoxAbove().
  r.alwaysControllable = true;
  r.needsStudy = [](IModelDevice&) { return true; };
});
constexpr Rules kRadioHanger = Derive("DeviceController_hanger_sp", kRadio, WithoutOpenButton);

// Switch panels, and the lights that are their keys.

constexpr Rules kPanel = Derive("DeviceController_switchPanel", kBase, [](Rules& r) {
  r.hasOpenButton = false;
  r.hasSwitchPanelSettings = true;
  r.icon = PanelIcon;
  r.addParent = repairs::BindHub;
  r.reset = repairs::ShowRadioHelp;
  r.resetNetwork = repairs::RegisterPanelAgain;
});
constexpr Rules kPanelLumbra = Derive("DeviceController_switchPanel_lumbra", kPanel, [](Rules& r) {
  r.parent = parents::RoomUnit;
  r.noParent = kNeedsTerminal;
  // kPanel binds a hub, but here a unit can be missing as well, so the flow that tries both comes
  // back.
  r.addParent = repairs::BindMissingHardware;
});
constexpr Rules kPanelSorvik = Derive("DeviceController_switchPanel_sorvik", kPanel, UnderFloorHub);
constexpr Rules kPanelV2 = Derive("DeviceController_switchPanel_v2", kPanelSorvik,
                                  [](Rules& r) { r.resetNetwork = repairs::RejoinZigbee; });

constexpr Rules kLight = Derive("DeviceController_light", kBase, [](Rules& r) {
  r.parent = parents::NamedDevice;
  r.flags = Rules::Flags::InitOfParent;
  r.noParent = "没有找到开关面板";
  r.icon = KeyIcon;
});
constexpr Rules kLightLumbra = Derive("DeviceController_light_lumbra", kLight);
constexpr Rules kLightSorvik = Derive("DeviceController_light_sorvik", kLight);
constexpr Rules kLightV2 = Derive("DeviceController_light_v2", kLight, [](Rules& r) { r.icon = KindIcon; });
constexpr Rules kLightHa = Derive("DeviceController_light_ha", kLightV2);

// Devices with Wi-Fi of their own, and whatever else matches no other row.

constexpr Rules kPlatform = Derive("DeviceControllerPlatformCommon", kBase, [](Rules& r) {
  r.parent = parents::NamedDevice;
  // A device with an empty parentDeviceId is judged by its own record; one that names a parent
  // needs that parent to be found and controllable first. As the fallback of
  // GetDeviceController(), this also holds for models that kChoices does not list.
  r.parentIsOptional = true;
  r.hasOpenButton = false;
  r.addParent = repairs::BindHub;
  r.reset = repairs::ShowWifiHelp;
  r.resetNetwork = repairs::ReconnectPlatformDevice;
});
constexpr Rules kWifi485 = Derive("DeviceController_wifi485dev", kPlatform, WithOpenButton);
constexpr Rules kBathHeater = Derive("DeviceController_bathHeater_nuvrel", kPlatform, WithOpenButton);
constexpr Rules kCentralAir = Derive("DeviceController_aircondition_zhonghong", kPlatform, [](Rules& r) {
  r.hasOpenButton = true;
  r.icon = [](IModelDevice&) { return DeviceManager::GetDeviceImgByType("aircondition_zhonghong"); };
});
constexpr Rules kSpeaker = Derive("DeviceControllerSoundBox", kPlatform,
                                  [](Rules& r) { r.resetNetwork = repairs::ReconnectSpeaker; });
constexpr Rules kSpeakerBaidu = Derive("DeviceControllerSoundBoxBaidu", kSpeaker, [](Rules& r) {
  r.icon = [](IModelDevice&) { return DeviceManager::IconUrl("设备类型-百度音箱"); };
});
constexpr Rules kSpeakerVesk = Derive("DeviceControllerSoundBoxVesk", kSpeaker, [](Rules& r) {
  r.icon = [](IModelDevice&) { return DeviceManager::IconUrl("设备类型_乐珀珀_添加"); };
});
// It derives from kBase and not from kPlatform, so it has no parent to check and no resetNetwork:
// ResetNetwork() then merely logs.
constexpr Rules kLock = Derive("DeviceControllerSmartLock_Yeeuu", kBase, [](Rules& r) {
  r.hasOpenButton = false;
  r.notOnline = "门锁不在线";
  r.notInit = "未配置";
});

// Zigbee devices.

constexpr Rules kZigbee = Derive("DeviceControllerHA", kPlatform, [](Rules& r) {
  UnderFloorHub(r);
  r.reset = repairs::ShowRadioHelp;
  r.resetNetwork = repairs::RejoinZigbee;
});
constexpr Rules kCube = Derive("DeviceController_cube", kZigbee);
constexpr Rules kColorLight = Derive("DeviceControllerColorLight", kZigbee, WithOpenButton);
constexpr Rules kDuctedAir = Derive("DeviceController_aircondition_ducted", kZigbee, WithOpenButton);
constexpr Rules kSceneSelector =
    Derive("DeviceControllerSecenSelector", kZigbee, [](Rules& r) { r.hasSwitchPanelSettings = true; });
constexpr Rules kPlug = Derive("DeviceControllerPlug", kSceneSelector, WithOpenButton);

// The choice, by model. The first row that fits decides.

using Device = DModelMainDeviceInfo;

bool Is(const Device& device, std::string_view model) {
  return device.e_model == model;
}

bool EndsWith(const Device& device, std::string_view suffix) {
  return device.e_model.ends_with(suffix);
}

// A mark counts only where a kind can stand before it.
bool HasMark(const Device& device, std::string_view mark) {
  const std::size_t at = device.e_model.find(mark);
  // npos is larger than 2, so it needs its own test. "tv_ir1" has "_ir" at 2 and fits; "_ir1" has
  // it at 0 and does not. Anything may follow the mark, and just its first place in the model
  // counts.
  return at != std::string::npos && at >= 2;
}

struct Choice {
  bool (*fits)(const Device&, std::string_view);
  std::string_view text;
  const Rules& rules;
};

// Exact names stand before the looser tests that would also take them. "slr_irkukong" has "_ir" at
// 3 and would otherwise become kInfrared, with an open button; "plug_ha" ends in "_ha" and would
// become a plain kZigbee. A new model with "_ir" or "_sp" from its third character on needs its
// row above those marks if it is to have rules of its own.
constexpr Choice kChoices[] = {
    {Is, "slr_irkukong", kCamera},
    {HasMark, "_ir", kInfrared},
    {Is, "hanger_sp", kRadioHanger},
    {HasMark, "_sp", kRadio},
    {Is, "light_sorvik", kLightSorvik},
    {Is, "light_lumbra", kLightLumbra},
    {Is, "light_v2", kLightV2},
    {Is, "light_ha", kLightHa},
    {Is, "switchPanel_sorvik", kPanelSorvik},
    {Is, "switchPanel_lumbra", kPanelLumbra},
    {Is, "switchPanel_v2", kPanelV2},
    {Is, "switchPanel_ha", kPanelV2},
    {Is, "aircondition_zhonghong", kCentralAir},
    {Is, "wifi485dev", kWifi485},
    {Is, "plug_ha", kPlug},
    {Is, "sceneSelector_ha", kSceneSelector},
    {Is, "soundBox_baidu", kSpeakerBaidu},
    {Is, "soundBox_v1", kSpeaker},
    {Is, "soundBox_vesk", kSpeakerVesk},
    {EndsWith, "_ha", kZigbee},
    {EndsWith, "_ha_dabrine", kZigbee},
    {Is, "lock_yeeuu", kLock},
    {Is, "colorLight_honyar", kColorLight},
    {Is, "aircondition_ducted", kDuctedAir},
    {Is, "cube_ha_lvmi", kCube},
};

}  // namespace

DeviceControllerBase DeviceControllerManager::GetDeviceController(DModelMainDeviceInfo& device) {
  for (const Choice& choice : kChoices) {
    if (choice.fits(device, choice.text)) return {device, choice.rules};
  }
  // The bath heater is known by a test of the record and not by a model in the table, so it is
  // asked once no row has fitted.
  return {device, device.IsBathHeaterNuvrel() ? kBathHeater : kPlatform};
}

DeviceControllerBase DeviceControllerManager::GetCenterBoxController(DModelCenterbox& hub) {
  return {hub, hub.isV2() ? kCenterBoxV2 : kCenterBox};
}

DeviceControllerBase DeviceControllerManager::GetTerminalController(DModelTerminal& unit) {
  return {unit, kTerminal};
}

}  // namespace domovane
