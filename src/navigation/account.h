// Signing in, the legal texts, the personal centre, messages and web pages.
#pragma once

#include <memory>
#include <string>

#include "framework/core/screens.h"

namespace domovane {

struct DModelMessageInfo;
using MessagePtr = std::shared_ptr<DModelMessageInfo>;  // A notice of the message centre.

// A number and the code that the server has just accepted for it.
struct VerifiedMobile {
  std::string mobile;
  std::string verifyCode;
};

}  // namespace domovane

namespace domovane::screen {

DOMOVANE_SCREEN(CModuleLogin);
DOMOVANE_SCREEN(CModuleLoginRegister);
DOMOVANE_SCREEN(CModuleSiderbarChangePasswrod);  // Proves the number by a texted code, for a new password.
DOMOVANE_SCREEN(CModuleLoginResetPassword, VerifiedMobile);
DOMOVANE_SCREEN(CModuleSwicthAccountTypeView);  // For a user who has no home yet.
DOMOVANE_SCREEN(CModulePersonQRCodeView);       // Scans the code of an account to join.

DOMOVANE_SCREEN(CModulePolicy);
DOMOVANE_SCREEN(CModuleServiceTerm);

DOMOVANE_SCREEN(CModuleSidebarPersonCenterView);
DOMOVANE_SCREEN(CModuleSidebarPersonCenterSubView);  // A tab of the home screen.
DOMOVANE_SCREEN(CModuleSidebarSound);
DOMOVANE_SCREEN(CModuleSidebarUpdNickName);
DOMOVANE_SCREEN(CModuleSidebarUpdPassWordView);
DOMOVANE_SCREEN(CModuleSidebarRelativeAccountView);
DOMOVANE_SCREEN(CModuleSidebarPersonQrcodeView);
DOMOVANE_SCREEN(CModuleSidebarAddrView);
DOMOVANE_SCREEN(CModuleSiderbarAboutSystemView);
DOMOVANE_SCREEN(CModuleAboutApp);
DOMOVANE_SCREEN(CModuleAboutUs);
DOMOVANE_SCREEN(CModuleSchoolChangeNameView);

DOMOVANE_SCREEN(CModuleMessageView);
DOMOVANE_SCREEN(CModuleMessageInfoView, MessagePtr);
DOMOVANE_SCREEN(CModuleMessageWebView,
                std::string);  // The address of the device that the page talks to, if any.
DOMOVANE_SCREEN(CModuleShopView);
DOMOVANE_SCREEN(CModuleShop);  // The maker's own mall, with a product search.

}  // namespace domovane::screen
