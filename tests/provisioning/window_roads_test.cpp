// Every road of the add page walked as in the window, where nobody types the simulator's commands: the
// hardware does what its user would, and each road ends on its success page by taps and time alone.
#include <functional>

#include "navigation/adding.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "navigation/speakers.h"
#include "sim/embed.h"
#include "tests/support/setup_walks.h"

namespace domovane {
namespace {

class WindowRoads : public SetupWalks {
 protected:
  void SetUp() override {
    sim::ShowTheDemo(sim());  // As the window's simulator is told as it starts.
  }

  void Pick(std::string_view kind, std::string_view model = "") {
    Tap(std::string("text=") + std::string(kind));
    if (!model.empty()) Tap(std::string("text=") + std::string(model));
  }

  // Turns the camera to the desk's `index`th label, and waits for it to be read.
  void ScanSample(int index) {
    Tap("codeButton");
    for (int tap = 0; tap <= index; ++tap) Tap("camera");
  }
};

struct Road {
  const char* name;
  const char* room;
  std::function<void()> walk;
  const AnyScreenId* success;
};

TEST_F(WindowRoads, EachRoadOfTheAddPageEndsOnItsSuccessPage) {
  SignIn();
  const Road roads[] = {
      {"Zigbee switch panel", "living", [this] { Pick("开关面板", "智能开关面板"); },
       &screen::CModuleAddSmartDeviceSusView},
      {"Zigbee scene panel", "bedroom", [this] { Pick("场景面板", "Zigbee 场景面板"); },
       &screen::CModuleAddSmartDeviceSusView},
      {"smart-config towel rack", "bathroom",
       [this] {
         Pick("电热毛巾架");
         ConfirmWifi();
         Tap("submit");
       },
       &screen::CModulePlatformDeviceInitViewSuc},
      {"smart-config bath heater", "bathroom",
       [this] {
         Pick("浴霸", "智能浴霸");
         ConfirmWifi();
         Tap("submit");
       },
       &screen::CModulePlatformDeviceInitViewSuc},
      {"speaker by smart-link", "study",
       [this] {
         Pick("智能音箱", "智能语音音箱");
         ConfirmWifi();
         Tap("submit");
       },
       &screen::CModuleSoundBoxInitViewSuc},
      {"second-generation unit", "kitchen",
       [this] {
         ScanSample(1);
         Tap("submit");
         Tap("submit");
       },
       &screen::CModuleTerminalSVInitSucessView},
      {"V2 switch panel", "study", [this] { ScanSample(3); }, &screen::CModuleControlLightAddSusView},
      {"V2 unit", "balcony",
       [this] {
         ScanSample(2);
         ConfirmWifi();
         Tap("submit");
         Tap("submit");
       },
       &screen::CModuleTerminalV2InitSucessView},
      {"access point drying rack", "bathroom",
       [this] {
         Pick("晾衣架", "HLT 晾衣架");
         ConfirmWifi();
         JoinAccessPoint();
         ReturnFromAccessPoint();
       },
       &screen::CModulePlatformDeviceInitViewSuc},
      {"radio bridge", "bedroom",
       [this] {
         Pick("射频遥控器");
         ConfirmWifi();
         Tap("submit");
       },
       &screen::CModulePlatformDeviceInitViewSuc},
      {"speaker by sound wave", "study",
       [this] {
         Pick("智能音箱", "乐珀珀音箱");
         ConfirmWifi();
         Tap("submit");
         Tap("submit");
       },
       &screen::CModuleSoundBoxVeskInitViewSuc},
      {"speaker by its access point", "study",
       [this] {
         Pick("智能音箱", "智能语音音箱");
         ConfirmWifi();
         Tap("airsubmit");
         Tap("submit");
         UntilScreen(screen::CModuleSoundBoxAPInit2View);
         Wait(11);
         Tap("submit");
         Tap("submit");
         ASSERT_TRUE(WaitFor([] { return Shows("text=1秒后可点击下一步"); }, 11));
         Wait(1.1);
         Tap("submit");
         Tap("submit");
       },
       &screen::CModuleSoundBoxInitViewSuc},
      {"Zigbee plug from the search", "study", [this] { SearchAddPage("智能插座"); },
       &screen::CModuleAddSmartDeviceSusView},
      {"485 converter from the search", "reception",
       [this] {
         SearchAddPage("485转换器");
         ConfirmWifi();
         Tap("submit");
       },
       &screen::CModulePlatformDeviceInitViewSuc},
      {"cloud lock from the search", "living",
       [this] {
         SearchAddPage("云端智能门锁");
         Tap("btn_next");
         Type("text", "Yy-2026");
         Tap("btn_ok");
       },
       &screen::CModuleMainIndex},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenAddPage(road.room);
    road.walk();
    UntilScreen(*road.success, kLongWait);
    GoHome();
  }
}

// The devices that join while a V2 hub listens, a remote under the radio bridge, whose panel opens, and the
// lounge's offline unit registered again from its help.
TEST_F(WindowRoads, ABatchJoinsARemoteIsAddedAndAnOfflineUnitComesBack) {
  SignIn();
  OpenAddPage("study");
  Tap("addBatch");
  Tap("start");
  Until("text=智能开关", 10);
  Until("text=门磁", 10);
  Tap("stop");
  GoHome();

  OpenDevice("radio-bridge");
  Tap("addBtn/addBtn");
  Tap("Window");
  UntilScreen(screen::CModuleCurtains);
  GoHome();

  OpenRoom("lounge");
  Tap("com_terminal_offline");
  Tap("btn_ok");
  UntilScreen(screen::CModuleTerminalSVInitSucessView, kLongWait);
  EXPECT_TRUE(CDataMainData::o().GetRoomByID("lounge")->terminal->isOnline);
}

// Every floor of the demo has its hub, so a new hub goes to the first home of a new account.
TEST_F(WindowRoads, ANewAccountsFirstHomeTakesTheNewHub) {
  Start();
  SignUp("13700137000", "newhome88");
  Back();
  Tap("btnAddHome");
  UntilScreen(screen::CModuleMainIndex);
  Tap("content/closeButton");  // the phone's notice of the texted code
  const std::string room = CDataMainData::o().currentHome()->GetGrids().at(0)->_id;
  OpenAddPage(room);
  ScanSample(0);
  ConfirmWifi();
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleMainIndex, kLongWait);
  const auto hub = [&] {
    CDataMainData& cache = CDataMainData::o();
    return cache.currentHome()->getCenterBoxByLayer(cache.GetRoomByID(room)->layer);
  };
  ASSERT_TRUE(hub());
  EXPECT_TRUE(WaitFor([&] { return hub()->isOnline; }, 10));
}

}  // namespace
}  // namespace domovane
