#include "app/install.h"

#include "account/install.h"
#include "app/session.h"
#include "net/net_manager.h"

namespace domovane {

void InstallFeatures() {
  CNetManager::Install();
  InstallSession();
  account::Install();
}

}  // namespace domovane
