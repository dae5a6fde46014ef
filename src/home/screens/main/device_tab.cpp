// The home screen's first tab, and the plainer device list of the store-review editions.
#include "account/model/auth.h"
#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/setup/hardware_flows.h"
#include "home/screens/climate.h"
#include "home/screens/device_list/dispatch.h"
#include "home/screens/device_list/list_view.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "navigation/home.h"
#include "navigation/provisioning.h"
#include "platform/ui/spares.h"

namespace domovane {
namespace {

// The greeting and the corner beside it, whose taps spell the code of the debug pages; the line of the
// outdoor weather, which opens the house's address; and, on the store's review copy, the back key to the
// login.
constexpr char kGreeting[] = "n232";
constexpr char kCorner[] = "n238";
constexpr char kWeatherLine[] = "n230";
constexpr char kReviewBackKey[] = "n258";

// What both lists have above their rows: the title, the greeting and the weather.
class GreetingListView : public BaseMainDeviceView {
 protected:
  void InitListEvents() override {
    AddGlobalEventListener(CDataConsts::KDataUpdNickName, Bind(&GreetingListView::DrawGreeting));
    AddGlobalEventListener(CEventConsts::KEventCheckModel, Bind(&GreetingListView::ShowFirstRoom));
    OnClick(kGreeting, Bind(&GreetingListView::OnDebugTap, '0'));
    OnClick(kCorner, Bind(&GreetingListView::OnDebugTap, '1'));
  }

  void initRoomData() override {
    BaseMainDeviceView::initRoomData();
    DrawTitle();
    DrawGreeting();
    DrawWeather();
  }

  void DrawTitle() {
    const HousePtr house = CDataMainData::o().currentHome();
    if (!house) return;
    const bool namesRoom = currentRoom && CApplicationConfig::o().IsSchoolApp();
    SetText("topbar_title", namesRoom ? house->floorName + " " + currentRoom->name : house->floorName);
  }

 private:
  static constexpr std::size_t kDebugCodeLength = 6;

  void DrawGreeting() { SetText(kGreeting, "欢迎回家，" + CDataAuth::o().username()); }

  void DrawWeather() {
    const WeatherPtr report = CurrentWeather();
    const std::string temperature = report ? WholePart(report->temp) : "";
    SetText("temperatureText", temperature.empty() ? "" : temperature + "°");
    SetText("humidityText", report ? WholePart(report->humidity) : "");
  }

  void ShowFirstRoom() {
    currentRoomIndex = 0;
    initRoomData();
  }

  void OnDebugTap(char tap) {
    _secretStr += tap;
    if (_secretStr.size() > kDebugCodeLength) _secretStr.erase(0, 1);
    if (_secretStr != CApplicationConfig::o().DEBUG_TAP_CODE) return;
    CLog::SetDebug(true);
    Screens::Enter(screen::DebugView);
  }

  std::string _secretStr;
};

struct HardwarePrompt {
  std::string_view child;
  void (*start)(const DModelRoomInfo&);
};

constexpr HardwarePrompt kHardwarePrompts[] = {
    {"com_add_centerbox", ScanCenterBox},
    {"com_add_centerbox_nodev/btn_addCenterBox", ScanCenterBox},
    {"com_add_terminal", ScanTerminal},
    {"com_add_terminal_nodev/btn_addTernimal", ScanTerminal},
    {"com_centerbox_offline", OpenCenterBoxOfflineHelp},
    {"com_terminal_offline", OpenTerminalOfflineHelp},
};

// The page of the controller "hardware". Many rooms do well without a unit, and are not asked for one.
const char* HardwareState(const DModelRoomInfo& room) {
  const CenterBoxPtr hub = CDataMainData::o().GetCenterBoxOfRoom(room._id);
  if (!hub) return "noHub";
  if (!hub->isOnline) return "hubOffline";
  if (room.terminal) return room.terminal->isOnline ? "ok" : "unitOffline";
  const auto needsUnit = [](const DevicePtr& device) {
    return device->GetController().CheckCanControl().notOnlineMsg == kNeedsTerminal;
  };
  return room.devices.empty() || std::ranges::any_of(room.devices, needsUnit) ? "noUnit" : "ok";
}

class MainDeviceListView : public GreetingListView {
  void InitListView() override {
    // The panels of the rows on screen are made ahead while the list stands still, for a first tap too: once
    // it shows, another room's rows and rows scrolled into view. Neither a tap nor a push asks again, since
    // the wait for a still moment would run through the frames of the screen that a tap opens, and of every
    // push.
    AddEventListener(ui::kAddedToStage, Bind(&MainDeviceListView::ForeseeWhenStill));
    AddEventListener(ui::kTouchBegin, Bind([this] { _touchedAt = _deviceListView.position(); }));
    AddEventListener(ui::kTouchEnd, Bind([this] {
                       if (_deviceListView.position() != _touchedAt) ForeseeWhenStill();
                     }));
    OnClick("topbar_right", Bind(&MainDeviceListView::AddDevice));
    OnClick(kWeatherLine, [] { Screens::Enter(screen::CModuleSidebarAddrView); });
    for (const HardwarePrompt& prompt : kHardwarePrompts) {
      OnClick(prompt.child, Bind([this, &prompt] {
                if (currentRoom) prompt.start(*currentRoom);
              }));
    }
  }

  void RefreshMiddleContent() override {
    GreetingListView::RefreshMiddleContent();
    SetPage("hardware", HardwareState(*currentRoom));
    DrawTitle();
    if (std::exchange(_foreseenRoom, currentRoom.get()) != currentRoom.get()) ForeseeWhenStill();
  }

  void ForeseeWhenStill() { ui::spares::WhenStill(Bind(&MainDeviceListView::ForeseePanels)); }

  // Top first: a row further down is reached later, if at all.
  void ForeseePanels() {
    if (!onStage() || !Screens::IsOnTop(screen::CModuleMainIndex)) return;
    std::vector<int> shown;
    for (ui::Component* row : _deviceListView.rows()) {
      const int index = _deviceListView.IndexOf(*row);
      if (index >= 0 && index < std::ssize(_userHouseDeviceList) && row->visible()) shown.push_back(index);
    }
    std::ranges::sort(shown);
    std::vector<ForeseenScreen> screens;
    for (const int index : shown) {
      DeviceScreen screen = ScreenOfDevice(_userHouseDeviceList[index]);
      screens.push_back({screen.id, std::move(screen.param)});
    }
    ForeseeScreens(screens);
  }

  // Only compared: the room whose rows were last foreseen, and where the list stood when a finger came down.
  const DModelRoomInfo* _foreseenRoom = nullptr;
  double _touchedAt = 0;
};

// Its component hides the room strip, so it stays on the first room.
class MainDeviceListView_ReView : public GreetingListView {
  void InitListView() override {
    KeepFitted(Bind([this] { strenchToScreen(*this); }));
    OnClick("topbar_right", Bind(&MainDeviceListView_ReView::AddBridge));
    OnClick(kReviewBackKey, [] { Screens::Enter(screen::CModuleLogin); });
  }

  void AddBridge() {
    CDataDev::o().SetCurrentRoom(currentRoom);
    Screens::Enter(screen::CModuleWifiInitView,
                   {.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = "wifi485dev"});
  }
};

class CModuleMainDeviceListView_Review
    : public CSubSceneModule<CModuleMainDeviceListView_Review, MainDeviceListView_ReView> {
 public:
  CModuleMainDeviceListView_Review()
      : CSceneModule("CModuleMainDeviceListView_Review", "index", "设备列表页-新-review") {}

 private:
  // On the main director it must not take the place of the screen that it was opened from.
  void Show() override {
    director() == &QELDirector::o() ? PushView() : director()->ReplaceWithNavigation(view(), 1);
  }
};

}  // namespace

void BindHomeDeviceLists() {
  BindScreen<MainDeviceListView>(screen::CModuleMainDeviceListView,
                                 {.package = "index", .component = "设备列表页-新", .tab = 1});
  BindModule<CModuleMainDeviceListView_Review>(screen::CModuleMainDeviceListView_Review);
}

}  // namespace domovane
