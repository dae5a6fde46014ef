#include "provisioning/install.h"

namespace domovane {

void BindWifiEntryScreen();
void BindHubSetupScreens();
void BindPlatformGuideScreens();
void BindPlatformConfiguringScreen();
void BindPlatformAccessPointScreens();
void BindBridgeTestScreens();
void BindCenterBoxTerminalScreen();
void BindCenterBoxPropertyScreen();
void BindOfflineHelpScreen();
void BindInstallerScreens();

void provisioning::Install() {
  BindWifiEntryScreen();
  BindHubSetupScreens();
  BindPlatformGuideScreens();
  BindPlatformConfiguringScreen();
  BindPlatformAccessPointScreens();
  BindBridgeTestScreens();
  BindCenterBoxTerminalScreen();
  BindCenterBoxPropertyScreen();
  BindOfflineHelpScreen();
  BindInstallerScreens();
}

}  // namespace domovane
