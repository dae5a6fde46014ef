// The rows of the tables in data/tables, and of the area list. A missing member stays empty.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace domovane {

// A button of a drying rack; read by position.
struct ButtonListConfig {
  int ID = 0;
  std::string name;
  std::string icon;
  std::string sendName;
  bool isSelected = false;
  bool need = false;
};
BOOST_DESCRIBE_STRUCT(ButtonListConfig, (), (ID, name, icon, sendName, isSelected, need))

// A kind of estate service, by `type`.
struct EstateServiceTypeConfig {
  std::string type;
  std::string name;
  std::string icon;
};
BOOST_DESCRIBE_STRUCT(EstateServiceTypeConfig, (), (type, name, icon))

// A device kind, by `e_type`.
struct MainDeviceTypeConfig {
  std::string type;
  std::string name;
  std::string icon;
  std::string icon2;
  std::string icon1;
  std::string icon4;
  std::string configicon;
  std::string owner;
  std::string addflow;
};
BOOST_DESCRIBE_STRUCT(MainDeviceTypeConfig, (),
                      (type, name, icon, icon2, icon1, icon4, configicon, owner, addflow))

// A text, by name.
struct OtherConfig {
  std::string name;
  std::string content;
};
BOOST_DESCRIBE_STRUCT(OtherConfig, (), (name, content))

// A kind of push message.
struct PushGeTuiMsgConfig {
  int id = 0;
  std::string name;
  std::string icon;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(PushGeTuiMsgConfig, (), (id, name, icon, type))

// A room type, by `type`.
struct RoomTypeConfig {
  std::string type;
  std::string name;
  std::string icon;
  std::string smallIcon;
};
BOOST_DESCRIBE_STRUCT(RoomTypeConfig, (), (type, name, icon, smallIcon))

// A preset room name; read by position.
struct RoomListConfig {
  int roomID = 0;
  std::string roomName;
};
BOOST_DESCRIBE_STRUCT(RoomListConfig, (), (roomID, roomName))

// A device kind offered for adding; read in order.
using ShowDeviceConfig = MainDeviceTypeConfig;

// A smart device and how it is set up, by `e_model`.
struct SmartDeviceConfig {
  std::string model;
  std::string type;
  std::string name;
  std::string icon;
  std::string configicon;
  std::string addflow;
  std::string apflow;
  std::string initProps;
};
BOOST_DESCRIBE_STRUCT(SmartDeviceConfig, (),
                      (model, type, name, icon, configicon, addflow, apflow, initProps))

// A sound of the debug recording page; read by position.
struct SoundConfig {
  int id = 0;
  std::string name;
  std::string speak;
};
BOOST_DESCRIBE_STRUCT(SoundConfig, (), (id, name, speak))

// A test account.
struct TestIdInfoConfig {
  std::string ID;
  std::string password;
  std::string content;
};
BOOST_DESCRIBE_STRUCT(TestIdInfoConfig, (), (ID, password, content))

// An example sentence for the voice assistant.
struct VoiceTipsConfig {
  int id = 0;
  std::string content;
};
BOOST_DESCRIBE_STRUCT(VoiceTipsConfig, (), (id, content))

// A kind of weather, by its code in decimal.
struct WeatherConfig {
  int id = 0;
  std::string name;
  std::string icon;
  int type = 0;
};
BOOST_DESCRIBE_STRUCT(WeatherConfig, (), (id, name, icon, type))

// A camera's picture, by its `type`.
struct YsDevicertpeConfig {
  std::string type;
  std::string url;
};
BOOST_DESCRIBE_STRUCT(YsDevicertpeConfig, (), (type, url))

struct AreaConfig {
  std::string name;
  std::string id;  // The administrative division code.
  std::string en;  // The name in pinyin, by which lists are sorted.
};
BOOST_DESCRIBE_STRUCT(AreaConfig, (), (name, id, en))

using CountyConfig = AreaConfig;

struct CityConfig : AreaConfig {
  std::vector<CountyConfig> couties;
};
BOOST_DESCRIBE_STRUCT(CityConfig, (AreaConfig), (couties))

struct ProvinceConfig : AreaConfig {
  std::vector<CityConfig> cities;
};
BOOST_DESCRIBE_STRUCT(ProvinceConfig, (AreaConfig), (cities))

}  // namespace domovane
