#include "panels/climate/install.h"

namespace domovane {

void BindAirConditionerPanel();
void BindDuctedTimerScreens();
void BindClimateKeyPads();
void BindFireplacePanel();

void climate::Install() {
  BindAirConditionerPanel();
  BindDuctedTimerScreens();
  BindClimateKeyPads();
  BindFireplacePanel();
}

}  // namespace domovane
