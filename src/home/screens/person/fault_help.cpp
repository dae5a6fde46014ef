// What to try when a device, or the hub or unit that it depends on, cannot be reached.
#include "navigation/fault_help.h"
#include "framework/scene/scene_module.h"
#include "home/model/records/model_device.h"
#include "home/model/rules/device_controller.h"

namespace domovane {
namespace {

class FaultHelpView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    for (const char* reset : {"resetWifi", "resetRadio"}) OnClick(reset, Bind(&FaultHelpView::Reset));
    OnClick("feedbackButton", Bind([this] { Screens::Enter(screen::CModuleFeedbackView, DeviceId()); }));
  }

  void InitData() override {
    const int page = EnterParam<FaultHelpParam>().page;
    SetPage("c1", page == FaultHelpParam::kRadioPage ? "radio" : "wifi");
  }

  void Reset() {
    if (const ModelDevicePtr device = EnterParam<FaultHelpParam>().device)
      device->GetController().ResetNetwork();
  }

  std::string DeviceId() const {
    const ModelDevicePtr device = EnterParam<FaultHelpParam>().device;
    return device ? device->GetController().GetId() : "";
  }
};

}  // namespace

void BindFaultHelp() {
  BindScreen<FaultHelpView>(screen::CModuleFaultHelpView, {"common", "故障分析"});
}

}  // namespace domovane
