/*
 * Runs the binders of the climate screens in one pass. They are declared here by hand, so a new
 * one needs both a declaration and a call in Install.
 */
#include "panels/climate/install.h"

namespace domovane {

void BindAirConditionerPanel();
void BindDuctedTimerScreens();
void BindClimateKeyPads();
void BindFireplacePanel();
void BindStovePanel();
void BindAirBoard();
void BindFannerExtendPage();
void BindWifiFan();
void BindCoolingFans();
void BindTemperatureBox();

void climate::Install() {
  BindAirConditionerPanel();
  BindDuctedTimerScreens();
  BindClimateKeyPads();
  BindFireplacePanel();
  BindStovePanel();
  BindAirBoard();
  BindFannerExtendPage();
  BindWifiFan();
  BindCoolingFans();
  BindTemperatureBox();
}

}  // namespace domovane
