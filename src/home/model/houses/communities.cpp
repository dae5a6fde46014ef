#include "home/model/houses/communities.h"

#include "base/log.h"
#include "framework/consts/request_urls.h"
#include "home/model/consts.h"
#include "home/model/houses/areas.h"
#include "net/http_manager.h"

namespace domovane {
namespace {

constexpr int kPageForAll = 10000;

}  // namespace

CommunityPtr CDataCommunities::GetCommunity() {
  if (!_community) _community = std::make_shared<DModelCommunity>();
  return _community;
}

void CDataCommunities::SetProvince(const std::string& provinceId, const std::string& name) {
  if (provinceId != GetProvinceId()) {
    SetCity({}, {});
    SetCountyId({}, {});
  }
  _community->provinceId = provinceId;
  _community->province = name;
}

void CDataCommunities::SetCity(const std::string& cityId, const std::string& name) {
  if (cityId != GetCityId()) SetCountyId({}, {});
  _community->cityId = cityId;
  _community->city = name;
}

void CDataCommunities::SetCountyId(const std::string& countyId, const std::string& name) {
  DModelCommunity& draft = *GetCommunity();
  draft.countyId = countyId;
  draft.county = name;
}

void CDataCommunities::SetFloorId(const std::string& floorId, const std::string& floorName) {
  DModelCommunity& draft = *GetCommunity();
  draft.floorId = floorId;
  draft.floorName = floorName;
}

void CDataCommunities::SetBuildingAndUnit(const std::string& building, const std::string& unit,
                                          const std::string& homeNumber) {
  DModelCommunity& draft = *GetCommunity();
  draft.building = building;
  draft.unit = unit;
  draft.homeNumber = homeNumber;
}

void CDataCommunities::SettingRooms(std::string_view room, std::string_view hall, std::string_view kitchen,
                                    std::string_view toilet, std::string_view study) {
  DModelCommunity& draft = *GetCommunity();
  draft.room = text::ToInt(room).value_or(0);
  draft.hall = text::ToInt(hall).value_or(0);
  draft.kitchen = text::ToInt(kitchen).value_or(0);
  draft.toilet = text::ToInt(toilet).value_or(0);
  draft.study = text::ToInt(study).value_or(0);
}

// Another area's communities, which the user could pick for this one, are not kept while its own come.
void CDataCommunities::RequestCommunity(const std::string& areaName) {
  if (std::exchange(_askedArea, areaName) != areaName) _userCommunities.clear();
  const JsonObject body{{"area", areaName}, {"pageSize", kPageForAll}};
  CLog::Debug(json::Write(body));
  CHttpManager::o().Request<UserCommunityList>(CAppRequestUrlConfig::httpFloorList, body,
                                               Bind(&CDataCommunities::OnCommunity, areaName),
                                               HttpMethod::Post, Busy::Shown);
}

// The list of an area that the user has left comes too late.
void CDataCommunities::OnCommunity(const std::string& areaName,
                                   const ResponseData<UserCommunityList>& reply) {
  CLog::Debug("===onCommunity===");
  if (areaName == _askedArea) SetUserCommunities(reply.data);
}

void CDataCommunities::SetUserCommunities(UserCommunityList communities) {
  _userCommunities = std::move(communities);
  Broadcast(CDataConsts::KDataAddCommunities);
}

UserCommunityList CDataCommunities::GetFilterUserCommunities(std::string_view name) const {
  return NamedLike(_userCommunities, name);
}

}  // namespace domovane
