/*
 * Registers the bath panels and gives the setup context a hook that prepares a heater.
 */
#include "panels/bath/install.h"

#include "home/model/setup/setup_context.h"
#include "panels/bath/heater_data.h"

namespace domovane::bath {

void Install() {
  BindCommonHeater();
  BindBrandHeaters();
  BindCorvaneHeaters();
  BindWifiHeaters();
  BindSettingPages();
  BindMotorTypePage();
  BindOldHeater();
  BindCustomKeyEditor();
  BindCustomKeyList();
  BindWaterHeater();
  BindWallSelectors();
  BindTowelRack();
  BindDryingRacks();
  BindMorvelaRacks();

  SetupContext::o().primeBathHeater = [](const DevicePtr& heater) {
    // The heater must be held first, because the send on the next line names no device of its own.
    CDataYuba::o().SetControlData(heater, StateSend::ToServer);
    CDataYuba::o().SendToServer("type", "2");
  };
}

}  // namespace domovane::bath
