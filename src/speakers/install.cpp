#include "speakers/install.h"

namespace domovane {

void BindSpeakerSetupPages();
void BindSpeakerNetworkScreens();
void BindSpeakerAccessPointScreens();

void speakers::Install() {
  BindSpeakerSetupPages();
  BindSpeakerNetworkScreens();
  BindSpeakerAccessPointScreens();
}

}  // namespace domovane
