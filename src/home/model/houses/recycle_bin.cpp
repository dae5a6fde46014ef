#include "home/model/houses/recycle_bin.h"

#include "framework/consts/request_urls.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kSwitchPanel[] = "switchPanel";
constexpr int kUsualKeyCount = 3;

}  // namespace

std::vector<DModelRecycleDetail> DModelRecycleItem::details() const {
  if (isSubDevice()) return {{"依赖设备", parentDeviceName}};

  std::vector<DModelRecycleDetail> lines;
  for (const DevicePtr& sub : device->subDevices) lines.push_back({"子设备", sub->getName()});
  return lines;
}

void CDataRecycleBinView::GetRecycleDeviceList() {
  const std::string homeId = CDataMainData::o().currentHomeId();
  Request<DModelRecycle>(CAppRequestUrlConfig::getRecycleDeviceList, {{"homeId", homeId}},
                         Bind(&CDataRecycleBinView::OnList, homeId), Busy::Shown);
}

void CDataRecycleBinView::DeleteDevice(const std::string& id) {
  if (std::exchange(_takingOut, true)) return;
  Request(CAppRequestUrlConfig::removeRecycleDevice, {{"recycleDeviceId", id}},
          Bind(&CDataRecycleBinView::OnTakenOut, id), Busy::Shown);
}

void CDataRecycleBinView::RebindRecycleDevice(const std::string& homeGridId,
                                              const std::string& recycleDeviceId) {
  if (std::exchange(_takingOut, true)) return;
  Request(CAppRequestUrlConfig::rebindRecycleDevice,
          {{"homeGridId", homeGridId}, {"recycleDeviceId", recycleDeviceId}},
          Bind(&CDataRecycleBinView::OnTakenOut, recycleDeviceId), Busy::Shown);
}

// The bin of a house that the user has switched away from comes too late, and is not the bin of this one.
void CDataRecycleBinView::OnList(const std::string& homeId, const ResponseData<DModelRecycle>& reply) {
  if (homeId != CDataMainData::o().currentHomeId()) return;
  _listData.clear();
  _listError = reply.ok() ? "" : reply.errorText();
  if (reply.ok()) parseData(reply.data);
  Broadcast(CDataConsts::KDataRecycleData);
}

void CDataRecycleBinView::OnTakenOut(const std::string& id, const Json& reply) {
  _takingOut = false;
  if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
  _takenOut = id;
  GetRecycleDeviceList();
  Broadcast(CDataConsts::KDataRecycleDelete);
}

void CDataRecycleBinView::parseData(const DModelRecycle& data) {
  const auto add = [this](DModelRecycleItem row) {
    _listData.push_back(std::make_shared<DModelRecycleItem>(std::move(row)));
  };
  for (const DevicePtr& device : data.device) {
    if (device->e_type == kSwitchPanel)
      device->SetDescribed(&DModelMainDeviceInfo::lightCount,
                           json::Int(*device->props, "lightCount", kUsualKeyCount));
    add({.device = device});
    for (const DevicePtr& sub : device->subDevices) {
      if (sub->e_type == kSwitchPanel)
        sub->SetDescribed(&DModelMainDeviceInfo::lightCount, device->lightCount);
      add({DModelRecycleItem::LEVEL_SUB_DEVICE, device->getName(), sub});
    }
  }
}

}  // namespace domovane
