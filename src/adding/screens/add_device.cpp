// The add page: lists kinds and models, and sends the chosen one down its road.

#include <fmt/core.h>

#include <algorithm>

#include "adding/model/appliance.h"
#include "adding/model/catalogue.h"
#include "adding/model/qr_code.h"
#include "adding/model/roads.h"
#include "adding/screens/room_hardware.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "home/model/services/device_manager.h"
#include "home/model/setup/setup_context.h"
#include "navigation/home.h"
#include "navigation/lock.h"
#include "navigation/speakers.h"

namespace domovane {
namespace {

// Opens the search among all kinds.
constexpr char kSearchButton[] = "n8";

constexpr int kMostPanelKeys = 3;

// A table's cell cannot hold commas, so `initProps` has semicolons in their place.
JsonArray InitialProps(const SmartDeviceConfig& row) {
  if (row.initProps.empty()) return {};
  const std::optional<Json> props = json::Parse(text::ReplaceAll(row.initProps, ";", ","));
  if (props && props->is_array()) return props->get_array();
  CLog::Warning(fmt::format("The initProps of {} are no JSON array: {}", row.model, row.initProps));
  return {};
}

void EnterPlatformSetup(WifiInitParam setup) {
  setup.type = SetupType::TYPE_PLATFORM_DEVICE;
  Screens::Enter(screen::CModuleWifiInitView, std::move(setup));
}

void AddWifiBathHeater(const SmartDeviceConfig& row) {
  WifiInitParam setup = {.e_model = row.model, .e_type = row.type, .props = InitialProps(row)};
  if (text::Contains(row.model, ";")) setup.e_models = text::Split(row.model, ";");
  EnterPlatformSetup(std::move(setup));
}

void AddWifiBridge() {
  std::vector<std::string> models = {"wifizpdev2", "wifizpdev2_mvl", "wifizpdev"};
  if (CApplicationConfig::o().edition().mvlBridgeFirst) std::swap(models[0], models[1]);
  EnterPlatformSetup({.e_model = "wifizpdev", .e_models = std::move(models)});
}

void addSmartDevice(std::string_view model) {
  SetupContext::o().SetData({{"serialno", ""}, {"repairCode", ""}, {"e_model", model}});
  Screens::Enter(screen::CModuleAddSmartDeviceView);
}

class AddSmartItem : public ui::Component {
 public:
  template <class Row>
  void Show(const Row& row) {
    SetIcon("icon", DeviceManager::IconUrl(row.icon));
    SetText("title", row.name);
  }
};

class AddDeviceView : public QELSuperScene {
  // The pages of "c1".
  static constexpr char kKinds[] = "kinds";
  static constexpr char kModels[] = "models";
  static constexpr char kPanelKeys[] = "panel";

  void OnSetEnterParam(const Param& param) override {
    _room = RoomHardware(ParamAs<RoomPtr>(param));
    CDataDev::o().SetCurrentRoom(_room.currentRoom);
    SetText("roomName", _room.currentRoom->name.empty() ? "" : "添加到：" + _room.currentRoom->name);
  }

  void InitEvent() override {
    OnClick("back_btn", Bind(&AddDeviceView::OnClickBack));
    CModuleAndroidBack::o().AddListener(Bind(&AddDeviceView::OnClickBack));
    OnClick("codeButton", Bind(&AddDeviceView::Scan));
    OnClick("addBatch", Bind(&AddDeviceView::OnClickAddBatch));
    OnClick(kSearchButton, Bind([this] {
              Screens::Enter(screen::CModuleAddDeviceSearch, Bind(&AddDeviceView::searchBack));
            }));
    for (int keys = 1; keys <= kMostPanelKeys; ++keys) {
      OnClick(fmt::format("lightBtn{}", keys), Bind(&AddDeviceView::AddLight, keys));
    }
  }

  void InitView() override {
    _list1.SetVirtual();
    _list1.SetRenderer<AddSmartItem>(Bind([this](AddSmartItem& item, int i) { item.Show(_listData1[i]); }));
    _list1.OnItemClick(Bind([this](int i) { Take(Via::Kind, {.type = _listData1[i].type}); }));
    _list1.SetCount(std::ssize(_listData1));

    _list.SetVirtual();
    _list.SetRenderer<AddSmartItem>(Bind([this](AddSmartItem& item, int i) { item.Show(_listData[i]); }));
    _list.OnItemClick(Bind([this](int i) { Take(Via::Model, _listData[i]); }));
  }

  // Nothing added from here belongs to a speaker.
  void InitData() override { CDataDev::o().SetSoundboxInfo(nullptr); }

  // The back key comes here from the pages above this one too. Out of a list of models it only steps
  // back to the kinds, and leaves whatever page covers this one where it is.
  void OnClickBack() {
    if (_c1.page() != kKinds) return _c1.SetPage(kKinds);
    ReturnHome();
  }

  static void ReturnHome() {
    if (!Screens::PopTo(screen::CModuleMainIndex)) Screens::Pop();
  }

  void searchBack(const MainDeviceConfig& hit) {
    const std::vector<SmartDeviceConfig> models = catalogue::ModelsOf(hit.type);
    const auto row = std::ranges::find(models, hit.model, &SmartDeviceConfig::model);
    Take(Via::Search, row != models.end() ? *row : SmartDeviceConfig{.type = hit.type});
  }

  // The choice is a copy, since a road may rebuild the list that it came from.
  void Take(Via via, const SmartDeviceConfig choice) {
    const RoomPtr& room = _room.currentRoom;
    CDataDev::o().SetCurrentRoom(room);
    CDataDev::o().SetProvider({});

    switch (RoadFor(via, choice.type, choice.model)) {
      case Road::None:
        return;
      case Road::Models:
        return Add(choice.type);
      case Road::Wifi:
        return EnterPlatformSetup({.e_model = choice.model, .props = InitialProps(choice)});
      case Road::WifiBath:
        return AddWifiBathHeater(choice);
      case Road::WifiBridge:
        return AddWifiBridge();
      case Road::Wifi485:
        return EnterPlatformSetup({.e_model = "wifi485dev"});
      case Road::SpeakerV1:
        return AddSpeaker(SpeakerKind::SoundBox, SetupType::TYPE_SOUNDBOX_ADD);
      case Road::Vesk:
        return AddSpeaker(SpeakerKind::Vesk, SetupType::TYPE_VESK_ADD);
      case Road::Baidu:
        return Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "BAIDU");
      case Road::Tianmao:
        return Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "TIANMAO");
      case Road::Xiaoai:
        return Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, "XIAOAI");
      case Road::YeeUULock:
        return Screens::Enter(screen::CModuleAddSmartLockView, {.room = room});
      case Road::Join:
        return addSmartDevice(choice.model);
      case Road::JoinViaHub:
        if (_room.centerT(true)) addSmartDevice(choice.model);
        return;
      case Road::JoinViaV2:
        if (_room.AdmitsV2Device()) addSmartDevice(choice.model);
        return;
      case Road::V2Models:
        if (_room.AdmitsV2Device()) Add(choice.type);
        return;
      case Road::SwitchPanel:
        return AddSwitch();
      case Road::Brand:
        if (_room.centerT(false)) ChooseBrand(room, choice.type);
        return;
      case Road::Direct:
        if (AddWithoutBrand(choice.type, {})) OnClickBack();
        return;
      case Road::IrBath:
        if (AddWithoutBrand(choice.type, choice.model)) ReturnHome();
        return;
      case Road::Bed:
        return AddBed(choice.type);
      case Road::ScanHub:
        return _room.centerbox ? Tips::Show(CDataStringConsts::SHOW_HAS_CENTERBOX) : Scan();
      case Road::ScanUnit:
        return _room.terminal ? Tips::Show(CDataStringConsts::SHOW_HAS_TERMINAL) : Scan();
    }
  }

  void Add(std::string_view kind) {
    std::vector<SmartDeviceConfig> models = catalogue::ModelsOf(kind);
    if (models.empty()) return Tips::Show("暂无该类型智能设备!");
    if (models.size() == 1) return Take(Via::OnlyModel, models.front());

    _list.SetCount(0);
    _listData = std::move(models);
    _c1.SetPage(kModels);
    _list.SetCount(std::ssize(_listData));
  }

  // Every device that joins the floor's hub while it listens, which only a V2 hub can do.
  void OnClickAddBatch() {
    if (!_room.centerT(true)) return;
    if (_room.hasEarlyHub()) return Tips::Show(CDataStringConsts::SHOW_NO_MATCH_ADDBATCH);
    Screens::Enter(screen::CModuleAddSmartDevicesView, _room.currentRoom);
  }

  void AddSpeaker(SpeakerKind speaker, SetupType type) {
    SetupContext::o().SetSpeakerRoom(speaker, _room.currentRoom);
    Screens::Enter(screen::CModuleWifiInitView, {.type = type});
  }

  void AddSwitch() {
    if (!_room.centerT(true)) return;
    _room.hasEarlyHub() ? _c1.SetPage(kPanelKeys) : Add("switchPanel");
  }

  // A panel of the first generation cannot join by itself; its code says what it is.
  void AddLight(int keys) {
    if (_room.centerbox && _room.centerbox->isLumBra()) {
      return Screens::Enter(screen::CModuleMyQRCode, CDataQRCode::o().Bind(&CDataQRCode::QRControlLight));
    }
    CDataQRCode::AddSwitchPanel(keys, Hardware::PanelModel(Generation::SorVik));
  }

  bool AddWithoutBrand(std::string_view kind, std::string_view model) {
    if (!_room.centerT(false)) return false;
    BeginAppliance(_room.currentRoom, kind).AddDevice("", "", model);
    return true;
  }

  void AddBed(std::string_view kind) {
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) {
      return EnterPlatformSetup({.e_model = "bedController_ravendo", .e_type = "bedController"});
    }
    CDataDev& context = CDataDev::o();
    context.SetType("bed");
    context.SetBrand("岚泽嘉");
    context.AddBed(kind.ends_with("&1") ? "bed_single" : "bed_double");
    ReturnHome();
  }

  void Scan() {
    CDataDev::o().SetCurrentRoom(_room.currentRoom);
    Screens::Enter(screen::CModuleMyQRCode, Bind([this](const std::string& text) { _room.AddByCode(text); }));
  }

  RoomHardware _room;
  const std::vector<ShowDeviceConfig> _listData1 = catalogue::Kinds();
  std::vector<SmartDeviceConfig> _listData;  // The models of the kind last chosen.
  ui::Controller& _c1 = controller("c1");
  ui::List& _list1 = Child<ui::List>("list1");
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindAddDeviceScreen() {
  BindScreen<AddDeviceView>(screen::CModuleAddDevice, {"common", "点击添加设备-V1"});
}

}  // namespace domovane
