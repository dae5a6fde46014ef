// A journey's ways through the home screen.
#include <fmt/format.h>

#include "home/model/cache/main_data.h"
#include "navigation/adding.h"
#include "navigation/automation.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

// Turns a missing record into a DriverError that names the id, so that callers can use the
// returned pointer without a null check.
template <class Record>
std::shared_ptr<Record> Known(std::shared_ptr<Record> record, const std::string& id) {
  if (!record) throw DriverError("the user's homes have no " + id);
  return record;
}

}  // namespace

DevicePtr Journey::Cached(const std::string& id) {
  return CDataMainData::o().GetDeviceByID(id);
}

// Rows are addressed by index, such as list_house/3. The loop drags back towards the start until
// row 3 or row 0 is in view, so that ScrollUntil, which only goes onwards, does not begin past its
// row. It stops after 60 drags.
void Journey::TapRow(std::string_view list, int index) {
  const std::string row = fmt::format("{}/{}", list, index);
  const std::string first = fmt::format("{}/0", list);
  Until(list);
  // The rows of a recycling list exist only while they are in view.
  for (int drags = 0; drags < 60 && !Find(row) && !Find(first); ++drags) {
    const ui::Rect view = Find(list)->visible;
    // A list more than 2.5 times as wide as it is high is dragged sideways: one of 300 by 100
    // moves 135 across, one of 300 by 200 moves 90 down.
    const bool sideways = view.width > 2.5 * view.height;
    Drag(list, sideways ? 0.45 * view.width : 0, sideways ? 0 : 0.45 * view.height);
  }
  ScrollUntil(list, row);
  Tap(row);
}

void Journey::GoHome() {
  // At most 20 steps back, so that a screen which ignores Back cannot hang the test.
  for (int screens = 0; screens < 20 && !Screens::IsOnTop(screen::CModuleMainIndex); ++screens) Back();
  if (!Screens::IsOnTop(screen::CModuleMainDeviceListView)) Tap("tab_1");
}

void Journey::OpenHouse(const std::string& homeId) {
  GoHome();
  CDataMainData& cache = CDataMainData::o();
  const HouseList houses = cache.homeInfos();
  const auto indexOf = [&](const HousePtr& house) {
    // Compares pointers, so the list and the lookups must hand out the same objects.
    return std::ranges::find(houses, house) - houses.begin();
  };
  const int wanted = indexOf(Known(cache.GetHouseByID(homeId), homeId));
  int shown = indexOf(cache.currentHome());
  if (shown == wanted) return;

  // The rooms fill the first rows, so with four rooms this taps row 4, the one after them, which
  // leads to the choice of house.
  TapRow("list_house", std::ssize(cache.currentHome()->GetGrids()));
  // Only the neighbours' names are within reach, and a blank comes before the first.
  while (shown != wanted) {
    // Moves one house at a time and counts before the tap: from house 0 to house 2 it taps
    // textList/2, then textList/3.
    shown += shown < wanted ? 1 : -1;
    Tap(fmt::format("textList/{}", shown + 1));
  }
  Tap("backButton");
}

void Journey::AddLampAction() {
  ScrollUntil("thelist", "text=添加动作或限制");
  Tap("text=添加动作或限制");
  Tap("text=单个设备");
  Tap("text=落地灯");
  Tap("text=开关");
  Tap("text=打开");
}

void Journey::OpenRoom(const std::string& roomId) {
  CDataMainData& cache = CDataMainData::o();
  // The house has to be switched first, since the rooms below are read from the current home.
  OpenHouse(Known(cache.GetLayerOfRoom(roomId), roomId)->home);
  const std::vector<RoomPtr> rooms = cache.currentHome()->GetGrids();
  const int index = std::ranges::find(rooms, cache.GetRoomByID(roomId)) - rooms.begin();
  TapRow("list_house", index);
}

void Journey::OpenDevice(const std::string& deviceId) {
  CDataMainData& cache = CDataMainData::o();
  const std::string roomId = Known(cache.GetDeviceByID(deviceId), deviceId)->homeGrid;
  OpenRoom(roomId);
  // The index comes from the room's own rows, not from the cache's devices: the third row is
  // list_device/2.
  const DeviceRows rows = cache.GetRoomByID(roomId)->getDevices();
  const auto row = std::ranges::find(rows, deviceId, [](const auto& item) { return item.deviceInfo->_id; });
  if (row == rows.end()) throw DriverError(deviceId + " has no row in the home list");
  TapRow("list_device", row - rows.begin());
}

void Journey::OpenAddPage(const std::string& roomId) {
  OpenRoom(roomId);
  Tap("topbar_right");
  UntilScreen(screen::CModuleAddDevice);
}

void Journey::SearchAddPage(std::string_view text) {
  Tap("n8");
  Type(kSearchField, text);
  TapRow("n45", 0);
}

void Journey::OpenLightsCodeTest(const std::string& roomId) {
  OpenAddPage(roomId);
  SearchAddPage("灯");
  Tap("searchbtn");
  Type("search", "欧普");
  Tap("text=欧普");
  UntilScreen(screen::CModuleDeviceAddCheckView);
}

void Journey::OpenDeviceSettings(const std::string& deviceId, const AnyScreenId* panel) {
  OpenDevice(deviceId);
  // Without a panel to check, whichever one the device opened is accepted.
  if (panel) UntilScreen(*panel);
  Tap("settingButton");
  UntilScreen(screen::CModuleDeviceInfoView);
}

void Journey::OpenGatewayAdding() {
  OpenHouse("studio");
  Tap("text=485转换器");
  UntilScreen(screen::CModuleWifi485InfoView);
  Tap("addBtn");
  Tap("zhonghong");
  UntilScreen(screen::CModuleZhongHongAddView);
}

void Journey::OpenDuctedTimers(const std::string& deviceId) {
  OpenDeviceSettings(deviceId, &screen::CModuleAirCondition);
  Tap("btn_timer");
  UntilScreen(screen::CModuleAirDuctedTimer);
}

void Journey::OpenNewSkill() {
  Tap("tab_4");
  Tap("text=添加");
  Tap("addSkill");
  UntilScreen(screen::CModuleSkillDetail);
}

}  // namespace domovane
