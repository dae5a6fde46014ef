// The columns in which one kind of controller differs from another.
#pragma once

#include <string>

#include "home/model/records/home_tree.h"

namespace domovane {

struct ControllerRules {
  enum class Flags {
    Own,
    AlwaysSet,     // It has no connection of its own that could fail.
    InitOfParent,  // A panel's key is initialised with its panel.
  };
  using Flow = void (*)(IModelDevice&);

  const char* name;

  ModelDevicePtr (*parent)(IModelDevice&) = nullptr;
  bool parentIsOptional = false;  // Needed only by a record that names one.
  Flags flags = Flags::Own;
  bool alwaysControllable = false;

  const char* notOnline = "设备不在线";
  const char* notInit = "设备未完成初始化";
  const char* noParent = "没有绑定父设备";  // Null names whichever of hub and unit is missing.

  bool hasOpenButton = true;
  bool hasSwitchPanelSettings = false;
  std::string (*icon)(IModelDevice&);
  bool (*needsStudy)(IModelDevice&) = nullptr;

  Flow addParent;
  Flow reset;
  Flow resetNetwork = nullptr;
};

// For the columns of a row that only serves devices.
inline DModelMainDeviceInfo& AsDevice(IModelDevice& record) {
  return dynamic_cast<DModelMainDeviceInfo&>(record);
}

}  // namespace domovane
