// One operation for each method of the shell's main activity. Off Android each does nothing and answers a
// fixed default. Long operations report later, through NatvieListener.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace domovane {

class AndroidManager {
 public:
  using Text = const std::string&;

  static constexpr char kCameraPermission[] = "android.permission.CAMERA";
  static constexpr char kMicrophonePermission[] = "android.permission.RECORD_AUDIO";
  static constexpr int kCamera = 0;
  static constexpr int kGallery = 1;

  // Screen and package
  static int GetStatusBarHeight();  // in screen pixels
  static int GetNavBarHeight();
  static std::string GetBuildModel();
  static void HasNotch();
  static void setFlag();
  static std::string LoadFileFromAssets(Text name);
  static bool IsAssetsFileExists(Text name);
  static void InitWeChat(Text appId);
  static void ShowNotification(Text data);
  static std::string GetPlatform();  // the store that the app came from
  static void EnforceDownloadApk(Text downloadUrl);

  // Permissions and settings pages
  static bool CheckPermission(Text permission);
  static void RequestPermission(Text permission);
  static void RequestPermissions(Text permission);
  static void jumpToWifiSetting();
  static void JumpToWifi();
  static void jumpToAppSetting();
  static bool isLocationEnabled();
  static bool isWifiConnected();
  static int getWifiFrequency();  // in MHz

  // The camera cloud
  static void initEZOSDK(Text appkey);
  static void initEZO(Text accessToken);
  static void EZOLogin();
  static void EZOLogOut();
  static void GetEzoDeviceList();
  static void probeDeviceInfo(Text deviceSerial);
  static void startConfigWifi(Text serialNo, Text wifiSSID, Text wifiPassword);
  static void DeleteEZODevice(Text deviceSerial);
  static void SetDeviceEncryptStatus(Text deviceSerial, Text validateCode, bool encrypt);
  static void handleStreamFlowResult(Text serialNo, Text channelNo);
  static void AutSendStreamFlow(Text serialNo, Text channelNo);
  static void startRealPlay(Text deviceListJsonString, Text serialNo);
  static void getDeviceInfo(Text serialNo);
  static void setDeviceName(Text serino, Text name);
  static void SetEzoDefence(Text deviceSerial, Text type);
  static void ControlVideoFlip(Text deviceSerial, int cameraNo);
  static void StartEZOAPP();
  static bool IsEZOAPPInstall();

  // Photos
  static void TakePhoto(int choose, bool isCrop);  // choose: kCamera or kGallery

  // Pairing modes, Bluetooth and speakers
  static void StartSmartLink(Text wifi, Text wifiPassword, Text ip);
  static void EndSmartlink();
  static void StartEasyLink(Text wifi, Text wifiPassword);
  static void EndEasylink();
  static void StartElianLink(Text wifi, Text wifiPassword, Text localIp);
  static void EndElianLink();
  static void StartBluetoothScan();
  static void CancleBluetoothScan();
  static void SendContentByBluetooth(Text address, Text content);
  static void EnableBLE();
  static void DisenableBLE();
  static void StartBLEDiscovery();
  static void StartDuerConfig(Text bleDevice, Text ssid, Text pwd);
  static void StartSkillPage();
  static void StartVoiceRecoder(Text data);
  static void StopVoiceRecoder();
  static bool ConnectWifi(Text ssid, Text password, int type);

  // The set-top-box code library
  static void GetKKAreaId(Text province, Text city, Text district);
  static void GetKKOperaters(Text areaId);
  static void ManualMatch(Text areaid, Text spid, Text mr);

  // The push notice that the activity holds
  static void HasGeTuiJson();
  static void DeleteGeTuiJson();

  // A dotted IPv4 address with its first part in the lowest byte. A text that has not four parts gives 0;
  // a part that is no number gives nothing.
  static std::optional<int> StringToInt(Text addrString);
};

// The system bars around the app.
class ApplicationChrome {
 public:
  static constexpr std::uint32_t kFullscreen = 0x400;
  static constexpr std::uint32_t kForceNotFullscreen = 0x800;
  static constexpr std::uint32_t kLayoutInScreen = 0x100;
  static constexpr std::uint32_t kTranslucentStatus = 0x04000000;
  static constexpr std::uint32_t kTranslucentNavigation = 0x08000000;
  static constexpr std::uint32_t kDrawsSystemBarBackgrounds = 0x80000000;
  static constexpr std::uint32_t kDefaultBarColor = 0xFF000000;

  // Makes the status bar translucent, and clears every other flag of the window.
  static void setUIFlag();
};

}  // namespace domovane
