// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Account
inline constexpr char KDataUserInfo[] = "KDataUserInfo";
inline constexpr char KisSoundEnable[] = "KisSoundEnable";
inline constexpr char KDataAuthUser[] = "KDataAuthUser";
inline constexpr char KDataLoginResetPassword[] = "KDataLoginResetPassword";
inline constexpr char KDataChangePWSendCode[] = "KDataChangePWSendCode";
inline constexpr char KDataChangePWVerifyCode[] = "KDataChangePWVerifyCode";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Life of the app and of its connection
inline constexpr char KConnectError[] = "KConnectError";

// Provisioning
inline constexpr char InitSucConnectWifi[] = "InitSucConnectWifi";

// Views
inline constexpr char KOnHomepageShow[] = "KOnHomepageShow";

}  // namespace domovane::CEventConsts
