#include "home/model/houses/adding_house.h"

#include "account/model/auth.h"
#include "base/log.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/consts.h"
#include "home/model/houses/areas.h"
#include "net/net_return.h"

namespace domovane {
namespace {

JsonObject RoomCounts(const DModelCommunity& com) {
  const std::pair<const char*, int> kinds[] = {{"room", com.room},
                                               {"hall", com.hall},
                                               {"toilet", com.toilet},
                                               {"kitchen", com.kitchen},
                                               {"bookroom", com.study}};
  JsonObject counts;
  for (const auto& [kind, count] : kinds) {
    if (count > 0) counts[kind] = count;
  }
  return counts;
}

}  // namespace

void CDataAddingHouse::RequestAddingHouse(const DModelCommunity& com, Callback<> onFailure) {
  if (std::exchange(_adding, true)) return;
  const CommunityPtr place = CDataCommunities::o().GetCommunity();
  JsonObject body{{"floorId", com.floorId},       {"floorName", com.floorName},
                  {"homeNumber", com.homeNumber}, {"storey", com.unit},
                  {"surname", com.building},      {"layerName", "一楼"},
                  {"homeGrids", RoomCounts(com)}, {"province", place->province},
                  {"city", place->city},          {"area", place->county}};
  CLog::Debug("-----初始化参数请求添加新房子-----" + json::Write(body));
  Request(CAppRequestUrlConfig::addHome, std::move(body),
          Bind(&CDataAddingHouse::OnRemoteCommunity, std::move(onFailure)), Busy::Shown);
}

void CDataAddingHouse::RequestDefaultHouse(Callback<> onFailure) {
  if (_adding) return;
  const RespUser& user = CDataAuth::o().Respuser();
  const std::string province = user.province.empty() ? kHomeProvince : user.province;
  const std::string city = user.city.empty() ? kHomeCity : user.city;
  const std::string county = user.county.empty() ? kHomeCounty : user.county;

  CDataCommunities& draft = CDataCommunities::o();
  draft.SetProvince(province, province);
  draft.SetCity(city, city);
  draft.SetCountyId(county, county);
  draft.SetFloorId("", "我的家");
  draft.SetBuildingAndUnit("1", "1", "1");
  draft.SettingRooms("", "1", "", "", "");
  RequestAddingHouse(*draft.GetCommunity(), std::move(onFailure));
}

void CDataAddingHouse::OnRemoteCommunity(const Callback<>& onFailure, const Json& reply) {
  CLog::Debug("=============onRemoteCommunity===============" + json::Write(reply));
  _adding = false;
  const bool direct = std::exchange(CDataCommunities::o().directCreate, 0) == 1;
  if (!CNetReturn::Succeeded(reply)) return onFailure();

  if (!direct) Tips::Show(CDataStringConsts::SHOW_ADD_SUCCESS);
  Broadcast(CDataConsts::KDataAddHomesSuc);
}

}  // namespace domovane
