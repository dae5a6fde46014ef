// The base of the pages that run a set-up while the user waits: a status line that can count up, one
// time-out, and the wait for a device to come online.
#pragma once

#include <string>
#include <string_view>

#include "framework/scene/scene_module.h"
#include "navigation/records.h"

namespace domovane {

class SetupProgressView : public QELSuperScene {
 protected:
  // A display only: it says nothing of how far the set-up has come.
  struct Pace {
    double interval;
    int ticks;
    int step;
    int most;
    std::string_view prefix;
  };
  static constexpr Pace kConfiguring{
      .interval = 2, .ticks = 10, .step = 10, .most = 90, .prefix = "正在配置中......"};

  void StartProgress(const Pace& pace);
  void StopProgress();
  // A tick has found the count at its most.
  virtual void OnProgressStalled() {}
  // Ends the count.
  void SetStatus(std::string_view text);

  // Replaces the time-out that is running.
  void SetTimeOut(double seconds, Callback<> onTimeOut);
  void CancelTimeOut();

  // Calls back once, at the first push from now on that shows the device online.
  void AwaitOnline(std::string deviceId, Callback<const DevicePtr&> onOnline);
  void StopAwaiting();

 private:
  void _ConfigProgress();
  void OnTimeOut();
  void OnDeviceData(const Json& push);

  Pace _pace = kConfiguring;
  int _progress = 0;
  Callback<> _onTimeOut;
  std::string _awaitedId;
  Callback<const DevicePtr&> _onOnline;
};

}  // namespace domovane
