// Starts the phone's push client and keeps the id by which the server addresses this phone; shows a banner
// for a notice pushed while the app runs, and opens a notice that the user taps, in the banner or among
// the phone's notifications.
#pragma once

#include <functional>
#include <optional>

#include "base/record.h"
#include "framework/core/module.h"

namespace domovane {

struct DModelGetuiInfo {
  std::string _id;  // the notice of the message centre
  int id = 0;       // its kind: GeTuiDialog's constants
  int type = 0;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(DModelGetuiInfo, (), (_id, id, type, title))

class CModulePushNotice : public CModuleSingleton<CModulePushNotice> {
 public:
  using Banner = std::function<void(const DModelGetuiInfo& info, Callback<> onConfirm)>;

  CModulePushNotice() : CModuleSingleton("CModulePushNotice") {}

  // The screens' banner, which lies above this module.
  static void SetBanner(Banner banner) { o()._banner = std::move(banner); }

  std::string getuiID;                  // Empty until the shell reports one.
  std::optional<DModelGetuiInfo> info;  // The last push handled.

 private:
  void OnInit(const Param&) override;
  void OnClientId(const EventContext& event);
  void OnMessage(const EventContext& event);
  void OnNotification(const EventContext& event);
  void OnMsgInfo(const EventContext& event);
  void OpenNotice();

  Banner _banner;
};

}  // namespace domovane
