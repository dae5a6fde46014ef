/*
 * Runs the install function of each chosen feature from two fixed tables. The start features run
 * first and in full, whichever set is asked for; the choice of set affects the second table alone.
 */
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

namespace {

// What the start enters: the server link, the session, the login and the debug overlay.
constexpr void (*kStartFeatures[])() = {CNetManager::Install, InstallSession, account::Install,
                                        debug::Install};
// Position decides what a half start gets: a feature put in or taken out here moves all those
// after it between the installed and the skipped places.
constexpr void (*kOtherFeatures[])() = {
    home::Install,         editing::Install,  voice::Install,  automation::Install, adding::Install,
    bath::Install,         climate::Install,  media::Install,  learning::Install,   lights::Install,
    provisioning::Install, speakers::Install, update::Install, locks::Install,      estate::Install,
};

}  // namespace

// With Half the step of 2 takes indexes 0, 2, 4 up to 14, which is 8 of the 15 other features,
// from home to estate.
void InstallFeatures(Features which) {
  for (const auto install : kStartFeatures) install();
  const int step = which == Features::Half ? 2 : 1;
  for (std::size_t feature = 0; feature < std::size(kOtherFeatures); feature += step)
    kOtherFeatures[feature]();
}

}  // namespace domovane
