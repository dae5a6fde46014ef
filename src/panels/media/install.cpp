#include "panels/media/install.h"

namespace domovane {

void BindTunerPanels();
void BindMediaKeyPads();
void BindOpeningPanels();

void media::Install() {
  BindTunerPanels();
  BindMediaKeyPads();
  BindOpeningPanels();
}

}  // namespace domovane
