/*
 * Loads the user's record on entry and writes it back whole after each change made through its
 * setters. Smaller settings, such as the policy flag, the sound switch and the Wi-Fi passwords,
 * are stored apart from it under their own keys.
 */
#include "account/model/auth.h"

#include "account/model/consts.h"
#include "base/log.h"
#include "framework/config/application_config.h"

namespace domovane {

void CDataAuth::OnEnter(const Param&) {
  CLog::Debug("loading dmodeluserinfo");
  _modelUserInfo = LoadData<DModelUserInfo>(CDataConsts::KDataAuthUser).value_or(DModelUserInfo());

  CApplicationConfig& config = CApplicationConfig::o();
  // A stored address overrides the configured one; an empty one leaves the configuration as it is.
  if (!serverAddr().empty()) config.SERVER_ADDR = serverAddr();
  if (!wezAddr().empty()) config.WEZ_SERVER_ADDR = wezAddr();
}

void CDataAuth::SaveRecord() {
  SaveData(_modelUserInfo, CDataConsts::KDataAuthUser);
}

std::string CDataAuth::avatar() const {
  return Respuser().avatar.empty() ? "ui://common/默认头像" : Respuser().avatar;
}

void CDataAuth::ClearData() {
  // The new record is built, with the client id copied from the old one, before it replaces that
  // one. Token and server addresses go too.
  SetModelUserInfo({.respuser = {.getiid = getuiID()}});
}

void CDataAuth::Register(std::string mobile, std::string password) {
  SetModelUserInfo({.respuser = {.username = std::move(mobile), .password = std::move(password)}});
}

JsonObject CDataAuth::userInfo() const {
  return json::Object(LoadData(CDataConsts::KDataUserInfo));
}

void CDataAuth::SetUserInfo(const JsonObject& info) {
  // Saved before it is announced, so a listener that reads userInfo() finds the new object.
  SaveData(info, CDataConsts::KDataUserInfo);
  Broadcast(CDataConsts::KDataUserInfo, info);
}

bool CDataAuth::readPolicy() const {
  return json::Bool(userInfo(), "readPolicy");
}

void CDataAuth::SetReadPolicy(bool accepted) {
  // Starts from the stored object to keep its other members.
  JsonObject info = userInfo();
  info["readPolicy"] = accepted;
  SetUserInfo(info);
}

std::string CDataAuth::getWifiPassWord(std::string_view layerId) const {
  return json::Text(LoadData(layerId), "passWord");
}

void CDataAuth::SaveWifiPassWord(std::string_view layerId, std::string_view passWord) {
  SaveData(JsonObject{{"passWord", passWord}}, layerId);
}

bool CDataAuth::IsSoundEnable() const {
  const Json stored = LoadData(CDataConsts::KisSoundEnable);
  // With nothing stored, sound is on.
  return !stored.is_object() || json::Text(stored, CDataConsts::KisSoundEnable) == "1";
}

void CDataAuth::saveSoundEnable(bool isEnable) {
  const JsonObject stored{{CDataConsts::KisSoundEnable, isEnable ? "1" : "0"}};
  CLog::Debug("saveSoundEnable:" + json::Write(stored));
  SaveData(stored, CDataConsts::KisSoundEnable);
}

}  // namespace domovane
