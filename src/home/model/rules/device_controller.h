// Whether a device, hub or unit can be controlled, what stands in the way, and which flow mends that.
// Every answer is worked out when asked, from the record and the house cache.
#pragma once

#include <string>
#include <string_view>

#include "home/model/records/home_tree.h"

namespace domovane {

struct ControllerRules;

// The values of DeviceOnlineStruct::notOnlinebtn.
inline constexpr char kAddParentButton[] = "添加";      // Leads to AddParent().
inline constexpr char kFaultHelpButton[] = "故障分析";  // Leads to Reset().

// The values of DeviceOnlineStruct::notOnlineMsg that blame a hub or a unit.
inline constexpr char kNeedsCenterBox[] = "需要绑定控制设备";
inline constexpr char kNeedsTerminal[] = "需要绑定单元";
inline constexpr char kCenterBoxOffline[] = "主控不在线";
inline constexpr char kTerminalOffline[] = "单元不在线";

struct DeviceOnlineStruct {
  bool isOnline = false;  // If so, the rest is empty.
  std::string notOnlineMsg;
  ModelDevicePtr notOnlineDevice;  // The highest record in the parent chain that fails.
  std::string notOnlinebtn;
};

// One record under one row of rules (controller_rules.cpp). It must not outlive the record.
class DeviceControllerBase {
 public:
  DeviceControllerBase(IModelDevice& device, const ControllerRules& rules)
      : _device(&device), _rules(&rules) {}

  ModelDevicePtr device() const { return _device->shared_from_this(); }
  // The name of its row: "DeviceControllerPlug".
  std::string_view className() const;

  DeviceOnlineStruct CheckCanControl() const;
  bool IsOnline() const;
  bool IsInit() const;
  bool NeedParentController() const;
  // Of what carries its commands: a hub, a unit, a panel, a speaker or a bridge. Null when that is missing.
  const DeviceControllerBase* GetParentController() const;
  std::string GetNotOnlineMessage() const;
  std::string GetNotInitMessage() const;
  std::string GetNoParentMessage() const;

  const std::string& GetId() const { return _device->_id; }
  std::string GetImgUrl() const;
  bool HasOpenButton() const;          // Its row in the home list can switch it.
  bool IsSwitchPanelProperty() const;  // Its settings are those of a switch panel.
  bool isNeedStudy() const;            // Its information page offers to learn keys.

  bool isSPDevice() const { return Model().ends_with("_sp"); }
  bool isIR1Device() const { return Model().ends_with("_ir1"); }
  bool isIRKukong() const { return Model().ends_with("_irkukong"); }
  bool IsSPControl() const { return Model().find("wifizpdev") != std::string_view::npos; }

  // These open a screen: to bind the missing parent, to help with a fault, to join a network again.
  void AddParent() const;
  void Reset() const;
  void ResetNetwork() const;

 private:
  std::string_view Model() const;

  IModelDevice* _device;
  const ControllerRules* _rules;
};

// Each call chooses anew; a record's GetController() keeps its first choice.
struct DeviceControllerManager {
  static DeviceControllerBase GetDeviceController(DModelMainDeviceInfo& device);
  static DeviceControllerBase GetCenterBoxController(DModelCenterbox& hub);
  static DeviceControllerBase GetTerminalController(DModelTerminal& unit);
};

// The speaker that sends this device's codes, or null.
DevicePtr SoundBoxAbove(DModelMainDeviceInfo& device);

}  // namespace domovane
