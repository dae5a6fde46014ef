// Names of the bus events that views and flows raise.
#pragma once

namespace domovane {

struct CEventConsts {
  // Life of the app and of its connection
  static constexpr char KActivate[] = "KActivate";
  static constexpr char KDeactivate[] = "KDeactivate";
  static constexpr char SIZE_CHANGED[] = "SIZE_CHANGED";
  static constexpr char KEventExample[] = "KEventExample";
  static constexpr char KReconnectedToServer[] = "KReconnectedToServer";
  static constexpr char KConnectedToServer[] = "KConnectedToServer";
  static constexpr char KConnectError[] = "KConnectError";
  static constexpr char KDebugError[] = "KDebugError";
  static constexpr char StartLoading[] = "StartLoading";
  static constexpr char StopLoading[] = "StopLoading";
  static constexpr char CheckVersionResult[] = "CheckVersionResult";
  static constexpr char KEventOnLoginOver[] = "KEventOnLoginOver";
  static constexpr char KDownloadUpdateComplete[] = "KDownloadUpdateComplete";

  // Smart locks
  static constexpr char KDataSmartLockAddView[] = "KDataSmartLockAddView";
  static constexpr char KDataSmartLockGetAreaId[] = "KDataSmartLockGetAreaId";
  static constexpr char KDataSmartLockbuildSuc[] = "KDataSmartLockbuildSuc";
  static constexpr char KDataSmartLockLogin[] = "KDataSmartLockLogin";
  static constexpr char KDataSmartLockLoginSuc[] = "KDataSmartLockLoginSuc";
  static constexpr char KDataSmartLockLoginError[] = "KDataSmartLockLoginError";
  static constexpr char KDataSmartLockPwdList[] = "KDataSmartLockPwdList";
  static constexpr char KDataSmartLockSelectTime[] = "KDataSmartLockSelectTime";
  static constexpr char KDataSmartLockTimeLimit[] = "KDataSmartLockTimeLimit";
  static constexpr char KDataSmartLockPwdTypeSelect[] = "KDataSmartLockPwdTypeSelect";
  static constexpr char KDataSmartLockAutoPwd[] = "KDataSmartLockAutoPwd";
  static constexpr char KDataSmartLockReGetPwdList[] = "KDataSmartLockReGetPwdList";
  static constexpr char KDataSmartLockAddPwdSuc[] = "KDataSmartLockAddPwdSuc";
  static constexpr char KDataSmartLockDelPwdSuc[] = "KDataSmartLockDelPwdSuc";
  static constexpr char KDataSmartLockChangePwdSuc[] = "KDataSmartLockChangePwdSuc";
  static constexpr char KDataSmartLockPwdLockSuc[] = "KDataSmartLockPwdLockSuc";
  static constexpr char KDataSmartLockChangePwdStartTimeSuc[] = "KDataSmartLockChangePwdStartTimeSuc";
  static constexpr char KDataSmartLockChangePwdEndTimeSuc[] = "KDataSmartLockChangePwdEndTimeSuc";
  static constexpr char KDataSmartLockChangePwdNameSuc[] = "KDataSmartLockChangePwdNameSuc";
  static constexpr char KDataSmartLockChangePwdTimesSuc[] = "KDataSmartLockChangePwdTimesSuc";

  // Camera cloud
  static constexpr char KOnEZOWarn[] = "KOnEZOWarn";
  static constexpr char KONEZOChanged[] = "KONEZOChanged";
  static constexpr char KKeyStudyConfirm[] = "KKeyStudyConfirm";
  static constexpr char KKeyStudyConfirm1[] = "KKeyStudyConfirm1";
  static constexpr char KOnYSMessage[] = "KOnYSMessage";
  static constexpr char KOnFamilyServiceChange[] = "KOnFamilyServiceChange";
  static constexpr char KEventReplySuccess[] = "KEventReplySuccess";
  static constexpr char KEventEZODeviceListRoomChanged[] = "KEventEZODeviceListRoomChanged";
  static constexpr char KEventClickCamera[] = "KEventClickCamera";
  static constexpr char KDeviceKeyStudyList[] = "KDeviceKeyStudyList";
  static constexpr char KDataEzoOauthSuc[] = "KDataEzoOauthSuc";
  static constexpr char KDataEzoLogOutSuc[] = "KDataEzoLogOutSuc";
  static constexpr char KDataEzoDeviceList[] = "KDataEzoDeviceList";
  static constexpr char KDataDefenceResult[] = "KDataDefenceResult";
  static constexpr char KDataEzoDeviceListTemp[] = "KDataEzoDeviceListTemp";

  // QR codes
  static constexpr char KQRcodeSuccess[] = "KQRcodeSuccess";
  static constexpr char KQRcodeFailed[] = "KQRcodeFailed";
  static constexpr char KQRcodeStart[] = "KQRcodeStart";
  static constexpr char KQRcodeRequestSuccess[] = "KQRcodeRequestSuccess";
  static constexpr char KQRcodeRequestSuccessNew[] = "KQRcodeRequestSuccessNew";
  static constexpr char KQRcodeRequestSuccessIOS[] = "KQRcodeRequestSuccessIOS";
  static constexpr char KQRcodeRequestSuccessMasterIOS[] = "KQRcodeRequestSuccessMasterIOS";

  // Custom keys
  static constexpr char KDataCustomeBtnLongPress[] = "KDataCustomeBtnLongPress";
  static constexpr char KDataCustomeBtnEdit[] = "KDataCustomeBtnEdit";
  static constexpr char KDataCustomeBtnItemUp[] = "KDataCustomeBtnItemUp";
  static constexpr char KDataCustomeBtnItemDown[] = "KDataCustomeBtnItemDown";
  static constexpr char KDataCustomeBtnSortBack[] = "KDataCustomeBtnSortBack";
  static constexpr char KDataCustomeBtnNameBack[] = "KDataCustomeBtnNameBack";

  // Voice commands and learning
  static constexpr char KChangeVoiceMode[] = "KChangeVoiceMode";
  static constexpr char KStudyConfirm[] = "KStudyConfirm";
  static constexpr char KStudyConfirmData[] = "KStudyConfirmData";
  static constexpr char KStudyChangeCommand[] = "KStudyChangeCommand";
  static constexpr char KVoiceTipChoose[] = "KVoiceTipChoose";
  static constexpr char KDataOnVoiceRecoderEnd[] = "KDataOnVoiceRecoderEnd";

  // Timers and automations
  static constexpr char GeneralDevSelected[] = "GeneralDevSelected";
  static constexpr char GeneralSecondSelected[] = "GeneralSecondSelected";
  static constexpr char TimingChangeInfo[] = "TimingChangeInfo";
  static constexpr char TimingBroadcast[] = "TimingBroadcast";
  static constexpr char KTimingClickEvent[] = "KTimingClickEvent";
  static constexpr char KTimingAddClickEvent[] = "KTimingAddClickEvent";
  static constexpr char KDeleteTimingSuc[] = "KDeleteTimingSuc";
  static constexpr char KUpdateTriggerProp[] = "KUpdateTriggerProp";

  // Provisioning
  static constexpr char BindDeviceToRoomCallBack[] = "BindDeviceToRoomCallBack";
  static constexpr char KBindCenterBox[] = "KBindCenterBox";
  static constexpr char KBindCenterBoxCode[] = "KBindCenterBoxCode";
  static constexpr char KBAddDeviceTerminal[] = "KBAddDeviceTerminal";
  static constexpr char KBindDeviceCode[] = "KBindDeviceCode";
  static constexpr char KBindDeviceCodeNoline[] = "KBindDeviceCodeNoline";
  static constexpr char InitSucConnectWifi[] = "InitSucConnectWifi";
  static constexpr char ShowFinishInitBtn[] = "ShowFinishInitBtn";
  static constexpr char SmartConfigSuccess[] = "SmartConfigSuccess";
  static constexpr char SmartConfigFail[] = "SmartConfigFail";
  static constexpr char EasyLinkSuccess[] = "EasyLinkSuccess";
  static constexpr char EasyLinkFail[] = "EasyLinkFail";
  static constexpr char ScanedBlueDevice[] = "ScanedBlueDevice";
  static constexpr char BlueScanOver[] = "BlueScanOver";
  static constexpr char TCPSuccess[] = "TCPSuccess";
  static constexpr char TCPFail[] = "TCPFail";
  static constexpr char TCPReceiveMAC[] = "TCPReceiveMAC";
  static constexpr char SmartLinkSuccess[] = "SmartLinkSuccess";
  static constexpr char SmartLinkFail[] = "SmartLinkFail";
  static constexpr char TCPReceiveIP[] = "TCPReceiveIP";
  static constexpr char V2ReceiveMAC[] = "V2ReceiveMAC";
  static constexpr char KSelectBlueDevice[] = "KSelectBlueDevice";
  static constexpr char DuerBLEDiscoveryResult[] = "DuerBLEDiscoveryResult";
  static constexpr char DuerBLEConfigSuc[] = "DuerBLEConfigSuc";
  static constexpr char DuerBLEConfigFail[] = "DuerBLEConfigFail";
  static constexpr char KDataBaiduDeviceInfo[] = "OnBaiduDeviceInfo";

  // Callbacks of the shell
  static constexpr char KOnWifiDisconnected[] = "KOnWifiDisconnected";
  static constexpr char KOnWifiConnected[] = "KOnWifiConnected";
  static constexpr char KOnWifiClosed[] = "KOnWifiClosed";
  static constexpr char KOnWifiOpened[] = "KOnWifiOpened";
  static constexpr char KOnGetuiMessage[] = "KOnGetuiMessage";
  static constexpr char KOnGetuiNotification[] = "KOnGetuiNotification";
  static constexpr char KOnGetuiClientID[] = "KOnGetuiClientID";
  static constexpr char RequestPermissionResult[] = "RequestPermissionResult";
  static constexpr char RequestPermissionsResult[] = "RequestPermissionsResult";
  static constexpr char KDataOnHasNotch[] = "KDataOnHasNotch";

  // Address pickers
  static constexpr char SelectedPrvience[] = "SelectedPrvience";
  static constexpr char SelectedCity[] = "SelectedCity";
  static constexpr char SelectedArea[] = "SelectedArea";
  static constexpr char SelectedCommunity[] = "SelectedCommunity";
  static constexpr char SelectedHome[] = "SelectedHome";

  // Estate services
  static constexpr char KEventExpressSend[] = "KEventExpressSend";
  static constexpr char KEventAnswerSendSuccess[] = "KEventAnswerSendSuccess";

  // Devices and their lists
  static constexpr char KEditControl[] = "KEditControl";
  static constexpr char KEditFinishControl[] = "KEditFinishControl";
  static constexpr char KRefreshControl[] = "KRefreshControl";
  static constexpr char KRefreshControlList[] = "KRefreshControlList";
  static constexpr char KControllerDeletedSelected[] = "KControllerDeletedSelected";
  static constexpr char DeviceJump[] = "DeviceJump";
  static constexpr char KonControlDeviceListHousecChanged[] = "KonControlDeviceListHousecChanged";
  static constexpr char KEventDeviceListRoomChanged[] = "KEventDeviceListRoomChanged";
  static constexpr char KEventCheckModel[] = "KEventCheckModel";
  static constexpr char KEventClickDevice[] = "KEventClickDevice";
  static constexpr char KDeviceChangeClick[] = "KDeviceChangeClick";
  static constexpr char KDeviceUpdateTriggerByOthers[] = "KDeviceUpdateTriggerByOthers";
  static constexpr char KDeviceUpdateTriggerByDevice[] = "KDeviceUpdateTriggerByDevice";
  static constexpr char KSendRemoteControl[] = "KSendRemoteControl";
  static constexpr char DeviceTypeSelect[] = "DeviceTypeSelect";
  static constexpr char DeviceTypeSelectResult[] = "DeviceTypeSelectResult";
  static constexpr char KEventSelectRoomName[] = "KEventSelectRoomName";

  // Views
  static constexpr char KItemAnimationComplete[] = "KItemAnimationComplete";
  static constexpr char KOnHomepageShow[] = "KOnHomepageShow";
  static constexpr char KClickMainSceneMenu[] = "KClickMainSceneMenu";
  static constexpr char KClickMainSceneBackMenu[] = "KClickMainSceneBackMenu";
  static constexpr char KMainRightPopup[] = "KMainRightPopup";
  static constexpr char KMainRightPopdown[] = "KMainRightPopdown";
  static constexpr char KMsgDeletedSelected[] = "KMsgDeletedSelected";
  static constexpr char KSpread2Enter[] = "KSpread2Enter";
  static constexpr char KSpread2Back[] = "KSpread2Back";
  static constexpr char DialogIistSelected[] = "DialogIistSelected";
  static constexpr char HideWebView[] = "HideWebView";
  static constexpr char ShowWebView[] = "ShowWebView";
  static constexpr char SendCodeCallBack[] = "SendCodeCallBack";
  static constexpr char ComBoxChanged[] = "ComBoxChanged";
  static constexpr char KDataShopURL[] = "KDataShopURL";
};

}  // namespace domovane
