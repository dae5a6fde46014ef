#include "panels/climate/install.h"

namespace domovane {

void BindAirConditionerPanel();
void BindDuctedTimerScreens();
void BindClimateKeyPads();
void BindFireplacePanel();
void BindStovePanel();
void BindAirBoard();

void climate::Install() {
  BindAirConditionerPanel();
  BindDuctedTimerScreens();
  BindClimateKeyPads();
  BindFireplacePanel();
  BindStovePanel();
  BindAirBoard();
}

}  // namespace domovane
