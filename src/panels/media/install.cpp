#include "panels/media/install.h"

namespace domovane {

void BindTunerPanels();
void BindMediaKeyPads();
void BindOpeningPanels();
void BindRadioDevicePanels();
void BindBedPanel();
void BindRobotScreens();
void BindSmallDevicePanels();
void BindMatchChannelScreen();
void BindOlderTelevisionBoard();

void media::Install() {
  BindTunerPanels();
  BindMediaKeyPads();
  BindOpeningPanels();
  BindRadioDevicePanels();
  BindBedPanel();
  BindRobotScreens();
  BindSmallDevicePanels();
  BindMatchChannelScreen();
  BindOlderTelevisionBoard();
}

}  // namespace domovane
