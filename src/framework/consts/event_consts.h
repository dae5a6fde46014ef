// Names of the bus events that views and flows raise.
// Here are the names that several features use, and those that none uses yet. A name that one feature
// alone uses lives in that feature's consts.h, which reopens this namespace, so that adding one rebuilds that
// feature only.
#pragma once

namespace domovane {

namespace CEventConsts {

// Life of the app and of its connection
inline constexpr char KActivate[] = "KActivate";
inline constexpr char KDeactivate[] = "KDeactivate";
inline constexpr char SIZE_CHANGED[] = "SIZE_CHANGED";
inline constexpr char KEventExample[] = "KEventExample";
inline constexpr char KReconnectedToServer[] = "KReconnectedToServer";
inline constexpr char KConnectedToServer[] = "KConnectedToServer";
inline constexpr char StartLoading[] = "StartLoading";
inline constexpr char StopLoading[] = "StopLoading";
inline constexpr char KEventOnLoginOver[] = "KEventOnLoginOver";
inline constexpr char KDownloadUpdateComplete[] = "KDownloadUpdateComplete";

// Smart locks
inline constexpr char KDataSmartLockAddView[] = "KDataSmartLockAddView";
inline constexpr char KDataSmartLockGetAreaId[] = "KDataSmartLockGetAreaId";
inline constexpr char KDataSmartLockbuildSuc[] = "KDataSmartLockbuildSuc";
inline constexpr char KDataSmartLockLogin[] = "KDataSmartLockLogin";
inline constexpr char KDataSmartLockLoginSuc[] = "KDataSmartLockLoginSuc";
inline constexpr char KDataSmartLockLoginError[] = "KDataSmartLockLoginError";
inline constexpr char KDataSmartLockPwdList[] = "KDataSmartLockPwdList";
inline constexpr char KDataSmartLockSelectTime[] = "KDataSmartLockSelectTime";
inline constexpr char KDataSmartLockTimeLimit[] = "KDataSmartLockTimeLimit";
inline constexpr char KDataSmartLockPwdTypeSelect[] = "KDataSmartLockPwdTypeSelect";
inline constexpr char KDataSmartLockAutoPwd[] = "KDataSmartLockAutoPwd";
inline constexpr char KDataSmartLockReGetPwdList[] = "KDataSmartLockReGetPwdList";
inline constexpr char KDataSmartLockAddPwdSuc[] = "KDataSmartLockAddPwdSuc";
inline constexpr char KDataSmartLockDelPwdSuc[] = "KDataSmartLockDelPwdSuc";
inline constexpr char KDataSmartLockChangePwdSuc[] = "KDataSmartLockChangePwdSuc";
inline constexpr char KDataSmartLockPwdLockSuc[] = "KDataSmartLockPwdLockSuc";
inline constexpr char KDataSmartLockChangePwdStartTimeSuc[] = "KDataSmartLockChangePwdStartTimeSuc";
inline constexpr char KDataSmartLockChangePwdEndTimeSuc[] = "KDataSmartLockChangePwdEndTimeSuc";
inline constexpr char KDataSmartLockChangePwdNameSuc[] = "KDataSmartLockChangePwdNameSuc";
inline constexpr char KDataSmartLockChangePwdTimesSuc[] = "KDataSmartLockChangePwdTimesSuc";

// Camera cloud
inline constexpr char KOnEZOWarn[] = "KOnEZOWarn";
inline constexpr char KONEZOChanged[] = "KONEZOChanged";
inline constexpr char KKeyStudyConfirm[] = "KKeyStudyConfirm";
inline constexpr char KKeyStudyConfirm1[] = "KKeyStudyConfirm1";
inline constexpr char KOnFamilyServiceChange[] = "KOnFamilyServiceChange";
inline constexpr char KEventReplySuccess[] = "KEventReplySuccess";
inline constexpr char KEventEZODeviceListRoomChanged[] = "KEventEZODeviceListRoomChanged";
inline constexpr char KDeviceKeyStudyList[] = "KDeviceKeyStudyList";

// QR codes
inline constexpr char KQRcodeRequestSuccess[] = "KQRcodeRequestSuccess";
inline constexpr char KQRcodeRequestSuccessNew[] = "KQRcodeRequestSuccessNew";
inline constexpr char KQRcodeRequestSuccessIOS[] = "KQRcodeRequestSuccessIOS";
inline constexpr char KQRcodeRequestSuccessMasterIOS[] = "KQRcodeRequestSuccessMasterIOS";

// Custom keys
inline constexpr char KDataCustomeBtnItemUp[] = "KDataCustomeBtnItemUp";
inline constexpr char KDataCustomeBtnItemDown[] = "KDataCustomeBtnItemDown";
inline constexpr char KDataCustomeBtnNameBack[] = "KDataCustomeBtnNameBack";

// Voice commands and learning
inline constexpr char KStudyConfirm[] = "KStudyConfirm";
inline constexpr char KStudyConfirmData[] = "KStudyConfirmData";
inline constexpr char KStudyChangeCommand[] = "KStudyChangeCommand";

// Timers and automations
inline constexpr char GeneralDevSelected[] = "GeneralDevSelected";
inline constexpr char GeneralSecondSelected[] = "GeneralSecondSelected";
inline constexpr char KUpdateTriggerProp[] = "KUpdateTriggerProp";

// Provisioning
inline constexpr char BindDeviceToRoomCallBack[] = "BindDeviceToRoomCallBack";
inline constexpr char KBindCenterBox[] = "KBindCenterBox";
inline constexpr char KBindCenterBoxCode[] = "KBindCenterBoxCode";
inline constexpr char KBAddDeviceTerminal[] = "KBAddDeviceTerminal";
inline constexpr char KBindDeviceCode[] = "KBindDeviceCode";
inline constexpr char KBindDeviceCodeNoline[] = "KBindDeviceCodeNoline";
inline constexpr char ShowFinishInitBtn[] = "ShowFinishInitBtn";
inline constexpr char SmartConfigSuccess[] = "SmartConfigSuccess";
inline constexpr char SmartConfigFail[] = "SmartConfigFail";
inline constexpr char TCPSuccess[] = "TCPSuccess";
inline constexpr char TCPFail[] = "TCPFail";
inline constexpr char TCPReceiveMAC[] = "TCPReceiveMAC";
inline constexpr char TCPReceiveIP[] = "TCPReceiveIP";

// Callbacks of the shell
inline constexpr char KOnGetuiClientID[] = "KOnGetuiClientID";
inline constexpr char RequestPermissionResult[] = "RequestPermissionResult";
inline constexpr char KDataOnHasNotch[] = "KDataOnHasNotch";

// Address pickers
inline constexpr char SelectedPrvience[] = "SelectedPrvience";
inline constexpr char SelectedCity[] = "SelectedCity";
inline constexpr char SelectedArea[] = "SelectedArea";
inline constexpr char SelectedCommunity[] = "SelectedCommunity";
inline constexpr char SelectedHome[] = "SelectedHome";

// Estate services
inline constexpr char KEventExpressSend[] = "KEventExpressSend";
inline constexpr char KEventAnswerSendSuccess[] = "KEventAnswerSendSuccess";

// Devices and their lists
inline constexpr char KEditControl[] = "KEditControl";
inline constexpr char KEditFinishControl[] = "KEditFinishControl";
inline constexpr char KRefreshControl[] = "KRefreshControl";
inline constexpr char KRefreshControlList[] = "KRefreshControlList";
inline constexpr char KControllerDeletedSelected[] = "KControllerDeletedSelected";
inline constexpr char DeviceJump[] = "DeviceJump";
inline constexpr char KonControlDeviceListHousecChanged[] = "KonControlDeviceListHousecChanged";
inline constexpr char KEventDeviceListRoomChanged[] = "KEventDeviceListRoomChanged";
inline constexpr char KEventClickDevice[] = "KEventClickDevice";
inline constexpr char KDeviceChangeClick[] = "KDeviceChangeClick";
inline constexpr char KDeviceUpdateTriggerByOthers[] = "KDeviceUpdateTriggerByOthers";
inline constexpr char KDeviceUpdateTriggerByDevice[] = "KDeviceUpdateTriggerByDevice";
inline constexpr char KSendRemoteControl[] = "KSendRemoteControl";
inline constexpr char DeviceTypeSelect[] = "DeviceTypeSelect";

// Views
inline constexpr char KClickMainSceneBackMenu[] = "KClickMainSceneBackMenu";
inline constexpr char KMainRightPopup[] = "KMainRightPopup";
inline constexpr char KMainRightPopdown[] = "KMainRightPopdown";
inline constexpr char KMsgDeletedSelected[] = "KMsgDeletedSelected";
inline constexpr char KSpread2Enter[] = "KSpread2Enter";
inline constexpr char KSpread2Back[] = "KSpread2Back";
inline constexpr char DialogIistSelected[] = "DialogIistSelected";
inline constexpr char HideWebView[] = "HideWebView";
inline constexpr char ShowWebView[] = "ShowWebView";
inline constexpr char SendCodeCallBack[] = "SendCodeCallBack";
inline constexpr char ComBoxChanged[] = "ComBoxChanged";
inline constexpr char KDataShopURL[] = "KDataShopURL";

}  // namespace CEventConsts

}  // namespace domovane
