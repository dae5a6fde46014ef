// The removed devices that the server keeps for the current house.
//
//   KDataRecycleData     after every list reply
//   KDataRecycleDelete   when a device has left the bin, either way
#pragma once

#include <vector>

#include "framework/store/data_module.h"
#include "home/model/records/device.h"

namespace domovane {

struct DModelRecycleControl {
  std::string _id;
  std::string serialno;
  bool isRegistered = false;
  DeviceList lights;
};
BOOST_DESCRIBE_STRUCT(DModelRecycleControl, (), (_id, serialno, isRegistered, lights))

struct DModelRecycle {
  DeviceList device;
  std::vector<DModelRecycleControl> switchPanel;
};
BOOST_DESCRIBE_STRUCT(DModelRecycle, (), (device, switchPanel))

// Something that goes with a removed device, or that it needs.
struct DModelRecycleDetail {
  std::string tag;
  std::string name;
};

// One row of the bin.
struct DModelRecycleItem {
  static constexpr int LEVEL_DEVICE = 0;
  static constexpr int LEVEL_SUB_DEVICE = 5;

  bool isSubDevice() const { return level == LEVEL_SUB_DEVICE; }
  std::vector<DModelRecycleDetail> details() const;

  int level = LEVEL_DEVICE;
  std::string parentDeviceName;
  DevicePtr device;
};
using RecycleItemPtr = std::shared_ptr<DModelRecycleItem>;

class CDataRecycleBinView : public CUserDataModule<CDataRecycleBinView> {
 public:
  CDataRecycleBinView() : CUserDataModule("CDataRecycleBinView") {}

  void GetRecycleDeviceList();
  // One device at a time: a tap while one goes, once the busy indicator has given up on a slow server, is
  // not sent.
  void DeleteDevice(const std::string& id);
  void RebindRecycleDevice(const std::string& homeGridId, const std::string& recycleDeviceId);

  // Each device, followed by its sub-devices.
  const std::vector<RecycleItemPtr>& listData() const { return _listData; }
  // Why the last list could not be had; empty when it could.
  const std::string& listError() const { return _listError; }
  // The device that left the bin last, deleted or restored, so that the page of that device, and no
  // other, closes on KDataRecycleDelete.
  const std::string& takenOut() const { return _takenOut; }

 private:
  void OnList(const std::string& homeId, const ResponseData<DModelRecycle>& reply);
  void OnTakenOut(const std::string& id, const Json& reply);
  void parseData(const DModelRecycle& data);

  std::vector<RecycleItemPtr> _listData;
  std::string _listError;
  std::string _takenOut;
  bool _takingOut = false;
};

}  // namespace domovane
