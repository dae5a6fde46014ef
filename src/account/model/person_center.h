// The requests of the personal centre: the user's name, password and picture, the accounts related to his,
// the address of the current home, the name of a school's homes, and feedback about a device at fault. Each
// answer is raised on the bus for the screens that wait for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/model/underway.h"
#include "framework/store/data_module.h"

namespace domovane {

// One account as the related accounts list it.
struct DModelSidebarRelativeAccountInfo {
  std::string username;
  std::string avatar;  // Empty when the account has no picture.
  std::string mobile;
};
BOOST_DESCRIBE_STRUCT(DModelSidebarRelativeAccountInfo, (), (username, avatar, mobile))

// The main account and its sub accounts.
struct DModelSidebarRelativeAccount {
  std::optional<DModelSidebarRelativeAccountInfo> parent;
  std::vector<DModelSidebarRelativeAccountInfo> sons;
};
BOOST_DESCRIBE_STRUCT(DModelSidebarRelativeAccount, (), (parent, sons))

// The community that a home is moved to, as the address page picked it.
struct HomeCommunity {
  std::string province;
  std::string city;
  std::string county;
  std::string kkareaId;
  std::string floorId;
  std::string floorName;
};

class CDataPersonCenter : public CUserDataModule<CDataPersonCenter> {
 public:
  CDataPersonCenter() : CUserDataModule("CDataPersonCenter") {}

  // KDataRelativeAccount with a DModelSidebarRelativeAccount; nothing when it fails.
  void RequsetRelativeAccount();
  // KDataUpdNickName once the account has the name.
  void UpdNickName(const std::string& nikeName);
  // KDataUpdPassword once the account holds the new password.
  void UpdatePassword(const std::string& oldPassword, const std::string& newPassword);
  // Leaves the main account: KDataReleaseLock; nothing when it fails.
  void releaseLock();
  // With no community only the door's three keys and the home travel. KDataUpdateHomeInfo.
  void UpdateHomeInfo(const HomeCommunity* com, const std::string& homeNumber, const std::string& surname,
                      const std::string& storey, const std::string& homeId);
  // Stores the picture, then makes it the account's: KDataReplacePhoto.
  void upLoadImage(std::string data);

  // The changes on their way, by route: each goes once at a time.
  Underway& underway() { return _underway; }

 private:
  void OnUploaded(const Json& result);

  Underway _underway;
};

// The one name that a school's edition gives all of the user's homes. Entering it asks for the name.
class CDataSchoolName : public CUserDataModule<CDataSchoolName> {
 public:
  CDataSchoolName() : CUserDataModule("CDataSchoolName") {}

  // KDataSchoolName with the reply's data.
  void getRemoteData();
  // KDataSetSchoolName.
  void setRemoteData(const std::string& name);
  // Empty before the first answer, and once the module is left.
  std::string getName() const;

  Underway& underway() { return _underway; }

 private:
  void OnEnter(const Param&) override { getRemoteData(); }
  void OnExit() override { _data.reset(); }

  std::optional<JsonObject> _data;
  Underway _underway;
};

class CDataFaultHelp : public CUserDataModule<CDataFaultHelp> {
 public:
  CDataFaultHelp() : CUserDataModule("CDataFaultHelp") {}

  // What the user writes about a device that cannot be reached: KFeedback once it is taken.
  void feedback(const std::string& deviceId, const std::string& msg);

  Underway& underway() { return _underway; }

 private:
  Underway _underway;
};

}  // namespace domovane
