/*
 * Runs the binders of the light pages one after another; they are declared here by hand, in the
 * outer namespace, without a header.
 */
#include "panels/lights/install.h"

namespace domovane {

void BindLightBoards();
void BindColorLights();
void BindControlLights();
void BindControlLightInfo();
void BindControlLightAdding();
void BindSwitchBinding();
void BindLightSlaves();

void lights::Install() {
  BindLightBoards();
  BindColorLights();
  BindControlLights();
  BindControlLightInfo();
  BindControlLightAdding();
  BindSwitchBinding();
  BindLightSlaves();
}

}  // namespace domovane
