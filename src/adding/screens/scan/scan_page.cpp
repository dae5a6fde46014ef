// The scan page. It hands a code's text to whoever opened it, and stays beneath what that opens.

#include "adding/model/consts.h"
#include "adding/screens/scan/scan_view.h"
#include "base/text.h"
#include "framework/scene/scene_module.h"
#include "navigation/adding.h"

namespace domovane {
namespace {

class MyQRCode : public ScanView {
 public:
  MyQRCode() : ScanView(screen::CModuleMyQRCode) {}

 private:
  void OnScanned(const std::string& text) override {
    EnterParam<ScanCallback>()(text::ReplaceAll(text, "：", ":"));
  }
};

}  // namespace

void BindScanScreen() {
  BindScreen<MyQRCode>(screen::CModuleMyQRCode, {"common", "添加设备-扫描"});
}

}  // namespace domovane
