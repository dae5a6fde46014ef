/*
 * Keeps the last seen key states of a heater as strings, and answers what its model and the app's
 * edition imply. Remember() fills the states from a record, Toggle() reads one and sends its
 * opposite, and EnterData() empties them; all three go through one table that ties property names
 * to fields. The model questions ask heater() for their record, so they work alike on the held
 * heater and on a loose record.
 */
#include "panels/bath/heater_data.h"

#include <algorithm>

#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "net/net_return.h"
#include "panels/base/custom_keys.h"
#include "panels/bath/consts.h"

namespace domovane {
namespace {

constexpr int kAssumedTemperature = 38;

struct KeyState {
  std::string_view property;
  std::string CDataYuba::*field;
};

// Toggle() dereferences its search of this table unchecked, so a field without a row must not be
// passed to it.
constexpr KeyState kKeyStates[] = {
    {"type", &CDataYuba::type},           {"heat1", &CDataYuba::heat1},
    {"func", &CDataYuba::func},           {"safelock", &CDataYuba::safelock},
    {"frequency", &CDataYuba::frequency}, {"heat2", &CDataYuba::heat2},
    {"light", &CDataYuba::light},         {"blow", &CDataYuba::blow},
    {"breath", &CDataYuba::breath},       {"swingwind", &CDataYuba::swingwind},
    {"autoTest", &CDataYuba::autoTest},
};

}  // namespace

CDataYuba::CDataYuba() : CDataControlBase({"CDataYuba", CDataConsts::KDataYuba}) {}

void CDataYuba::EnterData(const Param&) {
  for (const KeyState& state : kKeyStates) (this->*state.field).clear();
  keyStudyList.clear();
}

void CDataYuba::_RealSendData() {
  const auto onReply = [](const Json& reply) {
    if (!CNetReturn::Succeeded(reply)) Broadcast(CDataConsts::KDataYubaConfig);
  };
  JsonArray props;
  AddOpertaionProp(props, "status", _controlData->GetPropertyInt("status"));
  Request(CAppRequestUrlConfig::remoteControll, CommandBody(_controlData->_id, std::move(props)),
          Bind(onReply), Busy::Hidden);
}

void CDataYuba::runStudy(const std::string& studyId) {
  RunCustomKey(studyId);
}

void CDataYuba::Remember(const DModelMainDeviceInfo& device) {
  for (const auto& [property, field] : kKeyStates) {
    if (device.props->contains(property)) this->*field = device.GetProperty(property);
  }
  // Unlike the key states, a temperature that the record lacks does not stay as last seen but
  // becomes 38. The model is asked of the held heater, not of `device`.
  if (hasTemperature()) curTemp = device.GetPropertyInt("curTemp", kAssumedTemperature);
}

void CDataYuba::Toggle(std::string CDataYuba::*key) {
  const KeyState& state = *std::ranges::find(kKeyStates, key, &KeyState::field);
  // An empty state is not "1", so the first press sends "1". The field itself is not changed here.
  SendData(state.property, this->*key == "1" ? "0" : "1");
}

std::string_view HeaterModel::Model() const {
  const DModelMainDeviceInfo* held = heater();
  return held ? std::string_view(held->e_model) : std::string_view();
}

bool HeaterModel::isFalcaro() const {
  const DModelMainDeviceInfo* held = heater();
  // The productModel can make a heater a falcaro whatever its e_model says, while isFalcaroSwing()
  // goes by e_model alone.
  return Model().starts_with("bathHeater_falcaro") ||
         (held && text::IsOneOf(held->GetProperty("productModel"), {"BHFL01", "BHFL02", "BHFL03"}));
}

bool HeaterModel::isNuvrel2() const {
  return text::IsOneOf(Model(), {"bathHeater_nuvrel2", "bathHeater_qel2"});
}

bool HeaterModel::isYueDuo() const {
  return Model() == "bathHeater_yunduo";
}

bool HeaterModel::isFalcaroSwing() const {
  return text::IsOneOf(Model(), {"bathHeater_falcaro22", "bathHeater_falcaro32"});
}

bool HeaterModel::isYongqi() const {
  return Model() == "bathHeater_yongqiwl1" || isYongqi2();
}

bool HeaterModel::isYongqi2() const {
  return Model() == "bathHeater_yongqiwl2";
}

bool HeaterModel::isPirv() const {
  return isNuvrel2() && CApplicationConfig::o().edition().pirvHeater;
}

bool HeaterModel::isTirsel() const {
  return isNuvrel2() && CApplicationConfig::o().edition().tirselHeater;
}

}  // namespace domovane
