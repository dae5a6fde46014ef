/*
 * Supplies what a skill can be triggered by: a catalogue fetched for the current home, and a
 * weather item built locally. The catalogue is stored with the id of the home it was requested
 * for, and skillModel compares that id with the current home on each read, so switching homes
 * hides it without clearing it.
 */
#include "automation/model/skill_service.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// The weather trigger's own codes; a weather limit encodes the same weathers as bits.
constexpr std::pair<const char*, int> kWeathers[] = {
    {"晴天", 1}, {"阴天", 2}, {"下雨", 3}, {"下雪", 4}, {"雾霾", 5},
};

}  // namespace

void CDataSkill::GetCanTriggerItems() {
  const std::string homeId = CDataMainData::o().currentHomeId();
  Request<DModelSkill>(CAppRequestUrlConfig::getCanTriggerItems, {{"homeId", homeId}},
                       Bind(&CDataSkill::OnRemoteData, homeId), Busy::Shown);
}

const DModelSkill& CDataSkill::skillModel() const {
  static const DModelSkill kNone;
  return _skillHomeId == CDataMainData::o().currentHomeId() ? _skillModel : kNone;
}

void CDataSkill::OnExit() {
  _skillModel = {};
  _skillHomeId.clear();
}

void CDataSkill::OnRemoteData(const std::string& homeId, const ResponseData<DModelSkill>& reply) {
  if (!CNetReturn::NotFailed(reply)) return Tips::Show(CDataStringConsts::SHOW_GETSkills_FAIL);
  _skillModel = reply.data;
  // The home of the request, not the one current now; a late reply is stored but stays hidden
  // while another home is current.
  _skillHomeId = homeId;
  Broadcast(CDataConsts::KDataGetCanTriggerItem);
}

std::shared_ptr<DModelSkillItem> CDataSkill::GetWeatherDModelSkillItem() {
  auto item = std::make_shared<DModelSkillItem>();
  item->type = "weather";
  item->model = "天气";
  for (const auto& [word, code] : kWeathers) {
    // Each weather becomes its own property: 下雨 carries value 3 and offers the choices 开始 (1) and
    // 结束 (2).
    DModelSkillProp& prop = item->props.emplace_back();
    prop.type = "enum";
    prop.name = prop.cnName = word;
    prop.value = code;
    prop.enumList = {{.cnName = "开始", .value = kWeatherBegins}, {.cnName = "结束", .value = kWeatherEnds}};
  }
  return item;
}

}  // namespace domovane
