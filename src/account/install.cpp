/*
 * Wires the account feature into shared services and then binds its screens. The services receive
 * callbacks in place of values, so the framework can ask for account data without including this
 * feature's headers.
 */
#include "account/install.h"

#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/server_time.h"
#include "bridge/wifi_manager.h"
#include "framework/tools/time_convert.h"

namespace domovane {

void BindLoginScreen();
void BindLegalScreens();
void BindRegistrationScreen();
void BindPasswordResetScreens();
void BindPersonCentreScreens();
void BindPersonQrcodeScreen();
void BindSchoolNameScreen();
void BindFeedbackScreen();
void BindWebPageScreen();
void BindShopScreens();
void BindAboutScreens();
void BindMessageScreens();
void BindPushBanner();

void account::Install() {
  // Looked up at each call, so a change of user or of server time shows without installing again.
  CToolDataStore::o().SetUserSource([] { return CDataAuth::o().mobile(); });
  TimeConvert::SetServerClock([] { return CDataServerTime::o().Now(); });
  WifiManager::o().reconnectServer = [] { CModuleConnectServer::o().Connect(); };

  BindLoginScreen();
  BindLegalScreens();
  BindRegistrationScreen();
  BindPasswordResetScreens();
  BindPersonCentreScreens();
  BindPersonQrcodeScreen();
  BindSchoolNameScreen();
  BindFeedbackScreen();
  BindWebPageScreen();
  BindShopScreens();
  BindAboutScreens();
  BindMessageScreens();
  BindPushBanner();
}

}  // namespace domovane
