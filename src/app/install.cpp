#include "app/install.h"

#include "account/install.h"
#include "adding/install.h"
#include "app/session.h"
#include "automation/install.h"
#include "debug/screens/install.h"
#include "editing/install.h"
#include "estate/install.h"
#include "home/install.h"
#include "locks/install.h"
#include "net/net_manager.h"
#include "panels/bath/install.h"
#include "panels/climate/install.h"
#include "panels/learning/install.h"
#include "panels/lights/install.h"
#include "panels/media/install.h"
#include "provisioning/install.h"
#include "speakers/install.h"
#include "update/install.h"
#include "voice/install.h"

namespace domovane {

void InstallFeatures() {
  CNetManager::Install();
  InstallSession();
  account::Install();
  debug::Install();
  home::Install();
  editing::Install();
  voice::Install();
  automation::Install();
  adding::Install();
  bath::Install();
  climate::Install();
  media::Install();
  learning::Install();
  lights::Install();
  provisioning::Install();
  speakers::Install();
  update::Install();
  locks::Install();
  estate::Install();
}

}  // namespace domovane
