#include "provisioning/screens/common/guide_page.h"

#include "navigation/home.h"
#include "provisioning/model/wifi_init.h"

namespace domovane {

void GoHome() {
  Screens::PopTo(screen::CModuleMainIndex);
}

void ShowFailure(ui::Component& page, const std::string& reason) {
  if (!reason.empty()) page.SetText("error", reason);
}

// The password reaches the page only when it is asked for.
void OfferPasswordCheck(ui::Component& page) {
  page.SetVisible("password", false);
  page.OnClick("checkPassword", page.Bind([&page, pattern = page.text("password")] {
    page.SetText("password", CDataWifiInit::o().Fill(pattern));
    page.SetVisible("password", true);
  }));
}

}  // namespace domovane
