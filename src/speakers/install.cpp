#include "speakers/install.h"

namespace domovane {

void BindSpeakerSetupPages();
void BindSpeakerNetworkScreens();
void BindSpeakerAccessPointScreens();
void BindDuerScreens();
void BindBluetoothSourceScreens();
void BindSpeakerBluetoothSetup();
void BindQuietHoursScreen();
void BindSpeakerPages();
void BindSpeakerIntro();

void speakers::Install() {
  BindSpeakerSetupPages();
  BindSpeakerNetworkScreens();
  BindSpeakerAccessPointScreens();
  BindDuerScreens();
  BindBluetoothSourceScreens();
  BindSpeakerBluetoothSetup();
  BindQuietHoursScreen();
  BindSpeakerPages();
  BindSpeakerIntro();
}

}  // namespace domovane
