// What the phone remembers about its user between runs. Every setter saves.
#pragma once

#include "account/model/user_info.h"
#include "framework/store/data_module.h"

namespace domovane {

class CDataAuth : public CDataModuleBase<CDataAuth> {
 public:
  static constexpr int STATE_NOTLOGIN = 1;
  static constexpr int STATE_LOGIN = 2;

  CDataAuth() : CDataModuleBase("CDataUserInfo") {}

  const DModelUserInfo& modelUserInfo() const { return _modelUserInfo; }
  const RespUser& Respuser() const { return _modelUserInfo.respuser; }
  const std::string& uid() const { return Respuser().uid; }
  const std::string& username() const { return Respuser().username; }
  const std::string& mobile() const { return Respuser().mobile; }
  const std::string& password() const { return Respuser().password; }
  const std::string& getuiID() const { return Respuser().getiid; }
  const std::string& token() const { return _modelUserInfo.token; }
  const std::string& serverAddr() const { return _modelUserInfo.serverAddr; }
  const std::string& wezAddr() const { return _modelUserInfo.wezAddr; }
  // The default picture for a user who has none.
  std::string avatar() const;

  void SetModelUserInfo(DModelUserInfo record) { Change(_modelUserInfo, record); }
  void SetRespuser(RespUser user) { Change(_modelUserInfo.respuser, user); }
  void SetUsername(std::string name) { Change(_modelUserInfo.respuser.username, name); }
  void SetMobile(std::string mobile) { Change(_modelUserInfo.respuser.mobile, mobile); }
  void SetPassword(std::string password) { Change(_modelUserInfo.respuser.password, password); }
  void SetGetuiID(std::string id) { Change(_modelUserInfo.respuser.getiid, id); }
  void SetAvatar(std::string url) { Change(_modelUserInfo.respuser.avatar, url); }
  void SetToken(std::string token) { Change(_modelUserInfo.token, token); }
  void SetServerAddr(std::string address) { Change(_modelUserInfo.serverAddr, address); }
  void SetWezAddr(std::string address) { Change(_modelUserInfo.wezAddr, address); }

  // Forgets all but the push client id, which belongs to the phone.
  void ClearData();
  // Starts afresh with an account that has just been created.
  void Register(std::string mobile, std::string password);

  // The account that owns the homes, which for a sub-account is not the user's own. Not saved.
  const std::string& mainMobile() const { return _mainMobile.empty() ? mobile() : _mainMobile; }
  void SetMainMobile(std::string mobile) { _mainMobile = std::move(mobile); }

  JsonObject userInfo() const;
  // Raises KDataUserInfo with the object.
  void SetUserInfo(const JsonObject& info);
  bool readPolicy() const;
  void SetReadPolicy(bool accepted);

  // The password last used to set up a device on that floor.
  std::string getWifiPassWord(std::string_view layerId) const;
  void SaveWifiPassWord(std::string_view layerId, std::string_view passWord);

  bool IsSoundEnable() const;
  void saveSoundEnable(bool isEnable);

  // STATE_LOGIN from the login state's entry to its exit.
  int loginState() const { return _loginState; }
  void SetLoginState(int state) { _loginState = state; }

 private:
  void OnEnter(const Param&) override;
  void OnExit() override { _modelUserInfo = {}; }

  template <class Field>
  void Change(Field& field, Field& value) {
    field = std::move(value);
    SaveRecord();
  }
  void SaveRecord();

  DModelUserInfo _modelUserInfo;
  std::string _mainMobile;
  int _loginState = STATE_NOTLOGIN;
};

}  // namespace domovane
