// The panels of bath heaters.
#pragma once

namespace domovane::bath {

void Install();

// The parts of Install().
void BindCommonHeater();
void BindBrandHeaters();
void BindCorvaneHeaters();
void BindWifiHeaters();
void BindSettingPages();
void BindMotorTypePage();
void BindOldHeater();
void BindCustomKeyEditor();
void BindCustomKeyList();
void BindWaterHeater();
void BindWallSelectors();
void BindTowelRack();
void BindDryingRacks();
void BindMorvelaRacks();

}  // namespace domovane::bath
