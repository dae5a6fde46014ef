// Every road of the add page walked as in the window, where nobody types the simulator's commands: the
// hardware does what its user would, and each road ends on its success page by taps and time alone.
#include <functional>

#include "navigation/adding.h"
#include "navigation/provisioning.h"
#include "navigation/panels.h"
#include "navigation/speakers.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

class WindowRoads : public SetupJourney {
 protected:
  void SetUp() override {
    Sim("pairing along on");  // What the window's simulator is told as it starts.
    SignIn();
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
      {"V2 switch panel", "study", [this] { ScanSample(3); },
       &screen::CModuleControlLightAddSusView},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    OpenAddPage(road.room);
    road.walk();
    UntilScreen(*road.success, kLongWait);
    GoHome();
  }
}

}  // namespace
}  // namespace domovane
