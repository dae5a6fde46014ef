// The tree of what a user owns: houses, their floors with a hub each, their rooms with a control unit each,
// and the rooms' devices. Lists never hold a null entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "home/model/records/device.h"
#include "home/model/records/readings.h"

namespace domovane {

// What hubs and control units share.
struct ControlHardware : IModelDevice {
  // A V2 unit has its own Wi-Fi and can serve as its floor's hub.
  bool isV2() const { return deviceType == "kvd-q060101"; }

  std::string serialno;
  std::string type;
  std::string code;
  std::string deviceType;  // The hardware generation.
  double temperature = 0;
  double humidity = 0;
};
BOOST_DESCRIBE_STRUCT(ControlHardware, (IModelDevice),
                      (serialno, type, code, deviceType, temperature, humidity))

// A floor's hub, "主控".
struct DModelCenterbox : ControlHardware {
  bool isLumBra() const { return deviceType == "01"; }  // First generation.
  bool isSorVik() const { return deviceType == "11"; }  // Second generation.

  std::string layer;  // Set by the house cache.
  std::string ssid;
  std::string passwd;
};
BOOST_DESCRIBE_STRUCT(DModelCenterbox, (ControlHardware), (layer, ssid, passwd))

// A room's control unit, "单元".
struct DModelTerminal : ControlHardware {
  bool isLumBra() const { return deviceType == "02"; }
  bool isSorVik() const { return deviceType == "12"; }

  std::string centerBox;     // The id of its floor's hub; set by the house cache.
  std::string homeGrid;      // Likewise the id of its room.
  bool isCenterBox = false;  // It is the floor's hub as well.
  int rssi = 0;
};
BOOST_DESCRIBE_STRUCT(DModelTerminal, (ControlHardware), (centerBox, homeGrid, isCenterBox, rssi))

// One row of a device list.
struct DModelMainDeviceItem {
  static constexpr int LEVEL_DEVICE = 1;
  static constexpr int TWO_LEVEL_DEVICE = 2;
  static constexpr int THREE_LEVEL_DEVICE = 3;

  int level = LEVEL_DEVICE;
  DevicePtr deviceInfo;
};
using DeviceRows = std::vector<DModelMainDeviceItem>;

struct DModelRoomInfo {
  // Devices and their direct sub-devices that are on.
  int runningDeviceCount() const;

  // The home list's rows: each device, and under a radio bridge its remotes.
  DeviceRows getDevices() const;
  // The pickers' rows: what can be controlled, in place of the panels and bridges that carry it.
  DeviceRows getSimpDevices() const;
  DeviceRows getSafeDevices() const;
  // Also tells each sub-device its parent, and a switch panel's keys how many they are.
  static DeviceRows getSubDevice(DModelMainDeviceInfo& device);

  // The latest reading of its unit, or else of its floor's hub; null when there is none.
  SensorPtr GetSensor() const;

  std::string _id;
  std::string layer;  // Set by the house cache.
  std::string name;
  std::string gridType;  // A key of the room-type table.
  TerminalPtr terminal;
  DeviceList devices;
  bool isSelected = false;  // The room pickers' mark.
};
BOOST_DESCRIBE_STRUCT(DModelRoomInfo, (), (_id, layer, name, gridType, terminal, devices))

// A floor.
struct DModelLayerInfo {
  // The latest reading of its hub; null when there is none.
  SensorPtr GetSensor() const;

  std::string _id;
  std::string name;
  int index = 0;     // Negative below ground.
  std::string home;  // Set by the house cache.
  CenterBoxPtr centerBox;
  std::vector<RoomPtr> homeGrids;
};
BOOST_DESCRIBE_STRUCT(DModelLayerInfo, (), (_id, name, index, home, centerBox, homeGrids))

struct DModelHouseInfo {
  std::vector<CenterBoxPtr> centerBoxs() const;
  CenterBoxPtr getCenterBoxByLayer(std::string_view layerid) const;
  // By the hub's serial number, not its `_id`.
  CenterBoxPtr getCenterBoxByID(std::string_view id) const;
  // Every room, floor by floor.
  std::vector<RoomPtr> GetGrids() const;
  // Its picture, which follows from its place in the user's list; empty when it is not listed.
  std::string getIconUrl() const;

  std::string _id;
  std::string floorName;   // The residential community.
  std::string floorId;     // Its id.
  std::string surname;     // The building's number.
  std::string homeNumber;  // The flat's.
  std::string storey;      // The entrance's.
  bool haveNewRecycleItem = false;
  int defenceState = 0;
  std::string province;
  std::string area;
  std::string city;
  std::string areaId;
  std::vector<LayerPtr> layers;
};
BOOST_DESCRIBE_STRUCT(DModelHouseInfo, (),
                      (_id, floorName, floorId, surname, homeNumber, storey, haveNewRecycleItem, defenceState,
                       province, area, city, areaId, layers))

// The body of the push "onHomeInfo".
struct DModelHomeInfo {
  std::string uid;  // The mobile number of the account that owns the homes.
  std::optional<HouseList> homes;
};
BOOST_DESCRIBE_STRUCT(DModelHomeInfo, (), (uid, homes))

// One row of a list of floors and rooms.
struct DModelRoomType {
  static constexpr int LEVEL_ADDROOM = 0;
  static constexpr int LEVEL_ROOM = 1;
  static constexpr int LEVEL_LAYER = 2;

  int level = LEVEL_ADDROOM;
  bool canDeleteLayer = false;
  RoomPtr roomInfo;
  LayerPtr layerInfo;
};

}  // namespace domovane
