#include "panels/climate/install.h"

namespace domovane {

void BindAirConditionerPanel();
void BindClimateKeyPads();
void BindFireplacePanel();

void climate::Install() {
  BindAirConditionerPanel();
  BindClimateKeyPads();
  BindFireplacePanel();
}

}  // namespace domovane
