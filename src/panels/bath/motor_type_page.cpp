// Whether a bath heater blows and ventilates with one motor or two: its property "type", "0" or "2". The
// information page opens it with the heater's record, and it sends for that heater.
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/control/command_sender.h"
#include "panels/bath/heater_data.h"
#include "panels/bath/install.h"

namespace domovane {
namespace {

constexpr char kSingleRow[] = "n68";
constexpr char kDoubleRow[] = "n69";
constexpr char kConfirm[] = "n67";
constexpr char kCheck[] = "n7";

constexpr int kSingle = 0;
constexpr int kDouble = 2;

constexpr char kDoubleQuestion[] =
    "请确认您的浴霸是吹风和换气使用的是不同的电机，否则切换到双电机可能会对浴霸造成损坏，确定要切换到双电机吗"
    "？";

// The data module that serves the heater's kind.
CommandSender& SenderFor(const DModelMainDeviceInfo& heater) {
  if (heater.isBathHeater_mige()) return CommandSender::Of({"CDataBathHeater_mige", "KDataBathHeater_mige"});
  if (heater.isBathHeater_feidiao())
    return CommandSender::Of({"CDataBathHeater_feidiao", "KDataBathHeater_feidiao"});
  return CDataYuba::o();
}

class BathTypeView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { info = ParamAs<DevicePtr>(param); }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    // A type that is missing or no number counts as a single motor; one that is neither shows as single.
    currentType = type = info ? info->GetPropertyInt("type") : kSingle;
    Choose(info && info->GetProperty("type") == "2" ? kDouble : kSingle);
    type = currentType;
    OnClick(kSingleRow, Bind(&BathTypeView::Choose, kSingle));
    OnClick(kDoubleRow, Bind(&BathTypeView::Choose, kDouble));
    OnClick(kConfirm, Bind(&BathTypeView::Confirm));
  }

  void Choose(int chosen) {
    type = chosen;
    Child<ui::Component>(kSingleRow).SetSelected(kCheck, chosen == kSingle);
    Child<ui::Component>(kDoubleRow).SetSelected(kCheck, chosen == kDouble);
  }

  void Confirm() {
    if (!info || type == currentType) return Screens::Pop();
    if (type == kDouble)
      return void(QuestionDialog::PopWithMessage(kDoubleQuestion, Bind(&BathTypeView::Send)));
    Send();
  }

  void Send() {
    SenderFor(*info).SendData("type", std::to_string(type), {.deviceId = info->_id});
    Screens::Pop();
  }

  DevicePtr info;
  int currentType = kSingle;
  int type = kSingle;
};

}  // namespace

void bath::BindMotorTypePage() {
  BindScreen<BathTypeView>(screen::CModuleBathType, {"electronics", "电机类型"});
}

}  // namespace domovane
