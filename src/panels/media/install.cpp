#include "panels/media/install.h"

namespace domovane {

void BindTunerPanels();
void BindMediaKeyPads();
void BindOpeningPanels();
void BindMatchChannelScreen();
void BindOlderTelevisionBoard();

void media::Install() {
  BindTunerPanels();
  BindMediaKeyPads();
  BindOpeningPanels();
  BindMatchChannelScreen();
  BindOlderTelevisionBoard();
}

}  // namespace domovane
