/*
 * Fetches the conditions and the controllable items for body-sensor linkages and keeps the last
 * accepted answer of each. Both requests name the current home, and their handlers store the reply
 * before broadcasting, so listeners can read the new data straight away. The two differ on
 * failure: conditions are replaced by a built-in list, while items stay as they were and a tip is
 * shown.
 */
#include "automation/model/body_sensor.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "net/net_return.h"

namespace domovane {
namespace {

DModelBodySensorProps BuiltInConditions() {
  return {{{.name = "triggerStatus", .cnName = "有人移动", .notTrigger = 0},
           {.name = "notTrigger1", .cnName = "1分钟无人移动", .notTrigger = 1},
           {.name = "notTrigger2", .cnName = "2分钟无人移动", .notTrigger = 1},
           {.name = "notTrigger5", .cnName = "5分钟无人移动", .notTrigger = 1},
           {.name = "notTrigger10", .cnName = "10分钟无人移动", .notTrigger = 1}}};
}

}  // namespace

void CDataBodySensor::GetHumanDetectionTriggerProps() {
  Request<DModelBodySensorProps>(CAppRequestUrlConfig::getHumanDetectionTriggerProps,
                                 {{"homeId", CDataMainData::o().currentHomeId()}},
                                 Bind(&CDataBodySensor::OnProps), Busy::Shown);
}

void CDataBodySensor::GetHumanDetectionControlItems() {
  // Taken once, so that the request and the stored answer carry the same home even if the user
  // switches homes before the reply.
  const std::string homeId = CDataMainData::o().currentHomeId();
  Request<DModelSkill>(CAppRequestUrlConfig::getHumanDetectionControlItems, {{"homeId", homeId}},
                       Bind(&CDataBodySensor::OnItems, homeId), Busy::Shown);
}

const DModelSkill& CDataBodySensor::skillModel() const {
  // Static because the function returns a reference, which must outlive the call.
  static const DModelSkill kNone;
  return _itemsHomeId == CDataMainData::o().currentHomeId() ? _skillModel : kNone;
}

// The pointer leads into _moveProps and dangles once OnProps replaces the list, so it must not be
// kept across requests.
const DModelBodySensorProp* CDataBodySensor::FindCondition(const std::string& name) const {
  for (const DModelBodySensorProp& condition : _moveProps.list) {
    if (condition.name == name) return &condition;
  }
  return nullptr;
}

void CDataBodySensor::OnProps(const ResponseData<DModelBodySensorProps>& reply) {
  // An empty list is the server's answer; only a failed one falls back.
  _moveProps = CNetReturn::NotFailed(reply) ? reply.data : BuiltInConditions();
  Broadcast(CDataConsts::KDataGetHumanDetectionControlProps);
}

void CDataBodySensor::OnItems(const std::string& homeId, const ResponseData<DModelSkill>& reply) {
  if (!CNetReturn::NotFailed(reply)) return Tips::Show(CDataStringConsts::SHOW_GETSkills_FAIL);
  _skillModel = reply.data;
  _itemsHomeId = homeId;
  Broadcast(CDataConsts::KDataGetHumanDetectionControlItems);
}

}  // namespace domovane
