/*
 * Opens the screen or scan that can bring a record back under control. Each flow takes what it
 * needs from the record and hands it on, either as an argument or through SetupContext, which is
 * filled before the screen opens. Nothing is returned to the controller that started it.
 */
#include "home/model/rules/repairs.h"

#include "base/log.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/hardware_flows.h"
#include "home/model/setup/setup_context.h"
#include "navigation/fault_help.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"

namespace domovane::repairs {
namespace {

using enum SetupType;

RoomPtr RoomOf(IModelDevice& deviceOrUnit) {
  // The unit is tried first; what is not a unit must be a device, as the second cast is used
  // unchecked. A hub has no place here.
  const TerminalPtr unit = deviceOrUnit.As<DModelTerminal>();
  return CDataMainData::o().GetRoomByID(unit ? unit->homeGrid
                                             : deviceOrUnit.As<DModelMainDeviceInfo>()->homeGrid);
}

void AskForWifi(SetupType type) {
  Screens::Enter(screen::CModuleWifiInitView, {.type = type});
}

}  // namespace

void BindHub(IModelDevice& deviceOrUnit) {
  if (const RoomPtr room = RoomOf(deviceOrUnit)) ScanCenterBox(*room);
}

void BindMissingHardware(IModelDevice& device) {
  const RoomPtr room = RoomOf(device);
  if (!room) return;
  // The hub comes first: with both missing, this call scans for the hub and a later one for the
  // unit. With both present nothing opens.
  if (!CDataMainData::o().GetCenterBoxOfRoom(room->_id)) return ScanCenterBox(*room);
  if (!room->terminal) ScanTerminal(*room);
}

void ShowWifiHelp(IModelDevice& record) {
  Screens::Enter(screen::CModuleFaultHelpView, {FaultHelpParam::kWifiPage, record.shared_from_this()});
}

void ShowRadioHelp(IModelDevice& record) {
  Screens::Enter(screen::CModuleFaultHelpView, {FaultHelpParam::kRadioPage, record.shared_from_this()});
}

void ShowUnitHelp(IModelDevice& unit) {
  unit.As<DModelTerminal>()->isV2() ? ShowWifiHelp(unit) : ShowRadioHelp(unit);
}

void ReconnectHub(IModelDevice& hub) {
  const CenterBoxPtr record = hub.As<DModelCenterbox>();
  // AskForWifi() passes on the type alone, so the layer and the device type have to be in the
  // context before it.
  SetupContext::o().SetLayer(record->layer);
  SetupContext::o().SetData({{"deviceType", record->deviceType}});
  AskForWifi(record->isV2() ? TYPE_CENTERBOXV2_RESET : TYPE_CENTERBOX_RESET);
}

void ReconnectUnit(IModelDevice& unit) {
  const TerminalPtr record = unit.As<DModelTerminal>();
  SetupContext::o().SetHomeGrid(record->homeGrid);
  // V2 is ruled out first, and what is neither V2 nor LumBra goes to a screen that takes the
  // unit's id instead of a setup type.
  if (record->isV2()) return AskForWifi(TYPE_TERMINALV2_RESET);
  // The first generation joins the Wi-Fi itself; only the second is reset over Zigbee.
  if (record->isLumBra()) return AskForWifi(TYPE_TERMINAL_RESET);
  Screens::Enter(screen::CModuleTerminalSVResetView, record->_id);
}

void ReconnectPlatformDevice(IModelDevice& device) {
  const DevicePtr record = device.As<DModelMainDeviceInfo>();
  CLog::Debug("e_model=" + record->e_model);
  Screens::Enter(screen::CModuleWifiInitView,
                 {.type = TYPE_PLATFORM_DEVICE_RESET, .e_model = record->e_model, .data = record});
}

void ReconnectSpeaker(IModelDevice& speaker) {
  const DevicePtr record = speaker.As<DModelMainDeviceInfo>();
  const auto start = [&](SpeakerKind kind, SetupType type) {
    SetupContext::o().SetSpeaker(kind, {RoomOf(speaker), record});
    AskForWifi(type);
  };
  // Baidu and Vesk are picked out first; any other speaker is taken for a SoundBox.
  if (record->IsSoundBoxBaidu()) return start(SpeakerKind::Duer, TYPE_DUER_RESET);
  if (record->IsSoundBoxVesk()) return start(SpeakerKind::Vesk, TYPE_VESK_RESET);
  start(SpeakerKind::SoundBox, TYPE_SOUNDBOX_RESET);
}

void RegisterPanelAgain(IModelDevice& panel) {
  Screens::Enter(screen::CModuleControlLightAddView, panel.As<DModelMainDeviceInfo>());
}

void RejoinZigbee(IModelDevice& device) {
  Screens::Enter(screen::CModuleAddSmartDeviceView, device.As<DModelMainDeviceInfo>());
}

}  // namespace domovane::repairs
