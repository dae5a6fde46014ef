/*
 * Connects the login state and the server connection to the rest of the app by storing values in
 * them. InstallSession hands over the list of per-user modules, the routine that opens the first
 * screen and the demo-data function, and runs none of them itself. When the stored routine is
 * called, it tries a demo screen if the configuration is flagged for store review, and otherwise
 * enters the main index.
 */
#include "app/session.h"

#include "account/model/connect_server.h"
#include "account/model/login_state.h"
#include "account/model/messages.h"
#include "account/model/server_time.h"
#include "automation/model/security.h"
#include "editing/model/chat_history.h"
#include "editing/model/study_list.h"
#include "framework/config/application_config.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/review_homes.h"
#include "home/model/cache/sensors.h"
#include "home/model/cache/unreaders.h"
#include "home/model/cache/weather.h"
#include "home/model/history/monitor.h"
#include "navigation/account.h"
#include "navigation/automation.h"
#include "navigation/estate.h"
#include "navigation/home.h"
#include "navigation/lock.h"
#include "navigation/provisioning.h"

namespace domovane {
namespace {

// The screen of each demo that an edition shows to an app store's reviewers (its row's reviewDemo).
struct Demo {
  ReviewDemo demo;
  // A reference to the id object itself, which needs static storage for the table to be constexpr.
  const AnyScreenId& screen;
  const char* deviceId = nullptr;  // The device of the demo home that the screen is about.
};

// Rows without a device id, Security and Estate here, are entered with an empty Param.
constexpr Demo kDemos[] = {
    {ReviewDemo::Gateway, screen::CModuleZhongHongInfoView, kReviewGatewayId},
    {ReviewDemo::Lock, screen::CModuleSmartLockView, kReviewLockId},
    {ReviewDemo::Security, screen::CModuleSecurity},
    {ReviewDemo::Estate, screen::CModuleEstateMainView},
};

bool OpenDemoScreen() {
  const CApplicationConfig& config = CApplicationConfig::o();
  for (const Demo& demo : kDemos) {
    // An unbound screen counts as no match, so the function returns false and the caller still
    // opens the main index.
    if (demo.demo != config.edition().reviewDemo || !Screens::IsBound(demo.screen)) continue;
    Screens::EnterAny(demo.screen,
                      demo.deviceId ? Param(CDataMainData::o().GetDeviceByID(demo.deviceId)) : Param());
    return true;
  }
  return false;
}

void OpenFirstScreen() {
  if (CApplicationConfig::o().IS_APPSTORE_REWVIEW && OpenDemoScreen()) return;
  Screens::Enter(screen::CModuleMainIndex);
  // Entered after the main index, not instead of it, when the cache holds no home.
  if (CDataMainData::o().homeInfos().empty()) Screens::Enter(screen::CModuleSwicthAccountTypeView);
}

}  // namespace

void InstallSession() {
  CModuleLoginState::o().userModules = {
      &CDataServerTime::o(), &CDataMainData::o(),        &CDataVoice::o(),          &CDataMonitor::o(),
      &CDataSensor::o(),     &CDataRealTimeWeather::o(), &CDataVoiceStudyList::o(), &CDataOtherDector::o(),
      &CDataUnreaders::o(),  &CDataMessageView::o(),
  };
  CModuleLoginState::o().openFirstScreen = OpenFirstScreen;
  CModuleConnectServer::o().raiseDemoData = RaiseReviewData;
}

}  // namespace domovane
