// Switches the shell's push service on and off. What the service reports comes through NatvieListener.
#pragma once

#include <string>

#include "base/singleton.h"
#include "platform/shell/shell.h"

namespace domovane {

class PushManager : public Singleton<PushManager> {
 public:
  // Only the first call counts.
  void Init();
  void StopService();
  void TurnOnPush();
  void TurnOffPush();
  bool SetSilentTime(int beginHour, int duration);
  std::string GetClientid() const;
  bool IsPushTurnedOn() const;
  std::string GetVersion() const;

 private:
  shell::Object _androidManager{shell::kPush};
  bool _inited = false;
};

}  // namespace domovane
