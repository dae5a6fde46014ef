/*
 * Takes the app through the scan of a hub's or a unit's code, and through the pages of a cabled
 * hub, and leaves it there for the test to go on.
 */
#include "tests/support/setup_journey.h"

#include "navigation/provisioning.h"
#include "sim/phone/camera.h"

namespace domovane {

void SetupJourney::ScanFirstHub() {
  // The code must be in the camera's view before `codeButton` starts the scan.
  sim().Get<sim::PhoneCamera>().Show("ID:ABC123,TYPE:01");
  OpenRoom("kitchen");
  Tap("topbar_right");
  Tap("codeButton");
  ConfirmWifi();
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleCenterBoxInitView3);
}

void SetupJourney::ScanZigbeeUnit() {
  sim().Get<sim::PhoneCamera>().Show("ID:Ab1,TYPE:kvd-q050101");
  OpenRoom("kitchen");
  Tap("topbar_right");
  Tap("codeButton");
  // No Wi-Fi entry comes first here, unlike in the hub's scan.
  UntilScreen(screen::CModuleTerminalSVInitView1);
  Tap("submit");
  Tap("submit");
}

void SetupJourney::PassCabledHubPages() {
  Tap("btnOnline");
  UntilScreen(screen::CModuleCenterBoxInitOnline1View);
  Tap("submit");
  UntilScreen(screen::CModuleCenterBoxInitOnline2View);
  Tap("submit");
  UntilScreen(screen::CModuleCenterBoxInitOnline3View);
}

}  // namespace domovane
