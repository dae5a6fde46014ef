// The event names that this feature alone uses. They join the shared ones of framework/consts in the
// same namespaces, so they are spelled the same, and adding one rebuilds this feature only.
#pragma once

namespace domovane::CDataConsts {

// Camera cloud
inline constexpr char YSProbeDeviceInfo[] = "YSProbeDeviceInfo";
inline constexpr char YSConfigWifiCallback[] = "YSConfigWifiCallback";
inline constexpr char YSOnEZGetDeviceInfo[] = "YSOnEZGetDeviceInfo";
inline constexpr char YsUpdDeviceName[] = "YsUpdateDevice";
inline constexpr char YsUpdDeviceNameFail[] = "YsUpdDeviceNameFail";
inline constexpr char YS_SEND_STREAM_FLOW[] = "YS_SEND_STREAM_FLOW";
inline constexpr char YSDeleteDevice[] = "YSDeleteDevice";
inline constexpr char YSDeleteDeviceFail[] = "YSDeleteDeviceFail";

// Estate services
inline constexpr char KDataAddPic[] = "KDataPicMsg";

// Provisioning
inline constexpr char KDataWifiChange[] = "KDataWifiChange";

// Devices: adding, matching and managing
inline constexpr char KDataSetTopBoxManualMatchResult[] = "KDataSetTopBoxManualMatchResult";

}  // namespace domovane::CDataConsts

namespace domovane::CEventConsts {

// Life of the app and of its connection
inline constexpr char CheckVersionResult[] = "CheckVersionResult";

// Camera cloud
inline constexpr char KOnYSMessage[] = "KOnYSMessage";
inline constexpr char KDataEzoOauthSuc[] = "KDataEzoOauthSuc";
inline constexpr char KDataEzoLogOutSuc[] = "KDataEzoLogOutSuc";
inline constexpr char KDataEzoDeviceList[] = "KDataEzoDeviceList";
inline constexpr char KDataDefenceResult[] = "KDataDefenceResult";
inline constexpr char KDataEzoDeviceListTemp[] = "KDataEzoDeviceListTemp";

// Voice commands and learning
inline constexpr char KDataOnVoiceRecoderEnd[] = "KDataOnVoiceRecoderEnd";

// Provisioning
inline constexpr char EasyLinkSuccess[] = "EasyLinkSuccess";
inline constexpr char EasyLinkFail[] = "EasyLinkFail";
inline constexpr char ScanedBlueDevice[] = "ScanedBlueDevice";
inline constexpr char BlueScanOver[] = "BlueScanOver";
inline constexpr char DuerBLEDiscoveryResult[] = "DuerBLEDiscoveryResult";
inline constexpr char DuerBLEConfigSuc[] = "DuerBLEConfigSuc";
inline constexpr char DuerBLEConfigFail[] = "DuerBLEConfigFail";
inline constexpr char KDataBaiduDeviceInfo[] = "OnBaiduDeviceInfo";

// Callbacks of the shell
inline constexpr char KOnWifiDisconnected[] = "KOnWifiDisconnected";
inline constexpr char KOnWifiConnected[] = "KOnWifiConnected";
inline constexpr char KOnWifiClosed[] = "KOnWifiClosed";
inline constexpr char KOnWifiOpened[] = "KOnWifiOpened";
inline constexpr char KOnGetuiMessage[] = "KOnGetuiMessage";
inline constexpr char KOnGetuiNotification[] = "KOnGetuiNotification";
inline constexpr char RequestPermissionsResult[] = "RequestPermissionsResult";

}  // namespace domovane::CEventConsts
