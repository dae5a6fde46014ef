// The base of the pages that put hardware on the network by smart-config and then talk to it over TCP.
// A page fills in only the hooks that it needs; the base's own steps are final, so it never calls the base.
#pragma once

#include <optional>
#include <string>

#include "lan/smart_config/smart_config.h"
#include "provisioning/screens/common/progress_view.h"

namespace domovane {

class SmartConfigView : public SetupProgressView {
 protected:
  static constexpr char kLinkFailed[] = "设备连接失败";

  // Sends the network that the phone is on now, or the typed one when the phone hides its name, with the
  // password that was typed.
  void _startSmartConfig();
  void Connect(const std::string& address);
  // `done` runs when the hardware has answered or, since not all do, after `patience` seconds.
  void SendHandOver(const std::string& message, double patience, Callback<> done);

  // Stops all that runs, and opens the failure page. Only the first end counts.
  void Fail(const std::string& reason);
  // Stops all that runs, for good.
  void End();
  bool ended() const { return _ended; }

  virtual void OnJoined() {}
  virtual void OnFirstFrame(const std::string& frame) = 0;
  // `reason` is empty when nothing more is known than that no hardware joined.
  virtual void OpenFailurePage(const std::string& reason) = 0;

  // Once the base listens: the page's own listeners.
  virtual void InitSetupEvents() {}
  // Once all that runs has stopped: what the page holds besides.
  virtual void DisposeSetup() {}

 private:
  // The base's steps, which no page replaces.
  void InitEvent() final;
  void OnDispose() final;

  void _smartConfigSuccess(const EventContext& event);
  void _smartConfigFail(const EventContext& event);
  void _tcpFail();

  std::optional<SmartConfig> _smartf;
  bool _ended = false;
};

}  // namespace domovane
