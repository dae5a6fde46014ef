#include "speakers/install.h"

namespace domovane {

void BindSmartLinkScreens();
void BindBluetoothSourceScreens();
void BindQuietHoursScreen();
void BindSpeakerPages();
void BindSpeakerIntro();

void speakers::Install() {
  BindSmartLinkScreens();
  BindBluetoothSourceScreens();
  BindQuietHoursScreen();
  BindSpeakerPages();
  BindSpeakerIntro();
}

}  // namespace domovane
