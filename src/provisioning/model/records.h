// The small records that set-ups exchange with the server and with devices, and the rows of their lists.
#pragma once

#include <string>

#include "base/record.h"
#include "navigation/records.h"

namespace domovane {

// The identity that the server gives a V2 unit.
struct DModelCenterboxV2 {
  std::string _id;
  std::string deviceKey;
  bool isCenterBox = false;  // It serves as its floor's hub.
};
BOOST_DESCRIBE_STRUCT(DModelCenterboxV2, (), (_id, deviceKey, isCenterBox))

// What a V2 unit announces to the phone.
struct DModelCenterBoxV2TCP {
  std::string appid;  // Its model code.
  std::string wifimac;
  std::string zigbeemac;
  std::string repairCode;
  std::string homeGridId;
  std::string ssid;
  std::string passwd;
};
BOOST_DESCRIBE_STRUCT(DModelCenterBoxV2TCP, (),
                      (appid, wifimac, zigbeemac, repairCode, homeGridId, ssid, passwd))

struct DModelDeviceWifiInfo {
  std::string ssid;
};
BOOST_DESCRIBE_STRUCT(DModelDeviceWifiInfo, (), (ssid))

// The identity reserved for a platform device before it joins the network.
struct DModelPlatformDevicePrevInfo {
  std::string _id;
  std::string deviceKey;
};
BOOST_DESCRIBE_STRUCT(DModelPlatformDevicePrevInfo, (), (_id, deviceKey))

// What a platform device says of itself.
struct DModelPlatformTypeInfo {
  // The type of a device that passes for any model.
  static constexpr char kAnyType[] = "all";

  std::string devicetype;
  std::string deviceid;
  std::string mac;
};
BOOST_DESCRIBE_STRUCT(DModelPlatformTypeInfo, (), (devicetype, deviceid, mac))

// One row of the installer's page.
struct DModelInstallerData {
  static constexpr int LEVEL_TERMINAL = 1;
  static constexpr int LEVEL_VOVIVE = 2;  // A radio bridge.

  int level = LEVEL_TERMINAL;
  TerminalPtr terminal;
  DevicePtr device;
};

}  // namespace domovane
