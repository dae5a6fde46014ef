#include "speakers/install.h"

namespace domovane {

void BindSpeakerSetupPages();
void BindSpeakerNetworkScreens();
void BindSpeakerAccessPointScreens();
void BindDuerScreens();

void speakers::Install() {
  BindSpeakerSetupPages();
  BindSpeakerNetworkScreens();
  BindSpeakerAccessPointScreens();
  BindDuerScreens();
}

}  // namespace domovane
