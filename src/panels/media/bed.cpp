// The panel of a heated bed. Each side is a controller of its own, a sub-device of the bed; the panel shows
// one side at a time and sends every command to that side's controller.

#include "home/model/control/bed.h"
#include "framework/consts/data_consts.h"
#include "framework/widgets/list_dialog.h"
#include "navigation/adding.h"
#include "navigation/provisioning.h"
#include "navigation/speakers.h"
#include "panels/base/control_base_view.h"

namespace domovane {
namespace {

// The side tabs.
constexpr char kLeftTab[] = "n40";
constexpr char kRightTab[] = "n41";

// The shown side, and its parts.
constexpr char kContent[] = "theContent";
constexpr char kStart[] = "n40";
constexpr char kStop[] = "n20";
constexpr char kHeating[] = "n16";
constexpr char kSleep[] = "n17";
constexpr char kOldAge[] = "n19";
constexpr char kSuperlongWave[] = "n48";
constexpr char kTimer[] = "n18";
constexpr char kWarmer[] = "n13";
constexpr char kCooler[] = "n14";
constexpr char kSetTemperature[] = "n9";
constexpr char kCurrentTemperature[] = "n11";
constexpr char kHiddenModeTag[] = "n44";
constexpr char kWarningText[] = "n7";
constexpr char kWarningImage[] = "n6";
constexpr char kVoiceHelp[] = "n53";
constexpr char kAddController[] = "n46";

constexpr double kPowerEchoSeconds = 2;

// Where a side has never reported a set temperature, the controller starts from this.
constexpr int kUsualTemperature = 38;

// The bed's picture, whose sides stay in reach while one of them is offline.
constexpr char kBedPicture[] = "bedPicture";

const ListDialog::Entries& timerListData() {
  static const ListDialog::Entries rows{
      {"0", "取消定时"}, {"1", "60分钟"}, {"2", "90分钟"}, {"3", "120分钟"}};
  return rows;
}

class BedView : public ControlBaseView {
 public:
  BedView()
      : ControlBaseView({.alwaysSyncServer = true,
                         .delaySyncProps = {"temperature", "status"},
                         .titledByDevice = false,
                         .maskBelow = kBedPicture}) {}

 private:
  static CDataBed& bed() { return CDataBed::o(); }
  ui::Component& content() { return Child<ui::Component>(kContent); }

  void OnInitPanel() override {
    OnClick(kLeftTab, Bind(&BedView::ChooseSide, true));
    OnClick(kRightTab, Bind(&BedView::ChooseSide, false));
    // The bed's own page, not the side's.
    OnClick("settingButton", Bind([] { Screens::Enter(screen::CModuleDeviceInfoView, bed().parentData()); }));

    ui::Component& side = content();
    side.OnClick(kStart, Bind(&BedView::Power, true));
    side.OnClick(kStop, Bind(&BedView::Power, false));
    side.OnClick(kHeating, Bind(&BedView::SendMode, std::string("highTemperature")));
    side.OnClick(kSleep, Bind(&BedView::SendMode, std::string("sleep")));
    side.OnClick(kOldAge, Bind(&BedView::Toggle, std::string("oldAge")));
    side.OnClick(kSuperlongWave, Bind(&BedView::Toggle, std::string("superlongWave")));
    side.OnClick(kWarmer, Bind(&BedView::StepTemperature, 1));
    side.OnClick(kCooler, Bind(&BedView::StepTemperature, -1));
    side.OnClick(kTimer, Bind(&BedView::PickTimer));
    side.OnClick(kVoiceHelp,
                 Bind([] { Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, std::string("RAVENDO")); }));
    side.OnClick(kAddController, Bind(&BedView::_AddController));

    // The bed's sides change with the house: a controller added or removed.
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&BedView::OnHouseUpdate));
  }

  void Redraw() override {
    UpdateBed();
    UpdateBedController();
  }

  void OnHouseUpdate() {
    bed().TakeCachedBed();
    _RefreshData();
  }

  void UpdateBed() {
    const bool single = bed().IsSingle();
    SetPage("c2", single ? "single" : "double");
    // A double bed's tab follows the user; a single bed has its one side, the right.
    SetPage("c1", bed().isLeft() ? "left" : "right");
    SetText("topbar_title", bed().parentData()->getName());
    Child<ui::Component>(kLeftTab).SetText("title", bed().GetLeftName());
    Child<ui::Component>(kRightTab).SetText("title", bed().GetRightName());
    Child(kRightTab).SetEnabled(!single);
  }

  void UpdateBedController() {
    ui::Component& side = content();
    if (!bed().HasSide()) {
      side.SetPage("c1", "未添加");
      return _HideMaskView();
    }
    _ShowMaskView();

    const DModelMainDeviceInfo& controller = *_data;
    const int temperature = Temperature();
    const std::string mode = controller.GetProperty("mode");
    const bool oldAge = controller.GetPropertyInt("oldAge") == 1;
    if (controller.GetPropertyInt("status") == 0) {
      side.SetPage("c1", "关闭");
    } else if (oldAge) {
      side.SetPage("c1", "老人");
      bed().SetBounds(20, 60);
    } else {
      side.SetPage("c1", "打开");
    }

    const bool hidden = mode == "highTemperature" && controller.GetPropertyInt("hiddenMode") == 1;
    side.SetVisible(kHiddenModeTag, hidden);
    // A state that sets none keeps those that the last one set.
    if (mode == "highTemperature") bed().SetBounds(40, hidden ? 50 : 60);
    if (mode == "sleep") bed().SetBounds(20, 40);

    const bool warns = temperature > 50;
    side.SetVisible(kWarningText, warns);
    side.SetVisible(kWarningImage, warns);
    if (temperature > 55) {
      side.SetText(kWarningText, "温度已超过55度");
      side.SetIcon(kWarningImage, "icon:warning/fault");
    } else if (warns) {
      side.SetText(kWarningText, "温度已超过50度");
      side.SetIcon(kWarningImage, "icon:warning/light");
    }

    side.SetText(kCurrentTemperature,
                 "当前温度" + std::to_string(controller.GetPropertyInt("curTemp")) + "℃");
    side.SetText(kSetTemperature, std::to_string(temperature));

    ShowKey(kSuperlongWave, controller.GetPropertyInt("superlongWave") == 1);
    ShowKey(kHeating, mode == "highTemperature");
    ShowKey(kSleep, mode == "sleep");
    ShowKey(kOldAge, oldAge);

    side.SetVisible(kWarmer, temperature < bed().tempMax());
    side.SetVisible(kCooler, bed().tempMin() < temperature);
  }

  void ShowKey(std::string_view key, bool on) {
    content().Child<ui::Component>(key).SetPage("c1", on ? "开" : "关");
  }

  int Temperature() const { return _data->GetPropertyInt("temperature", kUsualTemperature); }

  // A single bed has the one side.
  void ChooseSide(bool left) {
    if (!bed().IsSingle()) bed().SetIsLeft(left);
  }

  // The controller answers start and stop slowly, so its echo is held back the longer.
  void Power(bool on) {
    if (!bed().HasSide()) return;
    const std::string value = on ? "1" : "0";
    sender().SetLocalProperty("status", value);
    _SendRemoteControlTime(kPowerEchoSeconds);
    sender().SendData("status", value);
    _SendRemoteControlTime(0);
  }

  // The device's answer shows at once: the mode decides the bounds.
  void SendMode(const std::string& mode) {
    if (!bed().HasSide()) return;
    sender().SendData("mode", mode);
    _StopControlDelay();
  }

  void Toggle(const std::string& property) {
    if (!bed().HasSide()) return;
    sender().SendData(property, _data->GetProperty(property) == "0" ? "1" : "0");
    if (property == "oldAge") _StopControlDelay();
  }

  // The keys apply no bound themselves: the redraw hides them at the bounds.
  void StepTemperature(int by) {
    if (!bed().HasSide()) return;
    const std::int64_t value = Temperature() + by;
    sender().SetLocalProperty("temperature", value);
    sender().SendData("temperature", value);
  }

  void PickTimer() {
    if (!bed().HasSide()) return;
    const auto send = [this](const DModelListDialogInfo& chosen) { sender().SendData("timing", chosen.id); };
    ListDialog::PopWithMessage(timerListData(), Bind(send), 0);
  }

  void _AddController() { AddBedSubDevice(bed().isLeft() ? "leftBed" : "rightBed"); }

  void AddBedSubDevice(const std::string& deviceNameType) {
    JsonArray props;
    AddOpertaionProp(props, "isLeft", deviceNameType == "leftBed" ? "1" : "0");
    Screens::Enter(screen::CModuleWifiInitView, WifiInitParam{.type = SetupType::TYPE_PLATFORM_DEVICE,
                                                              .e_model = "bedController_ravendo",
                                                              .e_type = "bedController",
                                                              .props = std::move(props),
                                                              .deviceNameType = deviceNameType,
                                                              .homeGridId = bed().parentData()->_id});
  }
};

}  // namespace

void BindBedPanel() {
  BindPanel<BedView>(screen::CModuleBed, {"elections-bed", "岚泽嘉页面", SenderOf<CDataBed>});
}

}  // namespace domovane
