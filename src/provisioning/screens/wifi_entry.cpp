// The page that every set-up on the local network passes: the user confirms the Wi-Fi and types its password.

#include <algorithm>

#include "account/model/auth.h"
#include "base/text.h"
#include "bridge/native_manager.h"
#include "bridge/wifi_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "home/model/cache/main_data.h"
#include "home/model/setup/setup_context.h"
#include "navigation/speakers.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"
#include "provisioning/screens/platform/platform_device.h"

namespace domovane {
namespace {

using enum SetupType;

std::string HubFloor() {
  return SetupContext::o().layerId();
}

std::string UnitFloor() {
  const RoomPtr room = CDataMainData::o().GetRoomByID(SetupContext::o().homeGridId());
  return room ? room->layer : "";
}

template <SpeakerKind kSpeaker>
std::string SpeakerFloor() {
  const RoomPtr& room = SetupContext::o().speaker(kSpeaker).currentRoom;
  return room ? room->layer : "";
}

struct Road {
  SetupType type;
  const ScreenId<SetupType>* next;
  std::string (*floor)() = nullptr;  // The floor for which the password is remembered.
  bool needsHubNetwork = false;
};

// The platform devices' two roads hand on more than their type; see _OnNext().
constexpr Road kRoads[] = {
    {TYPE_CENTERBOX_ADD, &screen::CModuleCenterBoxInitView1, HubFloor},
    {TYPE_CENTERBOX_RESET, &screen::CModuleCenterBoxReset, HubFloor},
    {TYPE_TERMINAL_ADD, &screen::CModuleTerminalInitView1, UnitFloor, true},
    {TYPE_TERMINAL_RESET, &screen::CModuleTerminalInitView1, UnitFloor, true},
    {TYPE_TERMINALV2_ADD, &screen::CModuleTerminalV2InitView1, UnitFloor},
    {TYPE_TERMINALV2_RESET, &screen::CModuleTerminalV2InitView2},
    {TYPE_CENTERBOXV2_RESET, &screen::CModuleTerminalV2InitView2},
    {TYPE_SOUNDBOX_ADD, &screen::CModuleSoundBoxInitChoseView, SpeakerFloor<SpeakerKind::SoundBox>},
    {TYPE_SOUNDBOX_RESET, &screen::CModuleSoundBoxInitChoseView, SpeakerFloor<SpeakerKind::SoundBox>},
    {TYPE_DUER_ADD, &screen::CModuleDuerInitView1, SpeakerFloor<SpeakerKind::Duer>},
    {TYPE_DUER_RESET, &screen::CModuleDuerInitView1, SpeakerFloor<SpeakerKind::Duer>},
    {TYPE_VESK_ADD, &screen::CModuleSoundBoxVeskInitView1, SpeakerFloor<SpeakerKind::Vesk>},
    {TYPE_VESK_RESET, &screen::CModuleSoundBoxVeskInitView1, SpeakerFloor<SpeakerKind::Vesk>},
};

Road RoadOf(SetupType type) {
  const Road* road = std::ranges::find(kRoads, type, &Road::type);
  return road == std::end(kRoads) ? Road{type, nullptr} : *road;
}

// An iPhone does not tell the frequency, so there the name must.
const char* PageFor(const std::string& ssid) {
  if (ManufacturerUtils::isIos()) return text::Contains(text::ToLower(ssid), "_5g") ? "is5Gios" : "normal";
  const int megahertz = NativeManager::getWifiFrequency();
  return megahertz > 4900 && megahertz < 5900 ? "is5Gandroid" : "normal";
}

void OpenHelp() {
  Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, CApplicationConfig::o().HELP_WEB_URL + "wifi24g.html");
}

class WifiInitView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    _road = RoadOf(ParamAs<WifiInitParam>(param).type);
    _layId = _road.floor ? _road.floor() : "";
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataGetCenterBoxOrTerminalWifi, Bind(&WifiInitView::OnHubNetwork));
  }

  void InitView() override {
    OnClick("back_btn", &Screens::Pop);
    OnClick("submit", Bind(&WifiInitView::_OnNext));
    OnClick("wifiTip", OpenHelp);
    OnClick("wifi_error", &NativeManager::JumpToWifiSetting);
    OnChanged("wifi", Bind([this] { SetEnabled("submit", !_wifi.text().empty()); }));
  }

  void InitData() override { _RefreshData(); }

  // The user may come back from the phone's settings with another network, or with the permission.
  void OnSceneShow(bool) override {
    AddGlobalEventListener(CEventConsts::KActivate, Bind(&WifiInitView::_RefreshData));
  }

  void OnSceneBeforeHidden(bool) override {
    RemoveGlobalEventListener(CEventConsts::KActivate, Bind(&WifiInitView::_RefreshData));
  }

  void OnDispose() override { CloseLocationDialog(); }

  void _RefreshData() {
    const std::string ssid = WifiManager::o().GetCurrentWifiSSID();
    if (text("password").empty()) SetText("password", CDataAuth::o().getWifiPassWord(_layId + ssid));
    CloseLocationDialog();
    _wifi.SetEditable(false);

    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) {
      Show("normal", "");
      _wifi.SetEditable(true);
      SetEnabled("submit", true);
    } else if (WifiManager::IsReadable(ssid)) {
      Show(PageFor(ssid), ssid);
    } else if (!NativeManager::isWifiConnected()) {
      Show(ManufacturerUtils::isIos() ? "noWifiios" : "noWifiandroid", "");
    } else if (_manual) {
      SetPage("c1", "normal");
      _wifi.SetEditable(true);
    } else {
      Show("noLocation", "");
      AskForLocation();
    }
    if (_road.needsHubNetwork && !_wifi.text().empty()) AskHubNetwork();
  }

  void Show(const char* page, const std::string& ssid) {
    SetPage("c1", page);
    _wifi.SetText(ssid);
    SetEnabled("submit", !ssid.empty());
  }

  void AskForLocation() {
    const auto typeByHand = Bind([this] {
      _manual = true;
      _wifi.SetEditable(true);
    });
    if (ManufacturerUtils::isIos()) {
      _needLocationDialog = QuestionPicDialog::PopWithMessage(&NativeManager::JumpToAppSetting, typeByHand);
      return;
    }
    const auto dialog =
        QuestionDialog::PopWithMessage("请开启位置服务，并在应用权限设置中开启“定位”权限以获取Wi-Fi名称。",
                                       &NativeManager::JumpToAppSetting, typeByHand);
    dialog->content().SetText("content/confirmButton", "去开启");
    dialog->content().SetText("content/cancelButton", "手动输入");
    _needLocationDialog = dialog;
  }

  void CloseLocationDialog() {
    if (const auto dialog = _needLocationDialog.lock()) dialog->Close();
  }

  void AskHubNetwork() {
    const LayerPtr floor = CDataMainData::o().GetLayerByID(_layId);
    if (!floor || !floor->centerBox) return;
    _hubAsk = CDataQelDevice::o().GetCenterBoxOrTerminalWifi(CDataQelDevice::kCenterBox,
                                                             floor->centerBox->serialno);
  }

  // The page below may have asked for the network of its own hardware.
  void OnHubNetwork(const EventContext& event) {
    if (!CDataQelDevice::o().IsAnswering(_hubAsk)) return;
    const std::string* hubNetwork = event.DataIf<std::string>();
    const bool differs = hubNetwork && *hubNetwork != _wifi.text();
    SetText("wifi_error", "Wi-Fi必须和主控终端一致！");
    SetVisible("wifi_error", differs);
    SetEnabled("submit", !differs);
  }

  void _OnNext() {
    const std::string ssid = _wifi.text();
    const std::string password = text("password");
    if (ssid.empty()) return Tips::Show("请输入Wi-Fi账号");
    if (CDataWifiInit::HasChinese(password)) return Tips::Show("Wi-Fi密码不能包含中文");
    CDataWifiInit::o().SetNetwork(ssid, password);
    CDataAuth::o().SaveWifiPassWord(_layId + ssid, password);

    if (_road.next) return Screens::Enter(*_road.next, _road.type);
    if (_road.type != TYPE_PLATFORM_DEVICE && _road.type != TYPE_PLATFORM_DEVICE_RESET) return;
    const PlatformSetup setup{EnterParam<WifiInitParam>()};
    Screens::Enter(HasOnlyAccessPoint(setup) ? screen::CModulePlatformDeviceAPInitView
                                             : screen::CModulePlatformDeviceChoseView,
                   setup);
  }

  ui::Input& _wifi = Child<ui::Input>("wifi");
  Road _road{};
  std::string _layId;
  bool _manual = false;  // The user chose to type the network's name.
  int _hubAsk = 0;       // The last question for the hub's network.
  std::weak_ptr<QuestionDialog> _needLocationDialog;
};

}  // namespace

void BindWifiEntryScreen() {
  BindScreen<WifiInitView>(screen::CModuleWifiInitView, {"common", "WIFI配置"});
}

}  // namespace domovane
