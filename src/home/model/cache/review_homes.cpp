/*
 * Feeds bundled homes to the app as JSON text on the event bus, under the names of the server's
 * messages, where CDataMainData parses them like pushes.
 */
#include "home/model/cache/review_homes.h"

#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/core/event_bus.h"

namespace domovane {
namespace {

// Empty for an edition that shares the common home.
std::string OwnHomeAsset(const CApplicationConfig& config) {
  const Edition& edition = config.edition();
  return edition.ownReviewHome ? "appReview-" + std::string(edition.Family()) : std::string();
}

}  // namespace

void RaiseReviewData() {
  const CApplicationConfig& config = CApplicationConfig::o();
  TableManager& bundle = TableManager::o();
  const std::string common = bundle.LoadAppReviewJson();  // Leaves the bundle open.
  const std::string own = OwnHomeAsset(config);

  // The homes go before the modes, since CDataMainData answers a list of modes by announcing the
  // houses it holds by then.
  Broadcast(CNetMsgConsts::onHomeInfo, own.empty() ? common : bundle.LoadText(own));
  if (config.edition().reviewDetectionModes)
    Broadcast(CNetMsgConsts::onDetectionList, bundle.LoadText(own + "-modes"));
}

}  // namespace domovane
