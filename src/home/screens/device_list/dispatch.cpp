/*
 * Finds the screen for a device row by walking constant tables of routes. The row's level picks
 * the table, and Follow() tries its entries from top to bottom, descending into nested tables. The
 * order of entries is therefore part of the rules: a broad test placed above a narrower one hides
 * it. ScreenOfDevice() adds the parameter that the screen expects, and OpenDeviceScreen() enters
 * it, after a notice if the route carries one. OpensDeviceScreen() runs the same search without
 * entering anything.
 */
#include "home/screens/device_list/dispatch.h"

#include <algorithm>
#include <span>

#include "framework/config/application_config.h"
#include "framework/dialogs/dialogs.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/data_control.h"
#include "home/model/rules/device_controller.h"
#include "navigation/adding.h"
#include "navigation/lock.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "navigation/speakers.h"

namespace domovane {
namespace {

using Device = DModelMainDeviceInfo;
using namespace screen;

// One of the record's kind tests, or a function where the record alone cannot tell.
class Test {
 public:
  // Both constructors are implicit so that the tables can name a member test or a function
  // directly.
  constexpr Test(KindTest kind) : _kind(kind) {}
  constexpr Test(bool (*function)(Device&)) : _function(function) {}

  // Each constructor sets one of the two pointers, so a null _kind means that _function is there
  // to be called.
  bool operator()(Device& device) const { return _kind ? (device.*_kind)() : _function(device); }

 private:
  KindTest _kind = nullptr;
  bool (*_function)(Device&) = nullptr;
};

// The first route whose test holds decides. It names a screen, or nothing, or further routes; when none of
// those holds, the search goes on below it.
struct Route {
  // A route without a target still ends the search when its test holds. It serves to keep a device
  // away from the routes below.
  constexpr Route(Test test) : test(test) {}
  // Only the address of the id is kept, so the id must outlive the route.
  constexpr Route(Test test, const AnyScreenId& id, std::string_view notice = {})
      : test(test), id(&id), notice(notice) {}
  template <std::size_t N>
  constexpr Route(Test test, const Route (&routes)[N]) : test(test), choice(routes), choices(N) {}

  Test test;
  // Null both for a route that leads nowhere and for one with further routes; choice tells them
  // apart.
  const AnyScreenId* id = nullptr;
  std::string_view notice;
  const Route* choice = nullptr;
  std::size_t choices = 0;
};

bool Any(Device&) {
  return true;
}

// Asked anew on each search, so the constant tables still follow the configuration.
bool InReview(Device&) {
  return CApplicationConfig::o().IS_APPSTORE_REWVIEW;
}

bool InOwnRackEdition(Device&) {
  return CApplicationConfig::o().edition().ownRackPanel;
}

bool IsSetUp(Device& device) {
  return device.GetController().IsInit();
}

bool IsV2Panel(Device& device) {
  return device.e_model == "switchPanel_v2";
}

// The light panel needs a switch panel that is set up, and for a slave light its master.
bool IsWiredLight(Device& device) {
  const CDataMainData& cache = CDataMainData::o();
  const DevicePtr parent = cache.GetDeviceByID(device.parentDeviceId);
  // Either the device's own flag or the cached parent's is enough. When both fail, kLights falls
  // through to CModuleCustomControl.
  if (!device.parentIsInit && !(parent && parent->isInit)) return false;
  if (!device.IsLight_slave()) return device.IsLight();
  // The "master" property holds a device id. A master that the cache lacks, or that is no light,
  // fails the test.
  const DevicePtr master = cache.GetDeviceByID(device.GetProperty("master"));
  return master && master->IsLight();
}

// The closing Any makes this table answer for every device, so a search that enters it never
// returns to the table above.
constexpr Route kLights[] = {
    {&Device::isLightIR, CModuleLightIR},
    {&Device::isHaLight, CModuleCustomControl},
    {IsWiredLight, CModuleLight},
    {Any, CModuleCustomControl},
};

constexpr Route kFans[] = {
    {&Device::isFan_yongqi, CModuleFanWifi},
    {InReview, CModuleFanner_Review},
    {Any, CModuleFanner},
};

constexpr Route kWaterHeaters[] = {
    {&Device::isWaterHeater_ydls, CModuleWaterHeater_ylds},
    {Any, CModuleHeater},
};

// In the edition with its own rack panel, only the first three kinds keep their screens; every
// other rack stops at the fourth route.
constexpr Route kDryingRacks[] = {
    {&Device::isHanger_Hlt, CModuleHanderHLT},
    {&Device::isHanger_Duya, CModuleHanderDuya},
    {&Device::isHanger_Falcaro, CModuleHanderDuya},
    {InOwnRackEdition, CModuleMorvelaHanger},
    {&Device::isHanger_Ypr, CModuleHanger_ypr},
    {&Device::isHanger_dd, CModuleHanger_dd},
    {&Device::isHanger_Aoke, CModuleHanger_aoke},
    {&Device::IsHangerMingmeng, CModuleHangerMingmeng},
    {Any, CModuleHander},
};

constexpr Route kSpeakers[] = {
    {&Device::IsSoundBoxBaidu, CModuleSoundboxBaidu},
    {Any, CModuleSoundbox},
};

constexpr Route kSwitchPanels[] = {
    {IsV2Panel, CModuleControlLightV2View},
    {Any, CModuleControlLightView},
};

// A lock that is not set up still leads to a screen, but the user has to see the notice first.
constexpr Route kLocks[] = {
    {IsSetUp, CModuleSmartLockView},
    {Any, CModuleDeviceInfoView, "设备未配置，部分功能无法实现，请联系设备管理平台，申请授权。"},
};

// These two runs are the same for a room's devices and for a bridge's.
constexpr Route kAppliances[] = {
    {&Device::IsGatewayZhonghong, CModuleZhongHongInfoView},
    {&Device::IsAir, CModuleAirCondition},
    {&Device::IsTV, CModuleTelevision},
    {&Device::IsCurtain, CModuleCurtains},
    {&Device::IsFireplace, CModuleFireplace},
    {&Device::IsTheatreCurtain, CModuleTheatreCurtain},
    {&Device::IsSweeperRobot, CModuleSweeperRobot},
    {&Device::IsProjector, CModuleProjector},
    {&Device::IsFan, kFans},
    {&Device::IsCamera, CModuleSLRCamera},
    {&Device::IsHeater, kWaterHeaters},
    {&Device::IsAircleaner, CModuleAirCleaner},
    {&Device::IsBox, CModuleBox},
    {&Device::IsDVD, CModuleDVD},
    {&Device::IsPowerAmplifier, CModulePowerAmplifier},
    {&Device::IsSetTopBox, CModuleSetTopBox},
};

// Has no closing Any, like kAppliances: a device that matches nothing here goes back to the table
// that led here.
constexpr Route kFittings[] = {
    {&Device::IsLockYeeuu, kLocks},
    {&Device::IsTH, CModuleThHaView},
    {&Device::IsColorLight, CModuleColorLightView},
    {&Device::IsWindowOpener, CModuleWindowOpenerView},
    {&Device::IsLockqvm, CModuleSmartLockqvmView},
    {&Device::IsCube, CModuleCubeView},
    {&Device::IsBed_ravendo, CModuleBed},
};

// The last route catches whatever is left, so every first-level device finds a route.
// IsOtherDector has no target and must stay above that last route, or such a device would get
// CModuleDeviceInfoView.
constexpr Route kFirstLevel[] = {
    {&Device::IsWifi485, CModuleWifi485InfoView},
    {&Device::IsWifisp, CModuleVoviveInfoView},
    {&Device::isSwitchPanel_corvane, CModuleSwitchPanel_corvane},
    {&Device::isSceneSelector_corvane, CModuleSceneSelecor_corvane},
    {&Device::isSceneSelector_corvane4, CModuleSceneSelector_corvane4},
    {&Device::isSceneSelector_corvane6, CModuleSceneSelector_corvane6},
    {Any, kAppliances},
    {&Device::isBathHeater_demo, CModuleBathHeater_demo},
    {&Device::IsLightOrCustom, kLights},
    {&Device::IsSoundBox, kSpeakers},
    {&Device::IsDoor, CModuleDoor},
    {&Device::IsCustomSP, CModuleCustomSP},
    {&Device::IsControl, kSwitchPanels},
    {&Device::IsStoveMars, CModuleStoveMars},
    {&Device::IsBathHeaterSorvik, CModuleYuba},
    {&Device::IsBathHeaterIR, CModuleYuba},
    {&Device::IsBathHeaterNuvrel, CModuleYuba},
    {&Device::IsBathHeaterS8, CModuleYubas8},
    {&Device::IsBathHeaterCorvane, CModuleYubaCorvane},
    {&Device::isBathHeater_scene, CModuleBathHeater_scene},
    {&Device::isBathHeater_zhouju, CModuleBathHeater_zhouju},
    {&Device::isBathHeater_mige, CModuleBathHeater_mige},
    {&Device::isBathHeater_feidiao, CModuleBathHeater_feidiao},
    {&Device::isBathHeater_mcl, CModuleBathHeater_mcl},
    {&Device::isBathHeater_mcl2, CModuleBathHeater_mcl2},
    {&Device::isBathHeater_pinge2, CModuleBathHeater_pinge2},
    {&Device::isBathHeater_pinge, CModuleBathHeater_pinge},
    {&Device::isBathHeater_yulin, CModuleBathHeater_yulin},
    {&Device::isBathHeater_corvaneQS080, CModuleBathHeater_corvaneQS080},
    {&Device::isBathHeater_corvaneQS097, CModuleBathHeater_corvaneQS097},
    {&Device::isBathHeater_outaman, CModuleBathHeater_outaman},
    {&Device::isTemperatureBox_meijia, CModuleTemperatureBox_meijia},
    {&Device::IsBathHeaterCorvane080, CModuleYubaCorvane8},
    {&Device::IsCoolMasterZH, CModuleCoolMasterZH},
    {&Device::IsCoolMasterKL, CModuleCoolMasterKL},
    {&Device::IsColorLightQel, CModuleColorLightQel},
    {&Device::IsBathHeaterHuadi, CModuleYubaHuaDi},
    {&Device::IsHander, kDryingRacks},
    {&Device::IsSceneSelector, CModuleControlLightVHAView},
    {&Device::IsPlug, CModulePlugHaView},
    {Any, kFittings},
    {&Device::IsRobot, CModuleRobot},
    {&Device::IsOtherDector},
    {&Device::IsTowelRackRemu, CModuleTowelRackRemu},
    {Any, CModuleDeviceInfoView},
};

// Lights are tried before the appliances here, but after them at the first level. With no
// catch-all at the end, a device that nothing matches leads nowhere.
constexpr Route kSecondLevel[] = {
    {&Device::IsLightOrCustom, kLights}, {Any, kAppliances},
    {&Device::IsDoor, CModuleDoor},      {&Device::IsCustomSP, CModuleCustomSP},
    {&Device::IsHander, kDryingRacks},   {Any, kFittings},
};

// Any other kind of device at this level leads nowhere.
constexpr Route kThirdLevel[] = {
    {&Device::IsAir, CModuleAirCondition},
    {&Device::IsSetTopBox, CModuleSetTopBox},
    {&Device::IsBox, CModuleBox},
};

// A level that is neither two nor three is treated as the first.
std::span<const Route> RoutesOfLevel(int level) {
  if (level == DModelMainDeviceItem::TWO_LEVEL_DEVICE) return kSecondLevel;
  if (level == DModelMainDeviceItem::THREE_LEVEL_DEVICE) return kThirdLevel;
  return kFirstLevel;
}

// Null when no route holds. The route returned never has further routes, but its id may be null.
// For a first-level device that passes only IsTV, the search enters kAppliances through Any, fails
// IsGatewayZhonghong and IsAir, and returns the route to CModuleTelevision.
const Route* Follow(std::span<const Route> routes, Device& device) {
  for (const Route& route : routes) {
    if (!route.test(device)) continue;
    if (!route.choice) return &route;
    // A nested table without a match does not end the search; the loop goes on with the next
    // route.
    if (const Route* chosen = Follow({route.choice, route.choices}, device)) return chosen;
  }
  return nullptr;
}

// Runs no test, so it needs no device and also reaches routes that the current configuration would
// pass over.
void CollectIds(std::span<const Route> routes, std::vector<const AnyScreenId*>& ids) {
  for (const Route& route : routes) {
    if (route.choice) CollectIds({route.choice, route.choices}, ids);
    // Ids are compared by address. CModuleYuba, the target of three routes, is listed once.
    if (route.id && std::ranges::find(ids, route.id) == ids.end()) ids.push_back(route.id);
  }
}

// A panel works on a copy of the record; the other screens take the record itself.
Param ParamOf(const AnyScreenId& id, const DevicePtr& device) {
  // The type of the id's default parameter tells which kind the screen takes.
  if (id.defaultParam().type() != typeid(PanelParam)) return device;
  PanelParam param = CDataControl::o().ParamFor(*device);
  // These two screens also receive the device's sub-devices; the comparison is again by address.
  if (&id == &CModuleLight || &id == &CModuleCustomControl) param.lightControl = device->subDevices;
  return param;
}

}  // namespace

DeviceScreen ScreenOfDevice(const DModelMainDeviceItem& row) {
  // The tests take a reference, so a row without a device has to be turned away before the search.
  const Route* route = row.deviceInfo ? Follow(RoutesOfLevel(row.level), *row.deviceInfo) : nullptr;
  if (!route || !route->id) return {};
  return {route->id, ParamOf(*route->id, row.deviceInfo), route->notice};
}

// Rows ask this each time they are drawn, so it stops short of building the parameter.
bool OpensDeviceScreen(const DModelMainDeviceItem& row) {
  const Route* route = row.deviceInfo ? Follow(RoutesOfLevel(row.level), *row.deviceInfo) : nullptr;
  return route && route->id && Screens::IsBound(*route->id);
}

// The tables share many routes, so the one list is passed through all three levels to keep each id
// single.
std::vector<const AnyScreenId*> DeviceScreenIds() {
  std::vector<const AnyScreenId*> ids;
  for (const int level :
       {int(DModelMainDeviceItem::LEVEL_DEVICE), int(DModelMainDeviceItem::TWO_LEVEL_DEVICE),
        int(DModelMainDeviceItem::THREE_LEVEL_DEVICE)})
    CollectIds(RoutesOfLevel(level), ids);
  return ids;
}

void OpenDeviceScreen(const DModelMainDeviceItem& row) {
  const DeviceScreen target = ScreenOfDevice(row);
  if (!target.id) return;
  // Captures the target by value, because the dialog may call this after the function has
  // returned.
  const auto enter = [target] { Screens::EnterAny(*target.id, target.param); };
  if (target.notice.empty()) return enter();
  ConfirmDialog::PopWithMessage(target.notice, Unowned(enter));
}

}  // namespace domovane
