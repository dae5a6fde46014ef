/*
 * Works on the detection modes held in SecurityModes and keeps its own rows of detectors for the
 * mode being edited. Editing runs in order: getAllDectorDevice fills the rows, ReqSwitchStaus
 * flips them locally, and ReqSetting sends the ones that are off. Adding and deleting are guarded
 * by pending marks, which the replies or OnExit clear.
 */
#include "automation/model/security.h"

#include <algorithm>
#include <utility>

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/security_modes.h"
#include "net/net_return.h"

namespace domovane {

const std::optional<std::vector<DetectionModePtr>>& CDataOtherDector::dectionModelList() {
  return SecurityModes::o().dectionModelList;
}

// Modes store exclusions, so a detector that the list does not mention is on; an empty list leaves
// every detector on.
bool CDataOtherDector::isOnDector(const std::string& id, const std::vector<std::string>& excludeDevices) {
  return std::ranges::count(excludeDevices, id) == 0;
}

bool CDataOtherDector::alarmIsOn(const std::string& deviceid) {
  if (!dectionModelList()) return false;
  for (const DetectionModePtr& mode : *dectionModelList()) {
    // Returns at the first opened mode even when the answer is false, so later opened modes are
    // not consulted.
    if (mode && mode->opened) return isOnDector(deviceid, mode->excludeDevices);
  }
  return false;
}

const std::vector<ExcludeDevice>& CDataOtherDector::getAllDectorDevice(const DetectionMode& data) {
  // The rows are rebuilt in place: a new call discards unsent switches and invalidates references
  // to earlier rows. Without a current house the result is empty.
  _dectorDevice.clear();
  const HousePtr house = CDataMainData::o().currentHome();
  if (!house) return _dectorDevice;
  for (const RoomPtr& room : house->GetGrids()) {
    for (const DModelMainDeviceItem& row : room->getDevices()) {
      if (!row.deviceInfo || !row.deviceInfo->IsOtherDector()) continue;
      _dectorDevice.push_back({.id = row.deviceInfo->_id,
                               .deviceItem = row,
                               .isOn = isOnDector(row.deviceInfo->_id, data.excludeDevices),
                               .roomname = room->name});
    }
  }
  return _dectorDevice;
}

void CDataOtherDector::ReqSwitch(const std::string& id, bool open) {
  Request(CAppRequestUrlConfig::openDetection, {{"detectionId", id}, {"opened", open}},
          Bind(&CDataOtherDector::OnChanged), Busy::Shown);
}

// A second tap while the server has yet to answer would delete the mode again, and be told that it is gone.
void CDataOtherDector::ReqDeleteDetection(const std::string& id) {
  // insert reports false when the id is already pending, which makes the set both the record and
  // the test. Different modes can be deleted at the same time.
  if (!_deleting.insert(id).second) return;
  Request(CAppRequestUrlConfig::deleteDetection, {{"detectionId", id}}, Bind([this, id](const Json& reply) {
            _deleting.erase(id);
            OnChanged(reply);
          }),
          Busy::Shown);
}

// A switch that the server refused must not stay where the finger left it.
void CDataOtherDector::OnChanged(const Json& reply) {
  // Success broadcasts nothing here, since the pushed list brings the change; only a refusal needs
  // the redraw.
  if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) Broadcast(CDataConsts::KDataDetectionMode);
}

// One at a time: a second tap while the server has yet to answer would add the mode twice.
void CDataOtherDector::ReqAddDetection(const std::string& name) {
  if (std::exchange(_adding, true)) return;
  Request(CAppRequestUrlConfig::addDetection, {{"name", name}}, Bind([this](const Json& reply) {
            // Cleared before the status is checked, so a refused name can be corrected and sent
            // again.
            _adding = false;
            if (CNetReturn::SucceededOrToast(ResponseStatus(reply)))
              Broadcast(CDataConsts::KDataAddDetection);
          }),
          Busy::Shown);
}

// Changes only the local row; an unknown id is ignored.
void CDataOtherDector::ReqSwitchStaus(const std::string& excludeId, bool ison) {
  const auto row = std::ranges::find(_dectorDevice, excludeId, &ExcludeDevice::id);
  if (row != _dectorDevice.end()) row->isOn = ison;
}

void CDataOtherDector::ReqSetting(const DetectionMode& modelData, Callback<> done) {
  JsonArray excluded;
  // The exclusions come from the rows and not from modelData, so the rows must have been filled
  // for this same mode. With rows A on and B off, only B's id is sent.
  for (const ExcludeDevice& row : _dectorDevice) {
    if (!row.isOn) excluded.push_back(Json(row.id));
  }
  Request(CAppRequestUrlConfig::editDetection, {{"detectionId", modelData._id}, {"excludeDevices", excluded}},
          Bind([done = std::move(done)](const Json& reply) {
            if (CNetReturn::SucceededOrToast(ResponseStatus(reply)) && done) done();
          }),
          Busy::Shown);
}

void CDataOtherDector::OnExit() {
  // Pending marks left from one session would otherwise block adding or deleting in the next.
  _adding = false;
  _deleting.clear();
  _dectorDevice.clear();
  SecurityModes::o().Clear();
}

}  // namespace domovane
