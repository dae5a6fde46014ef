// The catalogue of what can trigger a skill in a home. The app only reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/model/study/instruction.h"

namespace domovane {

// One thing that an item can report.
struct DModelSkillProp {
  std::string type;  // "enum", "integer" or "none".
  std::string name;
  std::string cnName;
  double value = 0;  // Where the number picker starts; of the weather, its code.
  // Whole numbers, unlike the doubles of DModelStudyInst, so a step of 0.5 cannot be held here.
  int min = 0;
  int max = 0;
  int step = 0;
  // Each entry pairs a label with a Json value, which may be text or a number. Being a plain
  // vector, it cannot tell a missing list from an empty one.
  std::vector<DModelStudyInstEnum> enumList;
};
// The member list is kept by hand: a field added to the struct but not here stays invisible to
// code that walks the description. The same goes for the records below.
BOOST_DESCRIBE_STRUCT(DModelSkillProp, (), (type, name, cnName, value, min, max, step, enumList))

struct DModelSkillLayer {
  std::string id;
  std::string name;
};
// The empty parentheses say that the record has no base class to describe.
BOOST_DESCRIBE_STRUCT(DModelSkillLayer, (), (id, name))

struct DModelSkillGrid {
  std::string id;
  std::string name;
  std::string gridType;
};
BOOST_DESCRIBE_STRUCT(DModelSkillGrid, (), (id, name, gridType))

struct DModelSkillDevice {
  std::string addTime;
  bool isInit = false;
  bool isOnline = false;
  std::string _id;
  std::string serialno;
  std::string e_model;
  std::string e_type;
  std::string e_name;
  std::string userAddThis;
  // Left as raw JSON, keyed by property name, so a reader must check that a property is there and
  // what type it has.
  JsonObject props;
};
BOOST_DESCRIBE_STRUCT(DModelSkillDevice, (),
                      (addTime, isInit, isOnline, _id, serialno, e_model, e_type, e_name, userAddThis, props))

// A detector attached to a camera.
struct DModelSkillDeviceDetector {
  std::string addTime;
  std::string deviceSerial;
  std::string detectorSerial;
  std::string detectorType;
  int detectorState = 0;
  std::string detectorTypeName;
  std::string location;
  // The states and switches from here on are ints that start at 0, so a 0 does not tell whether
  // the field was ever filled in.
  int zfStatus = 0;
  int uvStatus = 0;
  int iwcStatus = 0;
  int olStatus = 0;
  int atHomeEnable = 0;
  int outerEnable = 0;
  int sleepEnable = 0;
  std::string _id;
};
BOOST_DESCRIBE_STRUCT(DModelSkillDeviceDetector, (),
                      (addTime, deviceSerial, detectorSerial, detectorType, detectorState, detectorTypeName,
                       location, zfStatus, uvStatus, iwcStatus, olStatus, atHomeEnable, outerEnable,
                       sleepEnable, _id))

// A room's control unit.
struct DModelSkillTerminal {
  int baiMingState = 0;
  std::string regTime;
  bool isOnline = false;
  bool isInit = false;
  std::string lastSensorDataTime;
  std::string userAddThis;
  std::string serialno;
  std::string type;
  std::string ssid;
  std::string passwd;
  std::string deviceType;
  std::string repairCode;
  std::string _id;
  std::string code;
  // An unfilled record holds 0 as well, which looks the same as a real reading of 0.
  double temperature = 0;
  double humidity = 0;
};
BOOST_DESCRIBE_STRUCT(DModelSkillTerminal, (),
                      (baiMingState, regTime, isOnline, isInit, lastSensorDataTime, userAddThis, serialno,
                       type, ssid, passwd, deviceType, repairCode, _id, code, temperature, humidity))

// A camera.
struct DModelSkillYSDevice {
  std::string _id;
  std::string types;
  std::string url;
  std::string deviceType;
  std::string deviceName;
  std::string validateCode;
  std::string deviceSerial;
  std::string addTime;
  int cameraNum = 0;
  int defence = 0;
  int detectorNum = 0;
  std::string deviceCover;
  std::string deviceVersion;
  int isEncrypt = 0;
  bool isSupportMirrorCenter = false;
  bool isSupportPTZ = false;
  // An int among bools, so it can hold more than yes and no.
  int isSupportTalk = 0;
  bool isSupportZoom = false;
  int status = 0;
};
BOOST_DESCRIBE_STRUCT(DModelSkillYSDevice, (),
                      (_id, types, url, deviceType, deviceName, validateCode, deviceSerial, addTime,
                       cameraNum, defence, detectorNum, deviceCover, deviceVersion, isEncrypt,
                       isSupportMirrorCenter, isSupportPTZ, isSupportTalk, isSupportZoom, status))

// Where an item sits, and the one record that it stands for.
struct DModelSkillExtraInfo {
  // The layer and the grid are the place; the four members after them are the candidates for the
  // record. Test each before reading it, as the type itself does not enforce that just one is set.
  std::optional<DModelSkillLayer> layer;
  std::optional<DModelSkillGrid> grid;
  std::optional<DModelSkillYSDevice> ysDevice;
  std::optional<DModelSkillDeviceDetector> ysDetector;
  std::optional<DModelSkillDevice> device;
  std::optional<DModelSkillTerminal> terminal;
};
BOOST_DESCRIBE_STRUCT(DModelSkillExtraInfo, (), (layer, grid, ysDevice, ysDetector, device, terminal))

struct DModelSkillItem {
  // An open set: any text besides the five fixed ones is a device kind, so code that branches on
  // it needs a default case.
  std::string type;  // "terminal", "centerBox", "ysDevice", "ysDeviceDetector", "weather" or a device kind.
  std::string model;
  std::vector<DModelSkillProp> props;
  // Present in every item, though all its members may be empty.
  DModelSkillExtraInfo extraInfo;
};
BOOST_DESCRIBE_STRUCT(DModelSkillItem, (), (type, model, props, extraInfo))

struct DModelSkill {
  // Copying a DModelSkill copies the pointers, so both copies share their items and a change made
  // through one shows in the other.
  std::vector<std::shared_ptr<DModelSkillItem>> items;
};
BOOST_DESCRIBE_STRUCT(DModelSkill, (), (items))

}  // namespace domovane
