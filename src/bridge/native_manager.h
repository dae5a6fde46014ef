// What screens and data modules ask of the phone, whatever its platform. Most operations are those of
// AndroidManager, which answers the defaults of the other platforms itself.
#pragma once

#include "bridge/android_manager.h"

namespace domovane {

class NativeManager : AndroidManager {
 public:
  // The camera cloud
  using AndroidManager::ControlVideoFlip, AndroidManager::EZOLogin, AndroidManager::EZOLogOut,
      AndroidManager::getDeviceInfo, AndroidManager::GetEzoDeviceList, AndroidManager::handleStreamFlowResult,
      AndroidManager::initEZO, AndroidManager::initEZOSDK, AndroidManager::IsEZOAPPInstall,
      AndroidManager::setDeviceName, AndroidManager::SetEzoDefence, AndroidManager::StartEZOAPP,
      AndroidManager::startRealPlay;
  static void ProbeDeviceInfo(Text serialNo) { probeDeviceInfo(serialNo); }
  static void StartConfigWifi(Text serialNo, Text wifi, Text wifiPassword);
  static void deleteDevice(Text deviceSerial) { DeleteEZODevice(deviceSerial); }
  static void SetDeviceEncryptStatus(Text deviceSerial, Text validateCode);
  static void AutoSendStreamFlow(Text deviceSerial, Text channelNo);

  // Pairing modes
  using AndroidManager::EndEasylink, AndroidManager::EndElianLink;
  static void StartSmartLink(Text wifi, Text wifiPassword, Text ip);
  static void airSmartLink(Text wifi, Text wifiPassword, Text ip) { StartSmartLink(wifi, wifiPassword, ip); }
  static void EndSmartLink() { EndSmartlink(); }
  static void StartEasyLink(Text wifi, Text wifiPassword);
  static void StartElianLink(Text wifi, Text wifiPassword, Text localIp);

  // Bluetooth and speakers
  using AndroidManager::CancleBluetoothScan, AndroidManager::DisenableBLE, AndroidManager::EnableBLE,
      AndroidManager::SendContentByBluetooth, AndroidManager::StartBLEDiscovery,
      AndroidManager::StartBluetoothScan, AndroidManager::StartDuerConfig, AndroidManager::StartSkillPage,
      AndroidManager::StartVoiceRecoder, AndroidManager::StopVoiceRecoder;

  // The phone's state and settings pages
  using AndroidManager::getWifiFrequency, AndroidManager::isWifiConnected;
  static bool IsLocationEnabled() { return isLocationEnabled(); }
  static void JumpToWifiSetting() { jumpToWifiSetting(); }
  static void JumpToAppSetting() { jumpToAppSetting(); }

  // The set-top-box code library
  using AndroidManager::GetKKAreaId, AndroidManager::GetKKOperaters;
  static void ManualMatch(Text areaid, Text spid, Text mr);

  // Photos and calls
  using AndroidManager::kCamera, AndroidManager::kGallery;
  static void TakePhoto(int choose) { AndroidManager::TakePhoto(choose, /*isCrop=*/true); }
  // Opens the dialler, on every platform.
  static void callEstate(Text phoneNum);
};

}  // namespace domovane
