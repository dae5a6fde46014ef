// A second-generation unit joins its floor's hub over Zigbee, not the Wi-Fi: the app only binds it, or asks
// the server to register it again, and waits for the server's push that it has joined.

#include "framework/consts/data_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "home/model/setup/setup_context.h"
#include "navigation/provisioning.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "others";
constexpr char kConfiguringComponent[] = "4：配置-v3";

// Waits for the push, which alone says that the unit has joined; the server's reply does not.
class ZigbeeWait : public SetupProgressView {
 protected:
  void InitEvent() override {
    AddNetListener(CNetMsgConsts::onTerminalRegistered, Bind(&ZigbeeWait::_OnRegisteredSucess));
    AddGlobalEventListener(CDataConsts::KDataAddDeviceTerminalFail, Bind(&ZigbeeWait::_AddFail));
    OnClick("back_btn", &Screens::Pop);
  }

  void InitData() override {
    StartProgress(kConfiguring);
    _SatrtZigbee();
  }

  virtual void _SatrtZigbee() = 0;

  void Fail(const std::string& error) {
    StopProgress();
    CancelTimeOut();
    Screens::Enter(screen::CModuleTerminalInitFailView, error);
  }

 private:
  void _OnRegisteredSucess(const Json&) {
    StopProgress();
    CancelTimeOut();
    Screens::Enter(screen::CModuleTerminalSVInitSucessView);
  }

  void _AddFail(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    Fail(text ? *text : "");
  }
};

class TerminalSVInitView3 : public ZigbeeWait {
  static constexpr double kTimeOut = 60;  // In seconds, from the start.

  void _SatrtZigbee() override {
    const JsonObject& data = SetupContext::o().Data();
    CDataQelDevice::o().RequestQRCodeBandTerminal(
        json::Text(data, "serialno"), json::Text(data, "repairCode"), json::Text(data, "deviceType"));
    SetTimeOut(kTimeOut, Bind([this] { Fail(""); }));
  }
};

// It waits as long as the user does.
class TerminalSVResetView : public ZigbeeWait {
  void _SatrtZigbee() override {
    const std::string& terminalId = EnterParam<std::string>();
    if (terminalId.empty()) return Fail("没有找到要重新配置的单元");
    CDataQelDevice::o().ReRegisterTerminal(terminalId);
  }
};

// The network typed for an earlier set-up is no business of this road.
class TerminalSVOfflineHelpView : public GuideView<std::string> {
 public:
  using GuideView::GuideView;

 private:
  void OnDispose() override { CDataWifiInit::o().SetNetwork("", ""); }
};

}  // namespace

void BindSecondGenerationUnitScreens() {
  const GuidePage<NoParam> TerminalSVInitView1{
      kPackage, "1：添加终端-V3", {{"submit", Opens(screen::CModuleTerminalSVInitView2)}}};
  const GuidePage<NoParam> TerminalSVInitView2{
      kPackage, "2：初始化-V3", {{"submit", Opens(screen::CModuleTerminalSVInitView3)}}};
  const GuidePage<NoParam> TerminalSVInitSucessView{kPackage, "5：配置完成-V3", {{"submit", GoHome}}};
  const GuidePage<std::string> OfflineHelp{
      kPackage, "终端设备不在线", {{"btn_ok", Opens(screen::CModuleTerminalSVResetView)}}};

  BindGuidePage(screen::CModuleTerminalSVInitView1, TerminalSVInitView1);
  BindGuidePage(screen::CModuleTerminalSVInitView2, TerminalSVInitView2);
  BindScreen<TerminalSVInitView3>(screen::CModuleTerminalSVInitView3, {kPackage, kConfiguringComponent});
  BindGuidePage(screen::CModuleTerminalSVInitSucessView, TerminalSVInitSucessView);
  BindScreen<TerminalSVResetView>(screen::CModuleTerminalSVResetView, {kPackage, kConfiguringComponent});
  BindScreen(screen::CModuleTerminalSVOfflineHelpView, {kPackage, OfflineHelp.component},
             [OfflineHelp](const std::string& url) {
               return ui::CreateFromUrl<TerminalSVOfflineHelpView>(url, OfflineHelp);
             });
}

}  // namespace domovane
