#include "adding/install.h"

#include "adding/model/qr_code.h"
#include "home/model/setup/setup_context.h"

namespace domovane {

void BindAddDeviceScreen();
void BindKindSearchScreen();
void BindScanScreen();
void BindPersonScanScreen();
void BindBrandScreens();
void BindOperatorScreen();
void BindCodeTestScreen();
void BindGeneralPickers();
void BindSelectTypeScreen();
void BindJoiningScreens();
void BindDeviceInfoScreens();
void BindDevicePages();

void adding::Install() {
  CDataQRCode& codes = CDataQRCode::o();
  SetupContext::o().QRCenterBox = codes.Bind(&CDataQRCode::QRCenterBox);
  SetupContext::o().QRTerminal = codes.Bind(&CDataQRCode::QRTerminal);

  BindAddDeviceScreen();
  BindKindSearchScreen();
  BindScanScreen();
  BindPersonScanScreen();
  BindBrandScreens();
  BindOperatorScreen();
  BindCodeTestScreen();
  BindGeneralPickers();
  BindSelectTypeScreen();
  BindJoiningScreens();
  BindDeviceInfoScreens();
  BindDevicePages();
}

}  // namespace domovane
