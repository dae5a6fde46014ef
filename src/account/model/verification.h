// The codes that the HTTP server texts to a mobile number, and the new password that a checked code allows.
#pragma once

#include "framework/store/data_module.h"

namespace domovane {

class CDataSiderbarChangePassword : public CUserDataModule<CDataSiderbarChangePassword> {
 public:
  CDataSiderbarChangePassword() : CUserDataModule("CDataSiderbarChangePassword") {}

  // `param` holds "userMobile". Raises KDataChangePWSendCode with the reply's data once the text is sent.
  void ChangePasswordSendCode(JsonObject param = {});
  // `param` holds "userMobile" and "verifyCode". Raises KDataChangePWVerifyCode when the code is right.
  void VerifyCode(const JsonObject& param);
};

class CDataLoginResetPassword : public CUserDataModule<CDataLoginResetPassword> {
 public:
  CDataLoginResetPassword() : CUserDataModule("CDataLoginResetPassword") {}

  // `param` holds "userMobile", "newPassword" and "verifyCode". Raises KDataLoginResetPassword with the
  // reply's code once the password has changed.
  void ResetPassword(const JsonObject& param);
};

}  // namespace domovane
