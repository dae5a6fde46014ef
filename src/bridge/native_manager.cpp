/*
 * Forwards requests to the private base AndroidManager, in some cases fixing an argument or
 * logging the call first. Only callEstate goes elsewhere, handing the shell a "tel:" URL.
 */
#include "bridge/native_manager.h"

#include "base/log.h"
#include "platform/shell/shell.h"

namespace domovane {

void NativeManager::StartConfigWifi(Text serialNo, Text wifi, Text wifiPassword) {
  startConfigWifi(serialNo, wifi, wifiPassword);
}

void NativeManager::SetDeviceEncryptStatus(Text deviceSerial, Text validateCode) {
  AndroidManager::SetDeviceEncryptStatus(deviceSerial, validateCode, /*encrypt=*/false);
}

void NativeManager::AutoSendStreamFlow(Text deviceSerial, Text channelNo) {
  AutSendStreamFlow(deviceSerial, channelNo);
}

void NativeManager::StartSmartLink(Text wifi, Text wifiPassword, Text ip) {
  // The network's name and the address are logged, but not the password.
  CLog::Debug("startSmartLink++" + wifi + " " + ip);
  // The qualifier is needed: a plain StartSmartLink with these arguments would find this method
  // first and call itself without end. The same holds for the three methods below that pass their
  // arguments on unchanged.
  AndroidManager::StartSmartLink(wifi, wifiPassword, ip);
}

void NativeManager::StartEasyLink(Text wifi, Text wifiPassword) {
  CLog::Debug("StartEasyLink++" + wifi);
  AndroidManager::StartEasyLink(wifi, wifiPassword);
}

void NativeManager::StartElianLink(Text wifi, Text wifiPassword, Text localIp) {
  CLog::Debug("StartElianLink++" + wifi + " " + localIp);
  AndroidManager::StartElianLink(wifi, wifiPassword, localIp);
}

void NativeManager::ManualMatch(Text areaid, Text spid, Text mr) {
  CLog::Debug("ManualMatch++" + areaid);
  AndroidManager::ManualMatch(areaid, spid, mr);
}

void NativeManager::callEstate(Text phoneNum) {
  shell::OpenUrl("tel:" + phoneNum);
}

}  // namespace domovane
