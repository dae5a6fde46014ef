/*
 * Answers whether one record can be controlled by reading its row of rules together with its
 * current state. The type of the record, and for a device its model, decides the row, and the
 * record keeps the controller made from it. A check climbs first, through the controllers of the
 * parents, and judges the record itself once those above it are in order, so the answer names the
 * highest failure.
 */
#include "home/model/rules/device_controller.h"

#include "base/log.h"
#include "home/model/rules/controller_rules.h"
#include "home/model/rules/parents.h"

namespace domovane {
namespace {

DeviceControllerBase ChooseController(IModelDevice& record) {
  if (auto* hub = dynamic_cast<DModelCenterbox*>(&record))
    return DeviceControllerManager::GetCenterBoxController(*hub);
  if (auto* unit = dynamic_cast<DModelTerminal*>(&record))
    return DeviceControllerManager::GetTerminalController(*unit);
  return DeviceControllerManager::GetDeviceController(AsDevice(record));
}

}  // namespace

const DeviceControllerBase& IModelDevice::GetController() {
  if (!_kept.controller) _kept.controller = std::make_shared<DeviceControllerBase>(ChooseController(*this));
  return *_kept.controller;
}

DevicePtr SoundBoxAbove(DModelMainDeviceInfo& device) {
  if (device.e_type == "soundBox") return nullptr;
  // The chosen controller is a temporary, but the parent's is kept in the parent's record, so the
  // pointer outlives this line. The carrier may also be a unit or a bridge, which gives null.
  const DeviceControllerBase* parent =
      DeviceControllerManager::GetDeviceController(device).GetParentController();
  const DevicePtr carrier = parent ? parent->device()->As<DModelMainDeviceInfo>() : nullptr;
  return carrier && carrier->e_type == "soundBox" ? carrier : nullptr;
}

// For a light on a "switchPanel_sorvik" under an offline hub that is not V2, the calls go from
// light to panel to hub, and the hub comes back with kCenterBoxOffline. The panel's own state is
// not read.
DeviceOnlineStruct DeviceControllerBase::CheckCanControl() const {
  if (_rules->alwaysControllable) return {.isOnline = true};
  if (NeedParentController()) {
    const DeviceControllerBase* parent = GetParentController();
    if (!parent) return {false, GetNoParentMessage(), device(), kAddParentButton};
    if (DeviceOnlineStruct above = parent->CheckCanControl(); !above.isOnline) return above;
  }
  // A record that fails both tests is reported as not initialised.
  if (!IsInit()) return {false, GetNotInitMessage(), device(), kFaultHelpButton};
  if (!IsOnline()) return {false, GetNotOnlineMessage(), device(), kFaultHelpButton};
  return {.isOnline = true};
}

bool DeviceControllerBase::IsOnline() const {
  return _rules->flags == ControllerRules::Flags::AlwaysSet || _device->isOnline;
}

bool DeviceControllerBase::IsInit() const {
  if (_rules->flags == ControllerRules::Flags::InitOfParent) {
    const DeviceControllerBase* parent = GetParentController();
    return parent && parent->IsInit();
  }
  return _rules->flags == ControllerRules::Flags::AlwaysSet || _device->isInit;
}

bool DeviceControllerBase::NeedParentController() const {
  return _rules->parentIsOptional ? !AsDevice(*_device).parentDeviceId.empty() : _rules->parent != nullptr;
}

const DeviceControllerBase* DeviceControllerBase::GetParentController() const {
  // The local pointer ends with this call, so the result lasts only while something else, such as
  // the cache, holds the parent.
  const ModelDevicePtr parent = _rules->parent ? _rules->parent(*_device) : nullptr;
  return parent ? &parent->GetController() : nullptr;
}

std::string DeviceControllerBase::GetNotOnlineMessage() const {
  return _rules->notOnline;
}

std::string DeviceControllerBase::GetNotInitMessage() const {
  return _rules->notInit;
}

std::string DeviceControllerBase::GetNoParentMessage() const {
  if (_rules->noParent) return _rules->noParent;
  // With a hub on the floor, the unit must be what is missing. FloorHub() casts to a device, so a
  // null noParent suits device rows alone.
  return parents::FloorHub(*_device) ? kNeedsTerminal : kNeedsCenterBox;
}

std::string_view DeviceControllerBase::className() const {
  return _rules->name;
}

std::string DeviceControllerBase::GetImgUrl() const {
  return _rules->icon(*_device);
}

bool DeviceControllerBase::HasOpenButton() const {
  return _rules->hasOpenButton;
}

bool DeviceControllerBase::IsSwitchPanelProperty() const {
  return _rules->hasSwitchPanelSettings;
}

bool DeviceControllerBase::isNeedStudy() const {
  const bool needed = _rules->needsStudy && _rules->needsStudy(*_device);
  CLog::Debug(std::string(_rules->name) + " isNeedStudy " + (needed ? "True" : "False"));
  return needed;
}

std::string_view DeviceControllerBase::Model() const {
  const auto* record = dynamic_cast<const DModelMainDeviceInfo*>(_device);
  return record ? record->e_model : std::string_view();
}

void DeviceControllerBase::AddParent() const {
  _rules->addParent(*_device);
}

void DeviceControllerBase::Reset() const {
  _rules->reset(*_device);
}

void DeviceControllerBase::ResetNetwork() const {
  CLog::Debug(_rules->name);
  if (_rules->resetNetwork) _rules->resetNetwork(*_device);
}

}  // namespace domovane
