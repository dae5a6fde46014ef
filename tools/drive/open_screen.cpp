/*
 * Turns a bare screen id into a navigation, choosing between a tab of the home view and entering
 * the screen with a parameter. The type of the id's default parameter mostly decides which helper
 * builds that parameter, though a few ids are matched directly. Records are read from the shared
 * main data on each call, so the result depends on the homes loaded at that moment.
 */
#include "tools/drive/open_screen.h"

#include "home/model/cache/main_data.h"
#include "home/model/control/data_control.h"
#include "home/model/study/instruction.h"
#include "home/screens/device_list/dispatch.h"
#include "home/screens/main/tabs.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "navigation/voice.h"
#include "tools/drive/driver.h"

namespace domovane {
namespace {

using Device = DModelMainDeviceInfo;

// The kind of device for screens that no row of the home list leads to. Any device does for the rest.
struct Fit {
  // A reference, because ids are told apart by address here, not by name.
  const AnyScreenId& id;
  KindTest kind;
};

constexpr Fit kFits[] = {
    {screen::CModuleControlLightInfoView, &Device::IsControl},
    {screen::CModuleControlLightAddView, &Device::IsControl},
    {screen::CModuleSubDeviceView, &Device::IsControl},
    {screen::CModuleVoviveStudyView, &Device::IsHander},
    {screen::CModuleMorvelaHanger, &Device::IsHander},
    {screen::CModuleFanner_Review, &Device::IsFan},
    {screen::CModuleDectorSetting, &Device::IsOtherDector},
    {screen::CModulePlatformDevice, &Device::IsWifisp},
    {screen::CModulePlatform485, &Device::IsWifi485},
};

// The current house's come first.
std::vector<RoomPtr> AllRooms() {
  HouseList houses = CDataMainData::o().homeInfos();
  // Stable, so the other houses keep their order behind the current one.
  std::ranges::stable_partition(houses,
                                [](auto& house) { return house == CDataMainData::o().currentHome(); });
  std::vector<RoomPtr> rooms;
  for (const HousePtr& house : houses) std::ranges::copy(house->GetGrids(), std::back_inserter(rooms));
  return rooms;
}

// A device whose row opens this very screen wins at once, even if a fallback was found earlier.
// The fallback is the first device that passes the id's test in kFits, or simply the first device
// when the id has no row there. For CModuleFanner_Review, with a light before a fan and neither
// row leading there, the fan is taken.
Param DeviceParam(const AnyScreenId& id) {
  const auto fit = std::ranges::find(kFits, &id, [](const Fit& row) { return &row.id; });
  DevicePtr fallback;
  for (const RoomPtr& room : AllRooms()) {
    for (const DModelMainDeviceItem& row : room->getDevices()) {
      if (DeviceScreen target = ScreenOfDevice(row); target.id == &id) return target.param;
      if (!fallback && (fit == std::end(kFits) || (*row.deviceInfo.*fit->kind)())) fallback = row.deviceInfo;
    }
  }
  if (!fallback) return id.defaultParam();
  // A screen that expects a DevicePtr gets the device itself; otherwise ParamFor builds the
  // parameter from it.
  return id.defaultParam().type() == typeid(DevicePtr) ? Param(fallback)
                                                       : CDataControl::o().ParamFor(*fallback);
}

// The instruction pickers open on the demo home's air conditioner; one instruction suits all three.
constexpr char kInstructedDevice[] = "living-ac";

InstructionParam WindInstruction() {
  const DModelStudyInst wind{.name = "wind",
                             .cnName = "风速",
                             .min = 1,
                             .max = 3,
                             .minStr = "最小",
                             .maxStr = "最大",
                             .enumList = {{{"小风", 1}, {"中风", 2}, {"大风", 3}}}};
  return {kInstructedDevice, std::make_shared<DModelStudyInst>(wind)};
}

// A switch panel's first key, as its binding page names it.
SwitchNameParam FirstSwitchKey() {
  for (const RoomPtr& room : AllRooms()) {
    for (const DModelMainDeviceItem& row : room->getDevices()) {
      if (row.deviceInfo->IsControl()) return {.switchId = row.deviceInfo->_id, .index = 1, .name = "按键1"};
    }
  }
  // With no switch panel in any room, the screen gets an empty parameter.
  return {};
}

// The unit that the reset and offline pages of a second-generation unit set up again.
std::string FirstUnit() {
  for (const RoomPtr& room : AllRooms()) {
    if (room->terminal) return room->terminal->_id;
  }
  return {};
}

// Ids are tested as well as types because a type can be ambiguous: two screens here take a plain
// string, one a unit's id and the other a device's.
Param FittingParam(const AnyScreenId& id) {
  const Param empty = id.defaultParam();
  if (&id == &screen::CModuleEditSwitchNameView) return FirstSwitchKey();
  if (&id == &screen::CModuleTerminalSVResetView) return FirstUnit();
  if (empty.type() == typeid(DevicePtr) || empty.type() == typeid(PanelParam)) return DeviceParam(id);
  if (empty.type() == typeid(RoomPtr)) return At(AllRooms(), 0);
  if (empty.type() == typeid(InstructionParam)) return WindInstruction();
  if (&id == &screen::CModuleFirstVoiceStudyCommand) return std::string(kInstructedDevice);
  return empty;
}

}  // namespace

void OpenScreen(const AnyScreenId& id) {
  if (!Screens::IsBound(id)) throw DriverError("no screen is bound to " + std::string(id.name));
  MainSceneHomeView* home = MainSceneHomeView::Current();
  // ShowTab both tests and acts, and is skipped for the main screen itself. When it succeeds,
  // popping to the main screen uncovers the tab.
  if (home && (&id == &screen::CModuleMainIndex || home->ShowTab(id))) {
    Screens::PopTo(screen::CModuleMainIndex);
  } else {
    Screens::EnterAny(id, FittingParam(id));
  }
}

}  // namespace domovane
