/*
 * Answers what kind a device is, from the record's type, model and properties as they stand at
 * each call; no answer is stored. The simple tests are generated from the table in
 * device_kinds.def, one method for each entry, and the handwritten ones below combine those with
 * lists of models or with properties. The master and slave tests also compare the record's own id
 * with its "master" property.
 */
#include <algorithm>

#include "base/text.h"
#include "home/model/records/device.h"

namespace domovane {
namespace {

using text::Contains;

// Gives plain equality the same call shape as Contains, so that a table entry can name either as
// its comparison.
bool Equals(std::string_view field, std::string_view literal) {
  return field == literal;
}

}  // namespace

// The header expands the same table into declarations, so an entry added there is declared and
// defined together. Its field must be a member that converts to text, and its comparison a
// function visible here.
#define DEVICE_KIND(test, field, comparison, literal) \
  bool DModelMainDeviceInfo::test() const {           \
    return comparison(field, literal);                \
  }
#include "home/model/records/device_kinds.def"
#undef DEVICE_KIND

bool DModelMainDeviceInfo::IsWifispVII() const {
  return IsWifisp() && text::IsOneOf(e_model, {"wifizpdev2", "wifizpdev2_ttl"});
}

// Either field is enough: a "hanger_sp" model counts whatever its type says.
bool DModelMainDeviceInfo::IsHander() const {
  return e_type == "hanger" || e_model == "hanger_sp";
}

bool DModelMainDeviceInfo::IsOtherDector() const {
  return text::IsOneOf(
      e_type, {"humanDetection", "gateMagnetic", "fireDetection", "alarm", "temperatureHumidity", "cube"});
}

bool DModelMainDeviceInfo::IsColorLightQel() const {
  return text::IsOneOf(e_model, {"colorLight_qel", "colorLight_nuvrel"});
}

bool DModelMainDeviceInfo::IsBathHeaterNuvrel() const {
  // The first test takes any model with that prefix, so "bathHeater_falcaro2" passes; the others
  // must match in full, so "bathHeater_qel3" does not.
  return e_model.starts_with("bathHeater_falcaro") ||
         text::IsOneOf(e_model,
                       {"bathHeater_nuvrel", "bathHeater_nuvrel2", "bathHeater_qel", "bathHeater_qel2",
                        "bathHeater_yunduo", "bathHeater_yongqiwl1", "bathHeater_yongqiwl2"});
}

bool DModelMainDeviceInfo::isLightIR() const {
  return IsLight() && Contains(e_model, "light_irkukong");
}

bool DModelMainDeviceInfo::IsCustomControl() const {
  return e_type == "custom" && !IsCustomSP();
}

bool DModelMainDeviceInfo::IsLightOrCustom() const {
  return IsLight() || IsCustomControl();
}

bool DModelMainDeviceInfo::IsLightMaster() const {
  // A master names itself. The id must not be empty, because a missing "master" also reads as "",
  // and a record with neither would otherwise pass as its own master.
  return IsLightOrCustom() && !_id.empty() && GetProperty("master") == _id;
}

bool DModelMainDeviceInfo::IsLight_slave() const {
  // With the id "a", a "master" of "b" makes a slave, "a" makes a master, and a missing or null
  // one makes neither, so a light that stands alone fails both tests.
  return IsLightOrCustom() && !text::IsOneOf(GetProperty("master"), {"", _id});
}

bool DModelMainDeviceInfo::IsRobot() const {
  return text::IsOneOf(e_model, {"robot_cjs", "robot_kxr"});
}

bool DModelMainDeviceInfo::IsGeneralWiFi() const {
  using Device = DModelMainDeviceInfo;
  // A device belongs if any one test accepts it, so the order affects only how soon the search
  // stops. A new kind needs just its test added here.
  static constexpr KindTest kGeneralWiFi[] = {&Device::IsTowelRackRemu,
                                              &Device::isSwitchPanel_corvane,
                                              &Device::isSceneSelector_corvane,
                                              &Device::isHanger_Hlt,
                                              &Device::IsHangerMingmeng,
                                              &Device::IsBathHeaterCorvane080,
                                              &Device::IsCoolMasterZH,
                                              &Device::IsCoolMasterKL,
                                              &Device::IsBedController_ravendo,
                                              &Device::IsColorLightQel,
                                              &Device::isHanger_Duya,
                                              &Device::isHanger_Ypr,
                                              &Device::isFan_yongqi,
                                              &Device::isWaterHeater_ydls,
                                              &Device::isHanger_Falcaro,
                                              &Device::isBathHeater_scene,
                                              &Device::isHanger_dd,
                                              &Device::isBathHeater_demo,
                                              &Device::isBathHeater_zhouju,
                                              &Device::isTemperatureBox_meijia,
                                              &Device::isBathHeater_pinge,
                                              &Device::isBathHeater_pinge2,
                                              &Device::isBathHeater_yulin,
                                              &Device::isBathHeater_mcl,
                                              &Device::isBathHeater_mcl2,
                                              &Device::isBathHeater_outaman,
                                              &Device::isSceneSelector_corvane4,
                                              &Device::isSceneSelector_corvane6,
                                              &Device::isBathHeater_corvaneQS080,
                                              &Device::isBathHeater_corvaneQS097};
  return std::ranges::any_of(kGeneralWiFi, [this](KindTest test) { return (this->*test)(); });
}

bool DModelMainDeviceInfo::IsControl_zpk() const {
  // A missing or null "switchType" reads as 0, and so does not match.
  return GetPropertyInt("switchType") == 3;
}

}  // namespace domovane
