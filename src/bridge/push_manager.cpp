/*
 * Sends each request to the shell's push object: Call for orders, Ask with a fallback value for
 * questions.
 */
#include "bridge/push_manager.h"

#include <utility>

namespace domovane {

void PushManager::Init() {
  // exchange returns the old flag while setting it, so the first call sends "init" and later ones
  // do nothing, even after StopService.
  if (!std::exchange(_inited, true)) _androidManager.Call("init");
}

void PushManager::StopService() {
  _androidManager.Call("stopService");
}

void PushManager::TurnOnPush() {
  _androidManager.Call("turnOnPush");
}

void PushManager::TurnOffPush() {
  _androidManager.Call("turnOffPush");
}

bool PushManager::SetSilentTime(int beginHour, int duration) {
  return _androidManager.Ask("setSilentTime", true, {beginHour, duration});
}

std::string PushManager::GetClientid() const {
  return _androidManager.Ask("getClientid", std::string());
}

bool PushManager::IsPushTurnedOn() const {
  return _androidManager.Ask("isPushTurnedOn", true);
}

std::string PushManager::GetVersion() const {
  return _androidManager.Ask("getVersion", std::string());
}

}  // namespace domovane
