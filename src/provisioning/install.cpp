/*
 * Binds the provisioning screens to the app by calling one function for each group of them. The
 * functions are declared here directly, without headers of their own, so the linker is what
 * notices a name or signature that matches no definition.
 */
#include "provisioning/install.h"

namespace domovane {

void BindWifiEntryScreen();
void BindHubSetupScreens();
void BindFirstGenerationHubScreens();
void BindWiredHubScreens();
void BindV2UnitScreens();
void BindFirstGenerationUnitScreens();
void BindSecondGenerationUnitScreens();
void BindPlatformGuideScreens();
void BindPlatformConfiguringScreen();
void BindPlatformAccessPointScreens();
void BindBridgeTestScreens();
void BindCenterBoxTerminalScreen();
void BindCenterBoxPropertyScreen();
void BindOfflineHelpScreen();
void BindInstallerScreens();
void BindWifi485InfoScreen();
void BindWifi485SetScreen();
void BindGatewayScreens();

void provisioning::Install() {
  // A new group needs both a declaration above and a call here; with the declaration alone the
  // code still builds, but Install() leaves its screens unbound.
  BindWifiEntryScreen();
  BindHubSetupScreens();
  BindFirstGenerationHubScreens();
  BindWiredHubScreens();
  BindV2UnitScreens();
  BindFirstGenerationUnitScreens();
  BindSecondGenerationUnitScreens();
  BindPlatformGuideScreens();
  BindPlatformConfiguringScreen();
  BindPlatformAccessPointScreens();
  BindBridgeTestScreens();
  BindCenterBoxTerminalScreen();
  BindCenterBoxPropertyScreen();
  BindOfflineHelpScreen();
  BindInstallerScreens();
  BindWifi485InfoScreen();
  BindWifi485SetScreen();
  BindGatewayScreens();
}

}  // namespace domovane
