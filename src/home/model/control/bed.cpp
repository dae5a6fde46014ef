#include "home/model/control/bed.h"

#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

DevicePtr Cached(const std::optional<std::string>& id) {
  return id ? CDataMainData::o().GetDeviceByID(*id) : nullptr;
}

std::string NameOf(const std::optional<std::string>& id, const char* side) {
  const DevicePtr device = Cached(id);
  return device ? device->getName() : side;
}

}  // namespace

CDataBed::CDataBed() : CDataControlBase({"CDataBed", CDataConsts::KDataBed}) {}

// A double bed opens on its left side, a single bed on its one side, the right. The bounds start afresh, so
// that one bed's limits never govern the next.
void CDataBed::EnterData(const Param&) {
  _parentData = _controlData;
  _leftId.reset();
  _rightId.reset();
  _personNum = _parentData->GetPropertyInt("personNum", 1);
  _isLeft = _personNum != 1;
  SetBounds(0, 0);
  _controlData = std::make_shared<DModelMainDeviceInfo>();
  _UpdateBedData();
}

void CDataBed::ExitData() {
  _leftId.reset();
  _rightId.reset();
}

DevicePtr CDataBed::GetLeftBed() const {
  return Cached(_leftId);
}

DevicePtr CDataBed::GetRightBed() const {
  return Cached(_rightId);
}

std::string CDataBed::GetLeftName() const {
  return NameOf(_leftId, "左边");
}

std::string CDataBed::GetRightName() const {
  return NameOf(_rightId, "右边");
}

// Of two controllers on one side, the later one counts.
void CDataBed::_UpdateBedData() {
  std::optional<std::string> left;
  std::optional<std::string> right;
  for (const DevicePtr& side : _parentData->subDevices) {
    if (!side) continue;
    (side->GetPropertyInt("isLeft") == 1 ? left : right) = side->_id;
  }
  if (left != _leftId) {
    _leftId = left;
    if (_isLeft) Show(_leftId);
  }
  if (right != _rightId) {
    _rightId = right;
    if (!_isLeft) Show(_rightId);
  }
}

// A copy of its own, so that the panel's local changes stay out of the cache until it is left.
void CDataBed::Show(const std::optional<std::string>& id) {
  DevicePtr shown = std::make_shared<DModelMainDeviceInfo>();
  if (const DevicePtr cached = Cached(id)) {
    shown = cached->ShallowCopy();
    shown->props = std::make_shared<JsonObject>(*cached->props);
  }
  SetControlData(shown, StateSend::LocalOnly);
}

void CDataBed::SetIsLeft(bool left) {
  if (_isLeft == left || !_parentData) return;
  _isLeft = left;
  _leftId.reset();
  _rightId.reset();
  _controlData = std::make_shared<DModelMainDeviceInfo>();
  _UpdateBedData();
  SetControlData(_controlData, StateSend::LocalOnly);
}

void CDataBed::TakeCachedBed() {
  if (!_parentData) return;
  if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_parentData->_id)) _parentData = cached;
  _UpdateBedData();
}

}  // namespace domovane
