// The codes that the HTTP server texts to a mobile number, and the new password that a checked code allows.
#pragma once

#include "account/model/underway.h"
#include "framework/store/data_module.h"

namespace domovane {

class CDataSiderbarChangePassword : public CUserDataModule<CDataSiderbarChangePassword> {
 public:
  CDataSiderbarChangePassword() : CUserDataModule("CDataSiderbarChangePassword") {}

  // `param` holds "userMobile". Raises KDataChangePWSendCode with the reply's data once the text is sent.
  void ChangePasswordSendCode(JsonObject param = {});
  // `param` holds "userMobile" and "verifyCode". Raises KDataChangePWVerifyCode when the code is right; a
  // second check while one is on its way is not sent, and false says so.
  bool VerifyCode(const JsonObject& param);

  Underway& underway() { return _underway; }

 private:
  Underway _underway;
};

class CDataLoginResetPassword : public CUserDataModule<CDataLoginResetPassword> {
 public:
  CDataLoginResetPassword() : CUserDataModule("CDataLoginResetPassword") {}

  // `param` holds "userMobile", "newPassword" and "verifyCode". Raises KDataLoginResetPassword with the
  // reply's code once the password has changed. A second one while the first is on its way is not sent.
  void ResetPassword(const JsonObject& param);

  Underway& underway() { return _underway; }

 private:
  Underway _underway;
};

}  // namespace domovane
