// Brings the user onto the server and keeps him there. A lost connection is retried twice before he is
// asked; a kick is never retried unasked.
#pragma once

#include <memory>
#include <optional>

#include "account/model/user_info.h"
#include "framework/core/module.h"

namespace domovane {

class ConfirmDialog;

class CModuleConnectServer : public CModuleSingleton<CModuleConnectServer> {
 public:
  CModuleConnectServer() : CModuleSingleton("CModuleConnectServer") {}

  void Login(std::string mobile, std::string password);

  // For a flow that takes the phone off the home network and back.
  void Disconnect();
  void Connect();
  // Should the server be out of reach, raises InitSucConnectWifi in place of the error dialog.
  void ConnectForInitDevice();
  // `callback` runs at each reconnection from now on, for as long as its owner lives.
  void ConnectAndCallBack(EventListener callback);

  // Store-review mode: raises on the bus the pushes that a server would send. Set by app/session.cpp.
  Callback<> raiseDemoData;

 private:
  // Owns the callbacks of one connection and login, so that replacing it drops a late reply.
  struct LoginAttempt : Owner {};

  void OnEnter(const Param&) override;
  void OnExit() override;

  void _ConnectToConnector();
  void SendLogin();
  void OnLoginReply(const ResponseData<RespUser>& reply, const std::string& clientId);
  void OnLoggedIn();
  void OnLoginFailed(const ResponseStatus& reply);
  void DemoLogin();
  void EndAttempt();

  void OnConnectionLost(bool mayRetry);
  void OnKicked();
  void OnActivate();
  void _ShowConnectErrorView(std::string_view msg = {});
  bool CloseErrorDialog();

  std::weak_ptr<ConfirmDialog> _connectErrorDialog;
  std::optional<LoginAttempt> _attempt;
  int _disconnectCount = 0;
  // Links in a row that the server broke. A login resets the other count, and such a server grants one.
  int _brokenLinks = 0;
  bool _kicked = false;
  bool _initDevice = false;
};

}  // namespace domovane
