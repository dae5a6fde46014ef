/*
 * Brackets the time a user is logged in: entry starts the user modules and waits for the login
 * data before opening the first screen, and exit undoes this and readies the connection module for
 * another login. Server pushes and the demo login end in the same handler.
 */
#include "account/model/login_state.h"

#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "bridge/android_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/dialogs/loading_view.h"
#include "framework/engine_base.h"
#include "framework/scene/director.h"
#include "navigation/account.h"
#include "net/net_manager.h"

namespace domovane {

void CModuleLoginState::OnEnter(const Param&) {
  // Set before the modules enter, so that they already find the user logged in.
  CDataAuth::o().SetLoginState(CDataAuth::STATE_LOGIN);
  for (CModuleBase* module : userModules) module->Enter();
  CEngineBase::SetCrashUserId(CDataAuth::o().mobile());
  AndroidManager::InitWeChat(CApplicationConfig::o().URL_SCHEME_WEIXIN);

  LoadingView::Show();
  AddNetListener(CNetMsgConsts::onLoginInfoEnd, Bind(&CModuleLoginState::OnLoginInfoEnd));
  // The demo login has no server, and says the same on the bus.
  AddGlobalEventListener(CNetMsgConsts::onLoginInfoEnd, Bind(&CModuleLoginState::OnLoginInfoEnd));
}

void CModuleLoginState::OnLoginInfoEnd() {
  LoadingView::Clear();
  // Every reconnection pushes it again.
  RemoveAllGlobalEventListener();
  openFirstScreen();
}

void CModuleLoginState::OnExit() {
  CDataAuth& auth = CDataAuth::o();
  auth.SetLoginState(CDataAuth::STATE_NOTLOGIN);
  QELDirector::o().PopToTargetScene(Screens::View(screen::CModuleLogin), ScreenTransitionNone);
  CNetManager::o().Disconnect(false);
  // Without password and token the connection module has nothing to log in with, so it cannot
  // bring this user back.
  auth.SetPassword({});
  auth.SetToken({});
  CEngineBase::SetCrashUserId({});

  for (CModuleBase* module : userModules) module->Exit();
  CModuleConnectServer::o().Exit();
  CEventBus::o().CheckNotUnregisterEvent();
  CNetManager::Purge();
  // Entered again after the purge, which registers its network listeners anew for the next login.
  CModuleConnectServer::o().Enter();
}

}  // namespace domovane
