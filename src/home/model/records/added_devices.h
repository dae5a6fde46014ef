// What the server answers while devices are added and joined.
#pragma once

#include <string>
#include <vector>

#include "home/model/records/device.h"

namespace domovane {

struct DModelDeviceId {
  std::string deviceId;
  std::string deviceKey;
};
BOOST_DESCRIBE_STRUCT(DModelDeviceId, (), (deviceId, deviceKey))

// A switch panel that was added.
struct DModelControl {
  DevicePtr device;
};
BOOST_DESCRIBE_STRUCT(DModelControl, (), (device))

// The addresses handed to a hub that is being bound.
struct DModelServer {
  std::string server;
  std::string port;
  std::string serverback;
  std::string portback;
};
BOOST_DESCRIBE_STRUCT(DModelServer, (), (server, port, serverback, portback))

// A device that has joined a hub's Zigbee network.
struct DModelAddZigbee {
  std::string _id;
  std::string e_type;
  std::string e_model;
  std::string e_name;
  JsonObject props;
};
BOOST_DESCRIBE_STRUCT(DModelAddZigbee, (), (_id, e_type, e_model, e_name, props))

struct DModelAddZigbeeList {
  std::vector<DModelAddZigbee> subDeviceList;  // Those that joined since the hub was opened.
  bool isAddingSubDevice = false;              // The hub is still open.
  bool addMulti = false;
};
BOOST_DESCRIBE_STRUCT(DModelAddZigbeeList, (), (subDeviceList, isAddingSubDevice, addMulti))

}  // namespace domovane
