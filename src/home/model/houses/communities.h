// The draft from which a house is made, and the residential communities of the area last asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/store/data_module.h"

namespace domovane {

struct DModelCommunity {
  std::string provinceId;
  std::string province;
  std::string cityId;
  std::string city;
  std::string countyId;
  std::string county;
  std::string floorId;  // The community's; empty for one typed in by hand.
  std::string floorName;
  std::string kkareaId;
  std::string building;
  std::string unit;
  std::string homeNumber;
  int layer = 0;

  // How many rooms of each kind.
  int room = 0;
  int hall = 0;
  int toilet = 0;
  int kitchen = 0;
  int study = 0;
};
// Shared, because the page that began the pickers keeps the draft after they have dropped it.
using CommunityPtr = std::shared_ptr<DModelCommunity>;

struct DModelUserCommunity {
  std::string _id;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DModelUserCommunity, (), (_id, name))
using UserCommunityList = std::vector<DModelUserCommunity>;

// Every exit drops the draft, whoever entered.
class CDataCommunities : public CUserDataModule<CDataCommunities> {
 public:
  CDataCommunities() : CUserDataModule("CDataCommunities") {}

  // Never null.
  CommunityPtr GetCommunity();

  // Another province or city forgets the choices within the old one.
  void SetProvince(const std::string& provinceId, const std::string& name);
  void SetCity(const std::string& cityId, const std::string& name);
  void SetCountyId(const std::string& countyId, const std::string& name);
  void SetFloorId(const std::string& floorId, const std::string& floorName);
  void SetBuildingAndUnit(const std::string& building, const std::string& unit,
                          const std::string& homeNumber);
  void SetLayer(int layer) { GetCommunity()->layer = layer; }
  // A text that is no whole number counts as 0.
  void SettingRooms(std::string_view room, std::string_view hall, std::string_view kitchen,
                    std::string_view toilet, std::string_view study);

  std::string GetProvinceId() { return GetCommunity()->provinceId; }
  std::string GetCityId() { return GetCommunity()->cityId; }
  std::string GetCountId() { return GetCommunity()->countyId; }
  std::string GetFloorId() { return GetCommunity()->floorId; }

  // Ends in KDataAddCommunities; with an empty list, if it fails.
  void RequestCommunity(const std::string& areaName);
  const UserCommunityList& UserCommunities() const { return _userCommunities; }
  void SetUserCommunities(UserCommunityList communities);
  UserCommunityList GetFilterUserCommunities(std::string_view name) const;

  // 1 has the account-type page add a house at once and without a toast. It lasts until that add ends.
  int directCreate = 0;
  void SetDirectCreate(int value) { directCreate = value; }

 private:
  void OnEnter(const Param&) override { GetCommunity(); }
  void OnExit() override { _community.reset(); }
  void OnCommunity(const std::string& areaName, const ResponseData<UserCommunityList>& reply);

  CommunityPtr _community;
  UserCommunityList _userCommunities;
  std::string _askedArea;  // The area whose communities are listed, or on their way.
};

}  // namespace domovane
