// The flows that a controller starts for a record that cannot be controlled.
#pragma once

#include "navigation/records.h"

namespace domovane::repairs {

// Binding a missing parent.
void BindHub(IModelDevice& deviceOrUnit);
// The floor's hub if there is none, or else the room's unit if there is none.
void BindMissingHardware(IModelDevice& device);

// Fault help.
void ShowWifiHelp(IModelDevice& record);
void ShowRadioHelp(IModelDevice& record);
void ShowUnitHelp(IModelDevice& unit);

// Joining a network again.
void ReconnectHub(IModelDevice& hub);
void ReconnectUnit(IModelDevice& unit);
void ReconnectPlatformDevice(IModelDevice& device);
void ReconnectSpeaker(IModelDevice& speaker);
void RegisterPanelAgain(IModelDevice& panel);
void RejoinZigbee(IModelDevice& device);

}  // namespace domovane::repairs
