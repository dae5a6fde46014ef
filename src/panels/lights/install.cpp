#include "panels/lights/install.h"

namespace domovane {

void BindLightBoards();
void BindColorLights();

void lights::Install() {
  BindLightBoards();
  BindColorLights();
}

}  // namespace domovane
