// Setting up a DuerOS speaker. On Android the shell finds it over Bluetooth LE and tells it the network; on
// any other phone the user takes the phone to the speaker's own network, where the shell learns its id. Then
// the server registers it, or binds the speaker put on a network again to its new identity.

#include <utility>

#include "account/model/connect_server.h"
#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/android_back.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/speakers.h"
#include "net/net_manager.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/progress_view.h"
#include "speakers/model/duer.h"
#include "speakers/screens/bluetooth_list.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-duer";
constexpr char kFailed[] = "配网失败";

bool IsAdd(SetupType type) {
  return type == SetupType::TYPE_DUER_ADD;
}

void Fail(const std::string& reason) {
  Screens::Enter(screen::CModuleDuerInitViewFail, reason);
}

// The shell passes on every advertisement it hears, so a speaker is known by its MAC address.
bool SameMac(const DModelDuerBleDevice& listed, const DModelDuerBleDevice& reported) {
  return listed.mac == reported.mac;
}

// The DuerOS speakers near the phone, found over Bluetooth LE; the one tapped is configured next.
class DuerInitView2 : public BluetoothList<DModelDuerBleDevice> {
 public:
  DuerInitView2() : BluetoothList(kDuerBleList, SameMac) {}

 private:
  static constexpr double kWarmUp = 2;  // For Bluetooth to come on.

  void OnSetEnterParam(const Param& param) override { _type = ParamAs<SetupType>(param); }

  void OnInitList() override {
    AddGlobalEventListener(CEventConsts::DuerBLEDiscoveryResult, Bind(&DuerInitView2::OnFound));
  }

  void OnFirstShown() override {
    NativeManager::EnableBLE();
    DelayCall(kWarmUp, Bind([this] { Search(); }));
  }

  void OnStartSearch() override { CDataDuer::StartBLEDiscovery(); }

  void RenderRow(ui::Component& row, int index) override {
    row.As<SoundBoxBlueToothItemView>().SetTitle(blueDevices[index].bleDeviceName);
  }

  // The discovery goes on: the list stays as it is should the user come back.
  void OnRowTapped(int index) override {
    CDataDuer::o().SetBleDevice(blueDevices[index]);
    Screens::Enter(screen::CModuleDuerInitView3, _type);
  }

  void OnBack() override {
    NativeManager::DisenableBLE();
    Screens::Pop();
  }

  // A report that is no record, or names no speaker, lists nothing.
  void OnFound(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    const std::optional<Json> record = json::Parse(text ? *text : "");
    if (!record || !record->is_object()) return;
    auto device = FromJson<DModelDuerBleDevice>(*record);
    if (!device.mac.empty()) Found(std::move(device));
  }

  SetupType _type = SetupType::None;
};

// Waits for the shell to tell the picked speaker the network, then for the server.
class DuerInitView3 : public SetupProgressView {
  static constexpr Pace kPace{.interval = 1, .ticks = 20, .step = 5, .most = 95};
  static constexpr double kConfigTimeOut = 120;  // `OnlineTimeOut`

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::DuerBLEConfigSuc, Bind(&DuerInitView3::OnConfigured));
    AddGlobalEventListener(CEventConsts::DuerBLEConfigFail, Bind(&DuerInitView3::OnConfigFailed));
    AddGlobalEventListener(CDataConsts::KDataDuerAddSuc, Bind(&DuerInitView3::OnAdded));
    AddGlobalEventListener(CDataConsts::KDataDuerAddFail, Bind(&DuerInitView3::OnRefused));
  }

  void InitView() override {
    OnClick("back_btn", Bind([] {
              NativeManager::DisenableBLE();
              GoHome();
            }));
  }

  void InitData() override {
    _type = EnterParam<SetupType>();
    // A server that answers late for a page that was left would end this one.
    CDataDuer::o().ForgetRequests();
    SetPage("c1", "configuring");
    CDataDuer::StartBleConfig(CDataDuer::o().bleDevice());
    StartProgress(kPace);
    SetTimeOut(kConfigTimeOut, Bind(&DuerInitView3::OnConfigFailed));
  }

  // Only the first outcome counts, the time-out among them: a late success after the time-out, or a failure
  // after a success, is news of a set-up that has ended.
  bool EndsConfiguring() {
    CancelTimeOut();
    return !std::exchange(_isConfigOver, true);
  }

  void OnConfigured(const EventContext& event) {
    if (!EndsConfiguring()) return;
    SetPage("c1", "configured");
    const auto device = FromJson<DModelDuerDevice>(json::Parse(event.Data<std::string>()).value_or(Json()));
    if (_type == SetupType::TYPE_DUER_RESET) return CDataDuer::o().Reset(device.deviceId, device.accessToken);
    if (IsAdd(_type)) CDataDuer::o().AddSoundBox(device.deviceId, device.accessToken);
  }

  void OnConfigFailed() {
    if (!EndsConfiguring()) return;
    NativeManager::DisenableBLE();
    Fail(kFailed);
  }

  void OnAdded() {
    NativeManager::DisenableBLE();
    Screens::Enter(screen::CModuleDuerInitViewSuc, _type);
  }

  void OnRefused(const EventContext& event) {
    NativeManager::DisenableBLE();
    Fail(event.Data<std::string>());
  }

  SetupType _type = SetupType::None;
  bool _isConfigOver = false;
};

// The speaker's own network: the shell reports the speaker's id there, and the app registers it once the
// phone is home again.
class DuerInitApView : public QELSuperScene {
  static constexpr double kAddDelay = 3;

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::KDataBaiduDeviceInfo, Bind(&DuerInitApView::OnReport));
    AddGlobalEventListener(CDataConsts::KDataWifiChange, Bind(&DuerInitApView::OnWifiChange));
    AddGlobalEventListener(CDataConsts::KDataDuerAddSuc,
                           Bind([] { Screens::Enter(screen::CModuleDuerInitViewSuc, SetupType::None); }));
    AddGlobalEventListener(CDataConsts::KDataDuerAddFail,
                           Bind([](const EventContext& event) { Fail(event.Data<std::string>()); }));
    // The phone is about to join a network that has no way out.
    CModuleConnectServer::o().Disconnect();
  }

  void InitView() override {
    _type = EnterParam<SetupType>();
    OnClick("back_btn", Bind(&DuerInitApView::OnBack));
    OnClick("submit", Bind(&DuerInitApView::OnNext));
  }

  void OnSceneShow(bool) override { CModuleAndroidBack::o().AddListener(Bind(&DuerInitApView::OnBack)); }
  void OnSceneBeforeHidden(bool) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&DuerInitApView::OnBack));
  }
  // However the page goes, the app is back on its server.
  void OnDispose() override { Reconnect(); }

  static void Reconnect() {
    if (!CNetManager::o().isConnected()) CModuleConnectServer::o().Connect();
  }

  void OnNext() {
    if (std::exchange(_step, 1) == 0) return SetText("submit", "切换网络");
    NativeManager::JumpToWifiSetting();
  }

  void OnBack() {
    Reconnect();
    Screens::Pop();
  }

  void OnWifiChange(const EventContext& event) {
    const auto change = FromJson<DModelBaiBox>(json::Parse(event.Data<std::string>()).value_or(Json()));
    if (change.wifichange == CDataWifiInit::o().username()) Reconnect();
  }

  void OnReport(const EventContext& event) {
    SetVisible("submit", false);
    const std::optional<Json> said =
        json::Parse(event.DataIf<std::string>() ? event.Data<std::string>() : "");
    if (!said || !said->is_object()) return Issue({});
    const auto report = FromJson<DModelBaiBox>(*said);
    if (report.qelback) {
      // Back to the first step, from where the user can go on again.
      _step = 0;
      SetText("submit", _nextText);
      return SetVisible("submit", true);
    }
    if (CNetManager::o().isConnected()) return Add(report);
    CModuleConnectServer::o().Connect();
    _hasAdd = false;
    DelayCall(kAddDelay, Bind([this, report] {
                if (!std::exchange(_hasAdd, true)) Add(report);
              }));
  }

  // A speaker put on a network again is bound at every report; a new one is added once.
  void Add(const DModelBaiBox& report) {
    const std::string id = report.deviceid.value_or("");
    if (_type != SetupType::TYPE_DUER_RESET) return Issue(report);
    // With no id the server would be asked to bind nothing.
    if (id.empty()) return Fail(report.errorTxt.value_or(kFailed));
    CDataDuer::o().Reset(id, "");
  }

  void Issue(const DModelBaiBox& report) {
    if (std::exchange(_settingWifiOver, true)) return;
    const std::string id = report.deviceid.value_or("");
    if (id.empty()) return Fail(report.errorTxt.value_or(kFailed));
    CDataDuer::o().AddSoundBox(id, "");
  }

  void InitData() override {
    _nextText = text("submit");
    // A server that answers late for a page that was left, or that never answers it, would end this one.
    CDataDuer::o().ForgetRequests();
  }

  SetupType _type = SetupType::None;
  int _step = 0;
  bool _hasAdd = false;
  bool _settingWifiOver = false;
  std::string _nextText;
};

void Begin(SetupType type) {
  if (ManufacturerUtils::isAndroid()) return Screens::Enter(screen::CModuleDuerInitView2, type);
  Screens::Enter(screen::CModuleDuerInitApView, type);
}

void BackFromFailure() {
  if (Screens::IsOpen(screen::CModuleSoundBoxInitChoseView)) {
    Screens::PopTo(screen::CModuleSoundBoxInitChoseView);
    return;
  }
  GoHome();
}

void FinishOrOpenSkills(SetupType type) {
  if (IsAdd(type)) return NativeManager::StartSkillPage();
  GoHome();
}

}  // namespace

void BindDuerScreens() {
  const GuidePage<SetupType> DuerInitView1{
      kPackage, "开始添加", {{"submit", Begin}}, Unowned([](ui::Component& page, SetupType type) {
        page.SetText("topbar_title", IsAdd(type) ? "开始添加" : "开始配网");
      })};
  const GuidePage<std::string> DuerInitViewFail{
      kPackage, "添加失败", {{"back_btn", BackFromFailure}, {"btn_ok", GoHome}}, ShowFailure};
  const GuidePage<SetupType> DuerInitViewSuc{kPackage,
                                             "配网成功",
                                             {{"back_btn", GoHome}, {"submit", FinishOrOpenSkills}},
                                             Unowned([](ui::Component& page, SetupType type) {
                                               page.SetPage("c1", IsAdd(type) ? "added" : "moved");
                                             })};

  BindGuidePage(screen::CModuleDuerInitView1, DuerInitView1);
  BindScreen<DuerInitView2>(screen::CModuleDuerInitView2, {kPackage, "选择蓝牙"});
  BindScreen<DuerInitView3>(screen::CModuleDuerInitView3, {kPackage, "网络连接"});
  BindGuidePage(screen::CModuleDuerInitViewFail, DuerInitViewFail);
  BindGuidePage(screen::CModuleDuerInitViewSuc, DuerInitViewSuc);
  BindScreen<DuerInitApView>(screen::CModuleDuerInitApView, {kPackage, "wifi切换"});
}

}  // namespace domovane
