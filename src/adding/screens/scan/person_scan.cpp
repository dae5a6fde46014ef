// Scans the code that another account shows, to join it as a sub account.
#include "adding/model/consts.h"
#include "adding/model/qr_code.h"
#include "adding/screens/scan/scan_view.h"
#include "framework/consts/event_consts.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "navigation/home.h"

namespace domovane {
namespace {

class PersonQRCodeView : public ScanView {
 public:
  PersonQRCodeView() : ScanView(screen::CModulePersonQRCodeView) {}

 private:
  void InitScanEvents() override {
    AddGlobalEventListener(CDataConsts::KDataAddSonAccount, Bind(&PersonQRCodeView::OnBound));
  }

  void OnScanned(const std::string& text) override { CDataQRCode::o().BindAccount(text); }

  // Joined, the account has the other's homes; refused, it goes back to where it chose to join.
  void OnBound(const EventContext& event) {
    if (!event.Data<bool>()) {
      Screens::PopTo(screen::CModuleSwicthAccountTypeView);
      return;
    }
    Screens::PopTo(screen::CModuleMainIndex);
    Broadcast(CEventConsts::KConnectedToServer);
  }
};

}  // namespace

void BindPersonScanScreen() {
  BindScreen<PersonQRCodeView>(screen::CModulePersonQRCodeView, {"others", "扫描二维码"});
}

}  // namespace domovane
