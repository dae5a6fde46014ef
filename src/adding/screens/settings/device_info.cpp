// A device's information page: one page with a layout for each kind of device. The layouts are the rows of
// kLayouts, chosen by the first whose test holds; what each row of the page does is a row of kActions.
#include <span>

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/device_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/list_dialog.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/control/bed.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_version.h"
#include "home/model/setup/setup_context.h"
#include "home/screens/device_rows.h"
#include "locks/model/smart_lock.h"
#include "navigation/adding.h"
#include "navigation/debug.h"
#include "navigation/home.h"
#include "navigation/lock.h"
#include "navigation/panels.h"
#include "navigation/provisioning.h"
#include "navigation/speakers.h"
#include "navigation/update.h"
#include "net/net_return.h"
#include "panels/bath/heater_data.h"

namespace domovane {
namespace {

using Device = DModelMainDeviceInfo;
using Info = DModelDeviceVersionInfo;

constexpr char kNone[] = "无";
constexpr char kOn[] = "开启";
constexpr char kOff[] = "关闭";

// The children whose names do not say what they are.
constexpr char kBody[] = "n85";   // The body, which holds every row but the back key.
constexpr char kLayout[] = "c1";  // The body's controller, whose pages are the layouts.
constexpr char kSpeakerVersion[] = "n76";
constexpr char kSingleWake[] = "n84";
constexpr char kQuietHours[] = "fuckoff";
constexpr char kLearn[] = "hw";
constexpr char kSignalRow[] = "signalRow";
constexpr char kSignalBars[] = "n104";
constexpr char kSignalWord[] = "n105";

// The lines of firmware that a kind shows; a line without a kind for the update page only shows its version.
constexpr VersionRow kSpeakerLines[] = {{"main", kSpeakerVersion, "音箱版本", "musicbox"}};
constexpr VersionRow kFirmwareLines[] = {{"main", "currentVersion", "固件版本", nullptr},
                                         {"wifi", "currentWIFIVersion", "Wi-Fi固件版本", "wifi485dev2"}};
constexpr VersionRow kRadioBridgeLines[] = {{"main", "currentVersion", "射频固件版本", "wifi485dev2"},
                                            {"wifi", "currentWIFIVersion", "射频Wi-Fi版本", "wifi485dev2"}};
constexpr const char* kVersionRows[] = {kSpeakerVersion, "currentVersion", "currentWIFIVersion"};

// How the device joins its network again.
enum class Network { None, Speaker, Zigbee, Wifi };
// What the kind row says: nothing, the device's own kind, or its master light's.
enum class KindRow { None, Own, Masters };

// The rows beside name, room label, brand and parent, which every layout has.
constexpr const char* kOptionalRows[] = {"deviccetype", "equipmentType",   kSignalRow,     "btn_wifi",
                                         "hw",          "devicelight",     "btn_list",     "btn_unbindlight",
                                         kQuietHours,   kSingleWake,       "btn_setpwd",   "btn_alonepwd",
                                         "btn_repair",  "btn_Temperature", "btn_dianji",   "btn_swingwind",
                                         "btn_timer",   "btn_leftSub",     "btn_rightSub", "btn_bluetooth"};

constexpr const char* kApplianceRows[] = {kLearn};
constexpr const char* kLightRows[] = {"deviccetype", "devicelight", "btn_list"};
constexpr const char* kBoundLightRows[] = {"deviccetype", "devicelight", "btn_list", "btn_unbindlight"};
constexpr const char* kLightV2Rows[] = {"deviccetype", "devicelight"};
constexpr const char* kSpeakerRows[] = {kSignalRow, "btn_wifi", kQuietHours, kSingleWake, "btn_bluetooth"};
constexpr const char* kNetworkRows[] = {kSignalRow, "btn_wifi"};
constexpr const char* kLockRows[] = {"btn_setpwd", "btn_alonepwd", "btn_repair", kSignalRow, "btn_wifi"};
constexpr const char* kNewLockRows[] = {"btn_repair", kSignalRow, "btn_wifi"};
constexpr const char* kHeaterRows[] = {"equipmentType", "btn_Temperature", "btn_dianji",
                                       "btn_swingwind", kSignalRow,        "btn_wifi"};
constexpr const char* kWifiDeviceRows[] = {"equipmentType", kSignalRow, "btn_wifi"};
constexpr const char* kDuctedAirRows[] = {"btn_timer", "btn_wifi"};
constexpr const char* kBedRows[] = {"btn_leftSub", "btn_rightSub"};

// The bath heaters whose firmware the page shows beside their settings.
constexpr KindTest kHeatersWithFirmware[] = {&Device::IsBathHeaterSorvik,  &Device::IsBathHeaterNuvrel,
                                             &Device::IsBathHeaterS8,      &Device::IsBathHeaterCorvane,
                                             &Device::IsBathHeaterHuadi,   &Device::isBathHeater_mige,
                                             &Device::isBathHeater_feidiao};

bool IsHeaterWithFirmware(const Device& device) {
  return std::ranges::any_of(kHeatersWithFirmware, [&](KindTest test) { return (device.*test)(); });
}

bool IsLightLike(const Device& device) {
  return device.IsLightOrCustom() && !device.isLightIR();
}

// A record keeps the controller that it first chose, which is why asking for it is no const call.
bool IsInitialisedLock(const Device& device) {
  return device.IsLockYeeuu() && const_cast<Device&>(device).GetController().IsInit();
}

struct InfoLayout {
  bool (*holds)(const Device&);
  const char* page;
  std::span<const char* const> rows;
  std::span<const VersionRow> versions = {};
  Network network = Network::None;
  KindRow kind = KindRow::None;
  const char* binding = nullptr;  // What the light binding row says.
  const char* unbind = nullptr;   // The title of the key that unbinds.

  // By name: the same name may be spelt in two places.
  bool Shows(std::string_view row) const {
    return std::ranges::any_of(rows, [&](std::string_view shown) { return shown == row; });
  }
};

// In the order in which they are tried; the last holds for every device.
constexpr InfoLayout kLayouts[] = {
    {[](const Device& d) { return d.IsAirDucted(); }, "ductedAir", kDuctedAirRows, {}, Network::Zigbee},
    {[](const Device& d) { return d.IsGeneralWiFi(); }, "wifiDevice", kWifiDeviceRows, kFirmwareLines,
     Network::Wifi},
    {IsHeaterWithFirmware, "bathHeater", kHeaterRows, kFirmwareLines, Network::Wifi},
    {IsInitialisedLock, "lock", kLockRows, {}, Network::Wifi},
    {[](const Device& d) { return d.IsLockYeeuu(); }, "bridge", kNewLockRows, {}, Network::Wifi},
    {[](const Device& d) { return d.IsSoundBoxBaidu(); }, "baiduSpeaker", kNetworkRows, kSpeakerLines,
     Network::Speaker},
    {[](const Device& d) { return d.IsWifispVII(); }, "zigbee", kNetworkRows, kRadioBridgeLines,
     Network::Wifi},
    {[](const Device& d) { return d.IsWifisp(); }, "zigbee", kNetworkRows, {}, Network::Wifi},
    // A colour light on Wi-Fi cannot join a hub.
    {[](const Device& d) { return d.IsColorLightQel(); }, "zigbee", kNetworkRows, {}, Network::Wifi},
    {[](const Device& d) { return d.IsOtherDector() || d.IsColorLight() || d.IsLockqvm(); },
     "zigbee",
     kNetworkRows,
     {},
     Network::Zigbee},
    {[](const Device& d) { return d.IsWifi485() || d.IsGatewayZhonghong(); },
     "bridge",
     kNetworkRows,
     {},
     Network::Wifi},
    {[](const Device& d) { return d.IsSoundBox(); }, "speaker", kSpeakerRows, kSpeakerLines,
     Network::Speaker},
    {[](const Device& d) { return IsLightLike(d) && d.e_model == "light_v2"; },
     "lightV2",
     kLightV2Rows,
     {},
     Network::None,
     KindRow::Own},
    {[](const Device& d) { return IsLightLike(d) && d.IsLightMaster(); },
     "masterLight",
     kBoundLightRows,
     {},
     Network::None,
     KindRow::Own,
     "主控",
     "全部解绑"},
    {[](const Device& d) { return IsLightLike(d) && d.IsLight_slave(); },
     "slaveLight",
     kBoundLightRows,
     {},
     Network::None,
     KindRow::Masters,
     "副控",
     "副控解绑"},
    {IsLightLike, "light", kLightRows, {}, Network::None, KindRow::Own, kNone},
    {[](const Device& d) { return d.IsHander(); }, "appliance", kApplianceRows},
    {[](const Device& d) { return d.IsBed_ravendo(); }, "bed", kBedRows},
    {[](const Device&) { return true; }, "appliance", kApplianceRows},
};

const InfoLayout& LayoutOf(const Device& device) {
  return *std::ranges::find_if(kLayouts, [&](const InfoLayout& layout) { return layout.holds(device); });
}

// Rows that some models of a layout lack.
constexpr std::pair<KindTest, const char*> kRowsLacking[] = {
    {&Device::IsBathHeaterS8, "btn_dianji"},         {&Device::IsBathHeaterCorvane, "btn_dianji"},
    {&Device::IsBathHeaterHuadi, "btn_dianji"},      {&Device::IsBathHeaterHuadi, "btn_Temperature"},
    {&Device::isBathHeater_mige, "btn_Temperature"}, {&Device::isBathHeater_feidiao, "btn_Temperature"}};

// The road of a speaker that joins its network again.
struct SpeakerRoad {
  KindTest test;
  SpeakerKind kind;
  SetupType type;
};
constexpr SpeakerRoad kSpeakerRoads[] = {
    {&Device::IsSoundBoxBaidu, SpeakerKind::Duer, SetupType::TYPE_DUER_RESET},
    {&Device::IsSoundBoxVesk, SpeakerKind::Vesk, SetupType::TYPE_VESK_RESET},
    {&Device::IsSoundBox, SpeakerKind::SoundBox, SetupType::TYPE_SOUNDBOX_RESET}};

// The swing types that a heater with a louvre starts with, until the server names its own.
const std::vector<DModelListDialogInfo> kSwingTypes = {{"01d0084c05ae016400", "摆页类型I"},
                                                       {"0064054c04ae016400", "摆页类型Ⅱ"}};
constexpr char kCustomSwing[] = "custom";

// A line of firmware says "v" before a version, and "--" where the device told none.
constexpr VersionWording kVersionWording{.prefix = "v", .unknown = "--"};

std::optional<int> IntProperty(const Device& device, std::string_view name) {
  return device.props->contains(name) ? json::AsInt(device.props->at(name)) : std::nullopt;
}

// Of the room that the device stands in.
TerminalPtr UnitOf(const Device& device) {
  const RoomPtr room = CDataMainData::o().GetRoomByID(device.homeGrid);
  return room ? room->terminal : nullptr;
}

DeviceList ChildrenOf(const Device& device) {
  DeviceList children = device.subDevices;
  std::ranges::copy(CDataMainData::o().GetSubDevicesBySubId(device.subDeviceIds),
                    std::back_inserter(children));
  return children;
}

// The two sides of a bed, as its panel beneath holds them, so that both name the same controllers; the page
// is opened from that panel, and opened from anywhere else it offers no side.
std::pair<DevicePtr, DevicePtr> BedSides(const Device& bed) {
  const CDataBed& panel = CDataBed::o();
  if (!panel.parentData() || panel.parentData()->_id != bed._id) return {};
  return {panel.GetLeftBed(), panel.GetRightBed()};
}

class DeviceInfoView;

// What a row does: open a screen with the device, or a step of the page's own.
struct RowAction {
  const char* child;
  const ScreenId<DevicePtr>* opens = nullptr;
  void (DeviceInfoView::*step)() = nullptr;
};

// The rows' actions, filled in after the view whose steps they name.
struct ActionTable {
  static const RowAction kActions[];
  static std::span<const RowAction> All();
};

class DeviceInfoView : public QELSuperScene {
  friend ActionTable;

  void OnSetEnterParam(const Param& param) override {
    const DevicePtr entered = ParamAs<DevicePtr>(param);
    _data = entered ? CDataMainData::o().GetDeviceByID(entered->_id) : nullptr;
  }

  void InitEvent() override {
    for (const char* event : {CDataConsts::UPDATE_UserHouse, CDataConsts::KDataBindLightSucess})
      AddGlobalEventListener(event, Bind(&DeviceInfoView::Update));
    AddGlobalEventListener(CDataConsts::KDataUnBindLightSucess, Bind(&DeviceInfoView::OnUnbound));
    AddGlobalEventListener(CDataConsts::KDataUnBindLightFail, Bind([this] { _unbinding = false; }));
    AddGlobalEventListener(CDataConsts::KDataDelDevice, Bind(&DeviceInfoView::OnDeleted));
    AddGlobalEventListener(CEventConsts::GeneralDevSelected, Bind(&DeviceInfoView::OnLightPicked));
    AddGlobalEventListener(CEventConsts::DeviceTypeSelect, Bind(&DeviceInfoView::OnKindChosen));
    AddGlobalEventListener(CEventConsts::DeviceTypeSelectResult, Bind(&DeviceInfoView::OnKindSwitched));
    AddGlobalEventListener(CEventConsts::KEventSelectRoomName, Bind(&DeviceInfoView::OnRoomLabelChosen));
    AddGlobalEventListener(CEventConsts::KDataSmartLockLoginSuc, Bind(&DeviceInfoView::OnLockSignedIn));
    AddGlobalEventListener(CDataDeviceConsts::DeviceVersion, Bind(&DeviceInfoView::OnVersion));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateInfo, Bind(&DeviceInfoView::OnUpdateProgress));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    for (const RowAction& action : ActionTable::All())
      OnClick(action.child, Bind(&DeviceInfoView::Act, &action));
    if (_data && _data->IsSoundBox()) {
      Child(kBody).SetPivot(0.5, 0);  // Beneath the title bar, where it stands.
      Child(kBody).SetScale(SpeakerBodyScale());
    }
    ShowSignal();
  }

  // A speaker's rows are drawn smaller, by a whole percentage of the stage's height: at most 0.95, and 0.85
  // on the lowest stage.
  static double SpeakerBodyScale() {
    const int height = std::min(CApplicationConfig::o().STAGE_HEIGHT, CApplicationConfig::DESIGN_HEIGHT);
    return (height * 95 / CApplicationConfig::DESIGN_HEIGHT) / 100.0;
  }

  void InitData() override {
    if (!_data) return;  // The module turns such a record down.
    if (_data->IsBathHeater_yongqiwl2()) {
      _swingTypes = kSwingTypes;
      Request(CAppRequestUrlConfig::swingwindType,
              {{"e_model", _data->e_model}, {"packageName", CApplicationConfig::o().PACKAGE_NAME}},
              Bind(&DeviceInfoView::OnSwingTypes), Busy::Hidden);
    }
    Update();
  }

  void Act(const RowAction* action) {
    if (!_data) return;
    if (action->opens) return Screens::Enter(*action->opens, _data);
    (this->*action->step)();
  }

  // The page follows the cached record, and leaves once the device has gone.
  void Update() {
    if (!_data) return;
    _data = CDataMainData::o().GetDeviceByID(_data->_id);
    if (!_data) {
      Tips::Show("该设备已被删除");
      return Leave();
    }
    if (!LayoutOf(*_data).versions.empty()) CDataDeviceVersion::o().getDeviceVersion(_data->_id);
    Refresh();
  }

  void Leave() { QELDirector::o().RemoveScene(this); }

  // Uncovered: whatever lay above is done.
  void OnSceneShow(bool pushed) override {
    if (pushed) return;
    _bindingLight = false;
    _labelPageAsked = false;
  }
  void GoHome() { Screens::PopTo(screen::CModuleMainIndex); }

  // A delete or a kind switch answered after the page that asked for it was left is no news for this one:
  // the events do not say which device they were for, so a page goes home only on an answer it waits for:
  // to a kind switch that it sent, or to a delete that it asked for.
  void OnDeleted() {
    if (_deleting) GoHome();
  }

  void Refresh() {
    const Device& device = *_data;
    const InfoLayout& layout = LayoutOf(device);
    ShowParent();
    ShowSettings();

    CDataMainData& cache = CDataMainData::o();
    const RoomPtr room = cache.GetRoomByID(device.homeGrid);
    const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;
    const std::string label = device.roomName.empty() ? kNone : device.roomName;
    SetIcon("iconLoader", _data->GetController().GetImgUrl());
    SetText("deviceName", device.getName());
    SetText("layName", floor ? floor->name : "");
    SetText("roomName", label);
    SetText("btn_devicePosition/status", label);
    SetText("btn_pinpai/status", device.pingpai);

    SetPage(kLayout, layout.page);
    for (const char* row : kOptionalRows) SetVisible(row, layout.Shows(row));
    for (const auto& [test, row] : kRowsLacking) {
      if ((device.*test)()) SetVisible(row, false);
    }
    SetVisible(kSignalRow, _hasSignal && layout.Shows(kSignalRow));
    ShowVersionRows(layout);
    ShowKind(layout);
    if (layout.binding) SetText("btn_list/status", layout.binding);
    if (layout.unbind) SetText("btn_unbindlight/title", layout.unbind);
    SetText("equipmentType/status",
            device.GetProperty("productModel").empty() ? "--" : device.GetProperty("productModel"));
    ShowTemperature();
    ShowSwingType();
    // A drying rack keeps its learning key whatever it leads to; another appliance shows it while it needs
    // learning, even where no page can learn its codes.
    if (layout.rows.data() == kApplianceRows && !device.IsHander())
      SetVisible(kLearn, _data->GetController().isNeedStudy());
    if (layout.rows.data() == kBedRows) ShowBedSides();
  }

  void ShowParent() {
    const Device& device = *_data;
    _isNoneParent = false;
    bool shown = device.IsLightOrCustom() || device.e_type == "television" || device.e_type == "switchPanel";
    if (device.e_type == "light" && device.e_model == "light_irkukong") shown = false;
    std::string status;
    if (!ChildrenOf(device).empty()) {
      status = "父设备";
    } else if (!device.parentDeviceId.empty()) {
      status = "子设备";
      const DevicePtr parent = CDataMainData::o().GetDeviceByID(device.parentDeviceId);
      if (parent && parent->homeGrid != device.homeGrid) shown = true;
    } else {
      status = kNone;
      _isNoneParent = true;
    }
    SetText("btn_parent/status", status);
    SetVisible("btn_parent", shown);
    // Without either, it leads nowhere, and neither points nor darkens.
    ui::Object& row = Child("btn_parent");
    row.Set("accessory", _isNoneParent ? "" : "chevron");
    row.Set("tappable", !_isNoneParent);
  }

  // The speaker's and the lock's settings, and the motor; each falls back to its off state.
  void ShowSettings() {
    const Device& device = *_data;
    if (device.props->contains("needPassword"))
      SetText("btn_alonepwd/status", device.GetPropertyBool("needPassword") ? kOn : kOff);
    SetText(std::string(kSingleWake) + "/status", device.GetPropertyBool("useBind") ? kOn : kOff);
    const std::optional<int> start = IntProperty(device, "silenceStart");
    const std::optional<int> end = IntProperty(device, "silenceEnd");
    const bool quiet = start && !(*start == -1 && end.value_or(-1) == -1);
    SetText(std::string(kQuietHours) + "/status", quiet ? kOn : kOff);
    const bool single = !device.props->contains("type") || device.GetProperty("type") == "0";
    SetText("btn_dianji/status", single ? "单电机" : "双电机");
  }

  void ShowKind(const InfoLayout& layout) {
    const DevicePtr of = layout.kind == KindRow::Masters
                             ? CDataMainData::o().GetDeviceByID(_data->GetProperty("master"))
                             : (layout.kind == KindRow::Own ? _data : nullptr);
    if (of) SetText("deviccetype/status", of->IsLight() ? "灯" : "自定义");
  }

  void ShowTemperature() {
    if (!_data->IsBathHeaterNuvrel()) return;
    const CDataYuba& heater = CDataYuba::o();
    const bool held = heater.GetControlData() && heater.GetControlData()->_id == _data->_id;
    SetVisible("btn_Temperature", held && heater.hasTemperature());
    SetText("btn_Temperature/status", std::to_string(_data->GetPropertyInt("temperature", 45)) + "度");
  }

  void ShowSwingType() {
    const bool shown = _data->IsBathHeater_yongqiwl2() && !_swingTypes.empty();
    SetVisible("btn_swingwind", shown);
    if (shown) SetText("btn_swingwind/status", _swingTypes[CurrentSwingIndex()].content);
  }

  int CurrentSwingIndex() const {
    const std::string angle = _data->GetProperty("swingwindAngle");
    const auto found = std::ranges::find(_swingTypes, angle, &DModelListDialogInfo::id);
    return found == _swingTypes.end() ? 0 : static_cast<int>(found - _swingTypes.begin());
  }

  void ShowBedSides() {
    const auto [left, right] = BedSides(*_data);
    SetVisible("btn_leftSub", left != nullptr);
    SetVisible("btn_rightSub", right != nullptr);
    if (left) SetText("btn_leftSub/title", left->getName() + "配置");
    if (right) SetText("btn_rightSub/title", right->getName() + "配置");
  }

  void OpenLeftSide() { OpenSide(BedSides(*_data).first); }
  void OpenRightSide() { OpenSide(BedSides(*_data).second); }
  void OpenSide(const DevicePtr& side) {
    if (side) Screens::Enter(screen::CModuleDeviceInfoView2, side);
  }

  // Shown once: the signal is what the device reported when the page opened. A reading above 0, which no
  // radio gives, keeps the row with its bars as they were and no word.
  void ShowSignal() {
    const std::optional<int> rssi = _data ? IntProperty(*_data, "rssi") : std::nullopt;
    _hasSignal = rssi.has_value();
    if (_hasSignal) ShowSignalGrade(*this, {kSignalBars, kSignalWord}, *rssi);
  }

  // The learning key of an appliance, which leads where the device's codes are learnt.
  struct LearningStep {
    const ScreenId<DevicePtr>* opens = nullptr;
    const char* refusal = nullptr;
  };

  std::optional<LearningStep> LearningRoad() const {
    const Device& device = *_data;
    const DeviceControllerBase& controller = _data->GetController();
    const TerminalPtr unit = UnitOf(device);
    if (device.IsHander()) {
      if (controller.isIR1Device()) {
        if (!unit) return LearningStep{.refusal = "需要绑定单元"};
        if (unit->isSorVik()) return LearningStep{&screen::CModuleHwTestView};
        if (unit->isV2()) return LearningStep{&screen::CModuleMusicBoxIRLearning};
      }
      if (controller.isIRKukong()) return LearningStep{&screen::CModuleMusicBoxIRLearning};
      if (controller.isSPDevice()) return LearningStep{&screen::CModuleVoviveStudyView};
      return std::nullopt;
    }
    if (!controller.isNeedStudy()) return std::nullopt;
    if (controller.isSPDevice()) return LearningStep{&screen::CModuleVoviveStudyView};
    if (device.IsCurtain() || device.IsTheatreCurtain() || device.IsFireplace())
      return LearningStep{&screen::CModuleHwTestView};
    if (unit && unit->isV2()) return LearningStep{&screen::CModuleMusicBoxIRLearning};
    const DevicePtr& speaker = CDataDev::o().soundboxInfo();
    if ((speaker && speaker->e_type == "soundBox") || !CDataDev::o().isSoundboxSub)
      return LearningStep{&screen::CModuleMusicBoxIRLearning};
    return std::nullopt;
  }

  void Learn() {
    const std::optional<LearningStep> road = LearningRoad();
    if (!road) return;
    if (road->refusal) return Tips::Show(road->refusal);
    Screens::Enter(*road->opens, _data);
  }

  // Versions.

  void ShowVersionRows(const InfoLayout& layout) {
    for (const char* row : kVersionRows) SetVisible(row, false);
    for (const VersionRow& line : layout.versions) {
      SetVisible(line.row, true);
      ShowVersionTitle(*this, line);
      Child(line.row).Set("accessory", line.devicetype ? "chevron" : "");
      Child(line.row).Set("tappable", line.devicetype != nullptr);
    }
    ShowVersions();
  }

  const VersionRow* LineOf(std::string_view part) const {
    for (const VersionRow& line : LayoutOf(*_data).versions) {
      if (line.part == part) return &line;
    }
    return nullptr;
  }

  void OnVersion(const EventContext& event) {
    const DeviceVersionPtr* answer = event.DataIf<DeviceVersionPtr>();
    if (!_data || !answer || !*answer || (*answer)->deviceId != _data->_id) return;
    _deviceVersion = *answer;
    ShowVersions();
  }

  // A part that does not say which version it runs leaves the row's words as they were, an update under way
  // included.
  void ShowVersions() {
    if (!_deviceVersion) return;
    for (const char* type : {"main", "wifi"}) {
      const std::optional<Info>& part = _deviceVersion->version.Part(type);
      const VersionRow* line = LineOf(type);
      if (!part || !line) continue;
      if (part->current.empty()) {
        SetVisible(std::string(line->row) + "/" + line->point, HasNewerVersion(*part));
      } else {
        ShowVersion(*this, *line, *part, kVersionWording);
      }
    }
  }

  // Another device's notice leaves this page alone.
  void OnUpdateProgress(const EventContext& event) {
    const auto* notice = event.DataIf<DModuleDeviceUpdateInfo>();
    if (!_data || !notice || notice->deviceId != _data->_id) return;
    const VersionRow* line = LineOf(notice->type);
    if (!line) return;
    Info shown{.current = notice->current, .status = notice->status};
    if (shown.current.empty() && _deviceVersion) {
      if (const auto& part = _deviceVersion->version.Part(notice->type)) shown.current = part->current;
    }
    ShowVersionState(*this, *line, shown, kVersionWording);
  }

  void OpenUpdate(std::string_view part) {
    const VersionRow* line = LineOf(part);
    if (!line || !line->devicetype) return;
    Screens::Enter(screen::CModuleDeviceUpdate,
                   {.type = line->part, .id = _data->_id, .devicetype = line->devicetype});
  }
  void UpdateMain() { OpenUpdate("main"); }
  void UpdateWifi() { OpenUpdate("wifi"); }

  // Names and places.

  void ChooseRoomLabel() { Screens::Enter(screen::CModuleSelectRoom, _data); }

  void OnRoomLabelChosen(const EventContext& event) {
    const DevicePtr* copy = event.DataIf<DevicePtr>();
    if (!_data || !copy || !*copy || (*copy)->_id != _data->_id || _labelling) return;
    _labelling = true;
    _labelPageAsked = true;
    const Json label = (*copy)->roomName.empty() ? Json() : Json((*copy)->roomName);
    Request(CAppRequestUrlConfig::setDeviceRoomName, {{"deviceId", _data->_id}, {"roomName", label}},
            Bind(&DeviceInfoView::OnRoomLabelSet), Busy::Shown);
  }

  // The room-name page closes whatever the answer, and a refusal says why. Until then a second confirm there,
  // once the busy indicator has given up on a slow server, sends nothing more; nor does one on a room-name
  // page opened again after the first was left, which this answer therefore leaves open.
  void OnRoomLabelSet(const Json& reply) {
    _labelling = false;
    if (std::exchange(_labelPageAsked, false)) Screens::Remove(screen::CModuleSelectRoom);
    CNetReturn::Succeeded(reply);
  }

  void OpenParent() {
    if (!_isNoneParent) Screens::Enter(screen::CModuleDeviceParentInfo, _data);
  }

  void ChooseKind() {
    const bool light = _data->IsLight();
    auto choices = std::make_shared<std::vector<DModelShowContent>>(
        std::vector<DModelShowContent>{{"light", "灯", light}, {"custom", "自定义设备", !light}});
    _choosingKind = true;
    Screens::Enter(screen::CModuleSelectType,
                   {.eventbusType = CEventConsts::DeviceTypeSelect, .showContent = choices});
  }

  void OnKindChosen(const EventContext& event) {
    const auto* chosen = event.DataIf<DModelShowContent>();
    if (!_data || !_choosingKind || !chosen) return;
    _choosingKind = false;
    if (CDataDev::o().SetDeviceType(_data->_id, chosen->type)) _switchingKind = true;
  }

  void OnKindSwitched() {
    if (!_switchingKind) return;
    Tips::Show("类型切换成功");
    GoHome();
  }

  void AskToDelete() {
    QuestionDialog::PopWithMessage("确定要删除设备？", Bind([this] {
                                     if (!_data) return;
                                     // One on its way from a page left behind removes this device too.
                                     _deleting = true;
                                     CDataDev::o().DelDevice(_data->_id, true);
                                   }));
  }

  // Lights.

  void OpenSlaves() {
    _bindingLight = true;
    Screens::Enter(screen::CModuleLightSlaveListView, _data);
  }

  // Only a pick made while this page's slave list lies above it binds this light.
  void OnLightPicked(const EventContext& event) {
    const DevicePtr* master = event.DataIf<DevicePtr>();
    if (!_data || !_bindingLight || !master || !*master) return;
    CDataDev::o().BindLight((*master)->_id, _data->_id);
  }

  // One unbind at a time: a second tap once the busy indicator has given up on a slow server would only ask
  // again for what is on its way. Its answer, either way, frees the key.
  void Unbind() {
    if (std::exchange(_unbinding, true)) return;
    CDataDev::o().UnBindLight(_data->_id);
  }
  void OnUnbound() {
    _unbinding = false;
    Update();
  }

  // Networks.

  void JoinNetworkAgain() {
    const RoomPtr room = CDataMainData::o().GetRoomByID(_data->homeGrid);
    switch (LayoutOf(*_data).network) {
      case Network::Speaker: {
        const SpeakerRoad& road =
            *std::ranges::find_if(kSpeakerRoads, [&](const SpeakerRoad& r) { return ((*_data).*r.test)(); });
        SetupContext::o().SetSpeaker(road.kind, {.currentRoom = room, .data = _data});
        return Screens::Enter(screen::CModuleWifiInitView, {.type = road.type});
      }
      case Network::Zigbee:
        return Screens::Enter(screen::CModuleAddSmartDeviceView, _data);
      case Network::Wifi:
      case Network::None:
        CDataDev::o().SetCurrentRoom(room);
        return Screens::Enter(
            screen::CModuleWifiInitView,
            {.type = SetupType::TYPE_PLATFORM_DEVICE_RESET, .e_model = _data->e_model, .data = _data});
    }
  }

  // Speakers and locks.

  void QuietHours() {
    Screens::Enter(screen::CModuleSoundBoxFuckoff, {_data, SoundBoxSettingParam::kQuietHours});
  }
  void SingleWake() {
    Screens::Enter(screen::CModuleSoundBoxFuckoff, {_data, SoundBoxSettingParam::kSingleWake});
  }

  // The password list asks first for the lock's administrator password, unless this lock's token still
  // holds; the password answers with a sign-in.
  void LockPasswords() {
    CDataSmartLock::o().SetData(_data);
    if (CDataSmartLock::o().verifyToken()) return Screens::Enter(screen::CModuleSmartLockPwdManagerView);
    _signingInToLock = true;
    Screens::Enter(screen::CModuleSmartLockPwdView, kAdministrator);
  }
  void OnLockSignedIn(const EventContext& event) {
    const int* entry = event.DataIf<int>();
    if (!_signingInToLock || !entry || *entry != kAdministrator) return;
    _signingInToLock = false;
    Screens::Enter(screen::CModuleSmartLockPwdManagerView);
  }
  void RepairLock() {
    Screens::Enter(screen::CModuleAddSmartLockView, {.type = AddLockParam::TYPE_MAINTAIN});
  }
  void LockValidation() {
    CDataSmartLock::o().SetData(_data);
    Screens::Enter(screen::CModuleSmartLockValidateView);
  }

  // Bath heaters: the louvre.

  // Asked for without the busy indicator: one that never came says so, as a refusal does.
  void OnSwingTypes(const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    const Json& list = json::Get(json::Get(reply, "data"), "list");
    if (!list.is_array()) return;
    _swingTypes.clear();
    for (const Json& entry : list.as_array())
      _swingTypes.push_back({json::Text(entry, "value"), json::Text(entry, "content")});
    Update();
  }

  void AskSwingType() {
    if (_swingTypes.empty()) return;
    QuestionDialog::PopWithMessage("请确认您需要修改摆页类型，错误的操作可能会对浴霸造成损坏，确定要修改吗？",
                                   Bind(&DeviceInfoView::ChooseSwingType));
  }

  void ChooseSwingType() {
    if (!_data) return;
    ListDialog::PopWithMessage(_swingTypes, Bind(&DeviceInfoView::SetSwingType), CurrentSwingIndex());
  }

  // The command goes through the heater's panel beneath, which holds this heater.
  void SetSwingType(const DModelListDialogInfo& chosen) {
    if (!_data) return;
    if (chosen.id == kCustomSwing) return Screens::Enter(screen::CModuleSwingwindAngle, _data);
    CDataYuba& heater = CDataYuba::o();
    if (!heater.GetControlData() || heater.GetControlData()->_id != _data->_id)
      return Tips::Show("请从浴霸的控制界面进入后再修改摆页类型");
    heater.SendData("swingwindAngle", chosen.id);
  }

  static constexpr int kAdministrator = 2;

  DevicePtr _data;
  DeviceVersionPtr _deviceVersion;
  std::vector<DModelListDialogInfo> _swingTypes;
  bool _isNoneParent = false;
  bool _hasSignal = false;
  bool _choosingKind = false;
  bool _switchingKind = false;  // Sent, and waiting for the server; as are the two below.
  bool _deleting = false;
  bool _unbinding = false;
  bool _labelling = false;
  bool _labelPageAsked = false;  // The room-name page that sent the label is still open.
  bool _bindingLight = false;
  bool _signingInToLock = false;
};

constexpr RowAction ActionTable::kActions[] = {
    {"btn_devicename", &screen::CModuleDeviceUpdNameView},
    {"btn_devicePosition", nullptr, &DeviceInfoView::ChooseRoomLabel},
    {"btn_parent", nullptr, &DeviceInfoView::OpenParent},
    {"deviccetype", nullptr, &DeviceInfoView::ChooseKind},
    {"btn_delete", nullptr, &DeviceInfoView::AskToDelete},
    {"devicelight", &screen::CModuleControlLightEdit3View},
    {"btn_list", nullptr, &DeviceInfoView::OpenSlaves},
    {"btn_unbindlight", nullptr, &DeviceInfoView::Unbind},
    {kSpeakerVersion, nullptr, &DeviceInfoView::UpdateMain},
    {"currentVersion", nullptr, &DeviceInfoView::UpdateMain},
    {"currentWIFIVersion", nullptr, &DeviceInfoView::UpdateWifi},
    {"btn_wifi", nullptr, &DeviceInfoView::JoinNetworkAgain},
    {kQuietHours, nullptr, &DeviceInfoView::QuietHours},
    {kSingleWake, nullptr, &DeviceInfoView::SingleWake},
    {"btn_bluetooth", &screen::SoundBluetoothDialog},
    {"btn_setpwd", nullptr, &DeviceInfoView::LockPasswords},
    {"btn_repair", nullptr, &DeviceInfoView::RepairLock},
    {"btn_alonepwd", nullptr, &DeviceInfoView::LockValidation},
    {"btn_Temperature", &screen::CModuleTargetTemperature},
    {"btn_dianji", &screen::CModuleBathType},
    {"btn_swingwind", nullptr, &DeviceInfoView::AskSwingType},
    {"btn_timer", &screen::CModuleAirDuctedTimer},
    {kLearn, nullptr, &DeviceInfoView::Learn},
    {"btn_leftSub", nullptr, &DeviceInfoView::OpenLeftSide},
    {"btn_rightSub", nullptr, &DeviceInfoView::OpenRightSide},
};

std::span<const RowAction> ActionTable::All() {
  return kActions;
}

// The page shows a device that the house holds. Any other record, such as the blank one of an appliance whose
// codes are still on trial and that does not exist yet, opens no page: an empty one would only close again.
// A page that is open already is left to take the entry, since turning it down would close that one.
bool Admitted(const SceneModuleBase& module, const Param& param) {
  if (module.view()) return true;
  const DevicePtr device = ParamAs<DevicePtr>(param);
  if (device && CDataMainData::o().GetDeviceByID(device->_id)) return true;
  Tips::Show("设备不存在");
  return false;
}

class CModuleDeviceInfoView : public CSceneModule<CModuleDeviceInfoView, DeviceInfoView> {
 public:
  CModuleDeviceInfoView() : CSceneModule("CModuleDeviceInfoView", "electronics", "设备属性") {}

 private:
  bool Admits(const Param& param) override { return Admitted(*this, param); }
  void EnterData(const Param& param) override {
    CDataDeviceVersion::o().Enter(param);
    _versions = true;
  }
  // Only what this page entered: a turned-down entry leaves the versions to whoever else reads them.
  void ExitData() override {
    if (std::exchange(_versions, false)) CDataDeviceVersion::o().Exit();
  }

  bool _versions = false;
};

// A side of a bed, over the bed's page, which has entered the versions.
class CModuleDeviceInfoView2 : public CSceneModule<CModuleDeviceInfoView2, DeviceInfoView> {
 public:
  CModuleDeviceInfoView2() : CSceneModule("CModuleDeviceInfoView2", "electronics", "设备属性") {}

 private:
  bool Admits(const Param& param) override { return Admitted(*this, param); }
};

}  // namespace

void BindDeviceInfoScreens() {
  BindModule<CModuleDeviceInfoView>(screen::CModuleDeviceInfoView);
  BindModule<CModuleDeviceInfoView2>(screen::CModuleDeviceInfoView2);
}

}  // namespace domovane
