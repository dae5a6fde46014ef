#include "bridge/android_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/shell/shell.h"

namespace domovane {
namespace {

constexpr shell::Object kShell(shell::kActivity);

}  // namespace

int AndroidManager::GetStatusBarHeight() {
  return kShell.Ask<int>("getStatusBarHeight", 0);
}

int AndroidManager::GetNavBarHeight() {
  return kShell.Ask<int>("getNavBarHeight", 0);
}

std::string AndroidManager::GetBuildModel() {
  return kShell.Ask<std::string>("getBuildModel", {});
}

void AndroidManager::HasNotch() {
  kShell.Call("hasNotch");
}

void AndroidManager::setFlag() {
  kShell.Call("setFlagTranslucent");
}

std::string AndroidManager::LoadFileFromAssets(Text name) {
  return kShell.Ask<std::string>("loadFileFromAssets", {}, {name});
}

bool AndroidManager::IsAssetsFileExists(Text name) {
  return kShell.Ask<bool>("isAssetsFileExists", false, {name});
}

void AndroidManager::InitWeChat(Text appId) {
  kShell.Call("initWechat", {appId});
}

void AndroidManager::ShowNotification(Text data) {
  kShell.Call("showNotification", {data});
}

std::string AndroidManager::GetPlatform() {
  return kShell.Ask<std::string>("getPlatform", {});
}

void AndroidManager::EnforceDownloadApk(Text downloadUrl) {
  kShell.Call("EnforceDownloadApk", {downloadUrl});
}

bool AndroidManager::CheckPermission(Text permission) {
  return kShell.Ask<bool>("hasPermission", false, {permission});
}

void AndroidManager::RequestPermission(Text permission) {
  kShell.Call("requestPermission", {permission});
}

void AndroidManager::RequestPermissions(Text permission) {
  kShell.Call("requestPermissions", {permission});
}

void AndroidManager::jumpToWifiSetting() {
  kShell.Call("jumpToWifiSetting");
}

void AndroidManager::JumpToWifi() {
  kShell.Call("jumpToWifiSetting");
}

void AndroidManager::jumpToAppSetting() {
  kShell.Call("jumpToAppSetting");
}

bool AndroidManager::isLocationEnabled() {
  return kShell.Ask<bool>("isLocationEnabled", true);
}

bool AndroidManager::isWifiConnected() {
  return kShell.Ask<bool>("isWifiConnected", true);
}

int AndroidManager::getWifiFrequency() {
  return kShell.Ask<int>("getWifiFrequency", 2400);
}

void AndroidManager::initEZOSDK(Text appkey) {
  kShell.Call("initEZOSDK", {appkey});
}

void AndroidManager::initEZO(Text accessToken) {
  kShell.Call("startEZO", {accessToken});
}

void AndroidManager::EZOLogin() {
  kShell.Call("ezoLogin");
}

void AndroidManager::EZOLogOut() {
  kShell.Call("ezoLogOut");
}

void AndroidManager::GetEzoDeviceList() {
  kShell.Call("getEzoDeviceList");
}

void AndroidManager::probeDeviceInfo(Text deviceSerial) {
  kShell.Call("probeDeviceInfo", {deviceSerial});
}

void AndroidManager::startConfigWifi(Text serialNo, Text wifiSSID, Text wifiPassword) {
  kShell.Call("startConfigWifi", {serialNo, wifiSSID, wifiPassword});
}

void AndroidManager::DeleteEZODevice(Text deviceSerial) {
  kShell.Call("deleteEZODevice", {deviceSerial});
}

void AndroidManager::SetDeviceEncryptStatus(Text deviceSerial, Text validateCode, bool encrypt) {
  kShell.Call("setDeviceEncryptStatus", {deviceSerial, validateCode, encrypt});
}

void AndroidManager::handleStreamFlowResult(Text serialNo, Text channelNo) {
  kShell.Call("handleStreamFlowResult", {serialNo, channelNo});
}

void AndroidManager::AutSendStreamFlow(Text serialNo, Text channelNo) {
  kShell.Call("sendStreamFlow", {serialNo, channelNo});
}

void AndroidManager::startRealPlay(Text deviceListJsonString, Text serialNo) {
  kShell.Call("startRealPlay", {deviceListJsonString, serialNo});
}

void AndroidManager::getDeviceInfo(Text serialNo) {
  kShell.Call("getDeviceInfo", {serialNo});
}

void AndroidManager::setDeviceName(Text serino, Text name) {
  kShell.Call("setDeviceName", {serino, name});
}

void AndroidManager::SetEzoDefence(Text deviceSerial, Text type) {
  kShell.Call("setEzoDefence", {deviceSerial, type});
}

void AndroidManager::ControlVideoFlip(Text deviceSerial, int cameraNo) {
  kShell.Call("controlVideoFlip", {deviceSerial, cameraNo});
}

void AndroidManager::StartEZOAPP() {
  kShell.Call("startEZOAPP");
}

bool AndroidManager::IsEZOAPPInstall() {
  return kShell.Ask<bool>("isEZOAPPInstall", false);
}

void AndroidManager::TakePhoto(int choose, bool isCrop) {
  kShell.Call("takePhoto", {choose, isCrop});
}

void AndroidManager::StartSmartLink(Text wifi, Text wifiPassword, Text ip) {
  const std::optional<int> packed = StringToInt(ip);
  if (!packed) return CLog::Error("startSmartLink: not an address: " + ip);
  kShell.Call("startSmartLink", {wifi, wifiPassword, *packed});
}

void AndroidManager::EndSmartlink() {
  kShell.Call("endSmartlink");
}

void AndroidManager::StartEasyLink(Text wifi, Text wifiPassword) {
  kShell.Call("startEasyLink", {wifi, wifiPassword});
}

void AndroidManager::EndEasylink() {
  kShell.Call("endEasyLink");
}

void AndroidManager::StartElianLink(Text wifi, Text wifiPassword, Text localIp) {
  kShell.Call("startElianLink", {wifi, wifiPassword, localIp});
}

void AndroidManager::EndElianLink() {
  kShell.Call("endElianLink");
}

void AndroidManager::StartBluetoothScan() {
  kShell.Call("startBluetoothScan");
}

void AndroidManager::CancleBluetoothScan() {
  kShell.Call("cancleBluetoothScan");
}

void AndroidManager::SendContentByBluetooth(Text address, Text content) {
  kShell.Call("sendContentByBluetooth", {address, content});
}

void AndroidManager::EnableBLE() {
  kShell.Call("enableBLE");
}

void AndroidManager::DisenableBLE() {
  kShell.Call("disableBLE");
}

void AndroidManager::StartBLEDiscovery() {
  kShell.Call("startBLEDiscovery");
}

void AndroidManager::StartDuerConfig(Text bleDevice, Text ssid, Text pwd) {
  kShell.Call("startDuerConfig", {bleDevice, ssid, pwd});
}

void AndroidManager::StartSkillPage() {
  kShell.Call("startSkillPage");
}

void AndroidManager::StartVoiceRecoder(Text data) {
  kShell.Call("startVoiceRecoder", {data});
}

void AndroidManager::StopVoiceRecoder() {
  kShell.Call("stopVoiceRecoder", {std::string()});
}

bool AndroidManager::ConnectWifi(Text ssid, Text password, int type) {
  return kShell.Ask<bool>("connectWifi", false, {ssid, password, type});
}

void AndroidManager::GetKKAreaId(Text province, Text city, Text district) {
  kShell.Call("getKKAreaId", {province, city, district});
}

void AndroidManager::GetKKOperaters(Text areaId) {
  kShell.Call("getKKOperaters", {areaId});
}

void AndroidManager::ManualMatch(Text areaid, Text spid, Text mr) {
  kShell.Call("manualMatch", {areaid, spid, mr});
}

void AndroidManager::HasGeTuiJson() {
  kShell.Call("hasGeTuiJson");
}

void AndroidManager::DeleteGeTuiJson() {
  kShell.Call("deleteGeTuiJson");
}

std::optional<int> AndroidManager::StringToInt(Text addrString) {
  const std::vector<std::string> parts = text::Split(addrString, ".");
  if (parts.size() != 4) return 0;
  std::uint32_t packed = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> part = text::ToInt(parts[i]);
    if (!part) return std::nullopt;
    packed |= static_cast<std::uint32_t>(*part) << (8 * i);
  }
  return static_cast<int>(packed);
}

void ApplicationChrome::setUIFlag() {
  constexpr int kAllFlags = -1;
  shell::Object(shell::kWindow).Call("setFlags", {static_cast<int>(kTranslucentStatus), kAllFlags});
}

}  // namespace domovane
