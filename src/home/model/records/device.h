// The record of one device or sub-device: its properties, and the tests that say what kind it is.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers.h"
#include "home/model/records/learnt_code.h"
#include "home/model/records/model_device.h"

namespace domovane {

// A property's value as an argument: text of any kind, a number, a flag, JSON, or {} for null.
struct PropValue {
  PropValue() = default;
  template <class T>
  requires std::constructible_from<Json, const T&> PropValue(const T& from) : value(from) {}

  Json value;
};

// A text that the server leaves out is empty here.
struct DModelMainDeviceInfo : IModelDevice {
  // The copy that a panel works on. It shares `props`, the sub-devices and the learnt codes.
  DevicePtr ShallowCopy() const { return std::make_shared<DModelMainDeviceInfo>(*this); }

  // Empty when missing or null; a flag reads "True" or "False".
  std::string GetProperty(std::string_view pname) const;
  // A null value reads as zero; one that is missing or unfit gives `theDefault`.
  int GetPropertyInt(std::string_view pname, int theDefault = 0) const;
  std::int64_t GetPropertyLong(std::string_view pname, std::int64_t theDefault = 0) const;
  float GetPropertyFloat(std::string_view pname, float theDefault = 0) const;
  bool GetPropertyBool(std::string_view pname, bool theDefault = false) const;

  // Local only: nothing is sent.
  void SetProperty(std::string_view pname, PropValue value);
  void SetPropertyInt(std::string_view pname, int value) { SetProperty(pname, value); }
  void SetPropertyLong(std::string_view pname, std::int64_t value) { SetProperty(pname, value); }
  void SetPropertyFloat(std::string_view pname, float value) { SetProperty(pname, value); }
  void SetPropertyBool(std::string_view pname, bool value) { SetProperty(pname, value); }

  // The name to show: a slave light is named after its master, an unnamed device after its kind.
  std::string getName() const;
  std::string getTypeName() const;
  // Whether it is a two-way device.
  bool isDouble() const;
  std::shared_ptr<Study> GetStudyData(const std::string& sname) const { return studyData.Get(sname); }

#define DEVICE_KIND(test, field, comparison, literal) bool test() const;
#include "home/model/records/device_kinds.def"
#undef DEVICE_KIND

  bool IsWifispVII() const;    // A second-generation radio bridge.
  bool IsHander() const;       // A drying rack.
  bool IsOtherDector() const;  // A security sensor.
  bool IsColorLightQel() const;
  bool IsBathHeaterNuvrel() const;  // One of those that the common bath-heater panel serves.
  bool isLightIR() const;
  bool IsCustomControl() const;
  bool IsLightOrCustom() const;
  bool IsLightMaster() const;
  bool IsLight_slave() const;
  bool IsControl_zpk() const;  // A switch panel of switch type 3.
  bool IsRobot() const;        // A service robot, under either of the models it has shipped as.
  bool IsGeneralWiFi() const;  // One of the makers' Wi-Fi devices, with firmware of its own.

  // A member of its description written in place: a record in the house tree is written only so (but for
  // the links that the house cache sets itself), so that the cache knows to compare it again at the next
  // push. The states (isInit, isOnline, props) are written as they are.
  template <class Member, class Value>
  void SetDescribed(Member DModelMainDeviceInfo::*member, Value&& value) {
    Member& mine = this->*member;
    if constexpr (std::equality_comparable_with<Member, Value>) {
      if (mine == value) return;
    }
    mine = std::forward<Value>(value);
    CountDescriptionWrite();
  }
  void AddSubDevice(DevicePtr device) {
    subDevices.push_back(std::move(device));
    CountDescriptionWrite();
  }

  // These two come first, in the record's second line of the processor's cache: a push of states reads the
  // room and writes the properties.
  std::string homeGrid;  // The id of its room; set by the house cache.
  std::shared_ptr<JsonObject> props = std::make_shared<JsonObject>();  // Never null.
  std::string e_name;
  std::string e_type;   // The kind: "light".
  std::string e_model;  // The kind and a brand or variant: "light_ha".
  std::string pingpai;  // The brand.
  std::string typeName;
  std::string roomName;
  std::string typeCode;       // Its code set.
  bool parentIsInit = false;  // Of the top device above it; set by the house cache.
  DeviceList subDevices;
  std::string homeGridName;
  std::string homeName;
  std::string parentDeviceId;  // Set by the house cache.
  int lightCount = 0;
  std::string deviceKey;
  std::string serialno;
  std::string version;
  std::vector<std::string> subDeviceIds;
  QELDictionary<std::string, std::shared_ptr<Study>> studyData;

  // Out of line, so that the mapping is compiled once and not by every reader of a reply. It reads each key
  // of the object into the members of its name, in the object's order, as a reader of the text does.
  bool ReadJson(const Json& from);
  static constexpr bool kReadsMembersByKey = true;
  Json WriteJson() const;
};
BOOST_DESCRIBE_STRUCT(DModelMainDeviceInfo, (IModelDevice),
                      (e_name, homeGrid, e_type, e_model, pingpai, typeName, roomName, typeCode, parentIsInit,
                       subDevices, homeGridName, homeName, props, parentDeviceId, lightCount, deviceKey,
                       serialno, version, subDeviceIds, studyData))

// A kind test as a column of a table: &DModelMainDeviceInfo::IsAir.
using KindTest = bool (DModelMainDeviceInfo::*)() const;

}  // namespace domovane
