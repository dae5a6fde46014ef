/*
 * Joins the media panels to the app by calling one bind function per group. A new group needs both
 * a declaration and a call here, as no header declares them.
 */
#include "panels/media/install.h"

namespace domovane {

void BindTunerPanels();
void BindMediaKeyPads();
void BindOpeningPanels();
void BindRadioDevicePanels();
void BindBedPanel();
void BindDetectorPanel();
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
  BindDetectorPanel();
  BindRobotScreens();
  BindSmallDevicePanels();
  BindMatchChannelScreen();
  BindOlderTelevisionBoard();
}

}  // namespace domovane
