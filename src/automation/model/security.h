// Security modes: switching them, deleting and adding them, and which detectors each leaves out. The list
// itself is the server's, pushed as a whole after every change.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/records/detection_mode.h"
#include "home/model/records/home_tree.h"

namespace domovane {

// One detector of the house as a mode sees it.
struct ExcludeDevice {
  std::string id;
  DModelMainDeviceItem deviceItem;
  bool isOn = false;  // It raises the alarm in the mode.
  std::string roomname;
};

// Its exit, at logout, forgets the modes.
class CDataOtherDector : public CUserDataModule<CDataOtherDector> {
 public:
  CDataOtherDector() : CUserDataModule("CDataOtherDector") {}

  // Null until the first push.
  static const std::optional<std::vector<DetectionModePtr>>& dectionModelList();
  static bool isOnDector(const std::string& id, const std::vector<std::string>& excludeDevices);
  // The first mode that is on decides; false while none is.
  static bool alarmIsOn(const std::string& deviceid);

  // The detectors of the current house, kept for the rows that switch them.
  const std::vector<ExcludeDevice>& getAllDectorDevice(const DetectionMode& data);
  const std::vector<ExcludeDevice>& dectorDevice() const { return _dectorDevice; }

  // A refusal says why and redraws the list as the server last pushed it. A mode that is being deleted is not
  // deleted again until the server has answered.
  void ReqSwitch(const std::string& id, bool open);
  void ReqDeleteDetection(const std::string& id);
  // Raises KDataAddDetection once the server has taken it; the list follows as a push. While one waits for
  // its answer, another is not sent.
  void ReqAddDetection(const std::string& name);
  void ReqSwitchStaus(const std::string& excludeId, bool ison);
  // Sends the detectors that are switched off, then runs `done`.
  void ReqSetting(const DetectionMode& modelData, Callback<> done);

 private:
  void OnExit() override;
  void OnChanged(const Json& reply);

  std::vector<ExcludeDevice> _dectorDevice;
  bool _adding = false;  // An added mode waits for the server's answer.
  std::set<std::string> _deleting;
};

}  // namespace domovane
