#include "speakers/install.h"

namespace domovane {

void BindSmartLinkScreens();

void speakers::Install() {
  BindSmartLinkScreens();
}

}  // namespace domovane
