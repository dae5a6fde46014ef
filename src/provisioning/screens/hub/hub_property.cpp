// The page of one hub or unit: its Wi-Fi network and signal, its firmware and Zigbee versions, and the ways
// to put it on a network again, unbind or bind it.

#include <array>

#include "base/versions.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/device_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/device_version.h"
#include "home/model/setup/setup_context.h"
#include "navigation/update.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/screens/common/signal_grade.h"
#include "provisioning/screens/hub/hub_list.h"

namespace domovane {
namespace {

using Row = DModelCenterBoxTerminal;
using Info = DModelDeviceVersionInfo;

constexpr char kVersionBtn[] = "n66";
constexpr char kZigbeeVersionBtn[] = "n67";
constexpr char kVersionTitle[] = "n4";
constexpr char kCurrentVersion[] = "n7";
constexpr char kMainPoint[] = "n9";
constexpr char kZigbeePoint[] = "n10";
constexpr char kRssiText[] = "n69";
constexpr char kRssiIcon[] = "n71";
constexpr char kUnused[] = "n44";
constexpr char kUnitIcon[] = "icon:settings_input_antenna/accent";  // "控制单元"
constexpr char kHubIcon[] = "icon:router/accent";                   // "控制主控"

// One version button: the part it shows, and where.
struct VersionPart {
  const char* type;
  const char* button;
  const char* point;
  const char* title;
};
constexpr std::array<VersionPart, 2> kParts{{{"main", kVersionBtn, kMainPoint, "固件版本"},
                                             {"zigbee", kZigbeeVersionBtn, kZigbeePoint, "Zigbee版本"}}};

class CenterBoxPropertyView : public QELSuperScene {
  void InitEvent() override {
    info = EnterParam<Row>();
    AddGlobalEventListener(CDataConsts::KDataGetCenterBoxOrTerminalWifi,
                           Bind([this](const EventContext& event) {
                             const std::string* ssid = event.DataIf<std::string>();
                             _wifiText.SetText(ssid ? *ssid : "");
                           }));
    AddGlobalEventListener(CDataConsts::KDataDeleteCenterBox, Bind([] { Screens::Pop(); }));
    AddGlobalEventListener(CDataConsts::KDataDeleteTerminal, Bind([] { Screens::Pop(); }));
  }

  void InitView() override {
    AddGlobalEventListener(CDataDeviceConsts::DeviceVersion, Bind(&CenterBoxPropertyView::OnVersion));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateFinish, Bind(&CenterBoxPropertyView::AskVersion));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateInfo, Bind(&CenterBoxPropertyView::OnUpdateInfo));
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_add", Bind([this] {
              if (HasRow()) BindHardwareOf(info);
            }));
    OnClick("btn_del", Bind([this] {
              if (HasRow()) UnbindHardwareOf(info);
            }));
    OnClick("btn_reset", Bind(&CenterBoxPropertyView::Reset));
    OnClick("clearCenterbox", Bind([this] {
              if (info.centerbox) CDataQelDevice::o().clearCenterBox(info.centerbox->_id);
            }));
    for (const VersionPart& part : kParts) {
      SetText(std::string(part.button) + "/" + kVersionTitle, part.title);
      SetVisible(std::string(part.button) + "/" + part.point, false);
      OnClick(part.button, Bind([this, type = part.type] {
                Screens::Enter(screen::CModuleDeviceUpdate,
                               {.type = type, .id = _id, .devicetype = "hardware"});
              }));
    }
    SetVisible(std::string("com_type/") + kUnused, false);
    SetVisible("clearCenterbox", false);
  }

  void InitData() override {
    refreshWifiStrong();
    update();
  }

  // Entered with something other than a row of the list, it shows nothing and does nothing.
  bool HasRow() const {
    return info.level == Row::LEVEL_TERMINAL ? info.roomInfo != nullptr : info.layerInfo != nullptr;
  }

  void update() {
    if (!HasRow()) return;
    if (info.level == Row::LEVEL_TERMINAL) {
      const TerminalPtr& unit = info.roomInfo->terminal;
      ShowKind(kUnitIcon, "控制单元", info.roomInfo->name);
      if (!info.centerbox || !unit) return Unbound();
      SetPage("c1", "normal");
      _id = unit->_id;
      if (unit->isSorVik()) {
        SetPage("c2", "hide");
        ShowVersions(false);
      } else {
        CDataQelDevice::o().GetCenterBoxOrTerminalWifi(CDataQelDevice::kTerminal, unit->serialno);
        ShowVersions(true);
      }
    } else {
      ShowKind(kHubIcon, "控制主控", info.layerInfo->name);
      if (!info.centerbox) return Unbound();
      SetPage("c1", "normal");
      CDataQelDevice::o().GetCenterBoxOrTerminalWifi(CDataQelDevice::kCenterBox, info.centerbox->serialno);
      if (info.centerbox->isV2()) {
        ShowKind(kUnitIcon, "控制单元", info.roomInfo ? info.roomInfo->name : "");
        if (info.roomInfo && info.roomInfo->terminal) _id = info.roomInfo->terminal->_id;
        ShowVersions(true);
      } else {
        ShowVersions(false);
      }
    }
    if (!_id.empty() && needUpdate) AskVersion();
  }

  void ShowKind(const char* icon, const char* name, const std::string& where) {
    SetIcon("com_type/loader_icon", icon);
    SetText("com_type/text_name", name);
    SetText("com_type/text_type", where);
  }

  void Unbound() {
    SetPage("c1", "add");
    ShowVersions(false);
  }

  void ShowVersions(bool shown) {
    needUpdate = shown;
    for (const VersionPart& part : kParts) SetVisible(part.button, shown);
  }

  void AskVersion() {
    if (!_id.empty()) CDataDeviceVersion::o().getDeviceVersion(_id);
  }

  void OnVersion(const EventContext& event) {
    const DeviceVersionPtr answer = event.Data<DeviceVersionPtr>();
    if (!answer || answer->deviceId != _id) return;
    deviceVersion = answer->version;
    for (const VersionPart& part : kParts) {
      const std::optional<Info>& version = deviceVersion.Part(part.type);
      if (!version) continue;
      if (version->status == Info::kDownloading) {
        SetCurrent(part, "下载更新中");
      } else if (version->status == Info::kInstalling) {
        SetCurrent(part, "安装更新中");
      } else if (!version->current.empty()) {
        SetCurrent(part, version->current);
      }
      // Versions are dotted numbers: 1.10 is newer than 1.9.
      SetVisible(std::string(part.button) + "/" + part.point,
                 !version->current.empty() && IsNewerVersion(version->current, version->last));
    }
  }

  void OnUpdateInfo(const EventContext& event) {
    const auto& update = event.Data<DModuleDeviceUpdateInfo>();
    if (update.deviceId != _id) return;
    for (const VersionPart& part : kParts) {
      if (update.type != part.type) continue;
      if (update.status == Info::kInstalling) {
        SetCurrent(part, "安装更新中");
      } else if (update.status == Info::kDownloading) {
        SetCurrent(part, "下载更新中");
      } else if (const std::optional<Info>& kept = deviceVersion.Part(part.type); kept) {
        SetCurrent(part, kept->current);
      }
    }
  }

  void SetCurrent(const VersionPart& part, const std::string& text) {
    SetText(std::string(part.button) + "/" + kCurrentVersion, text);
  }

  void Reset() {
    if (!HasRow()) return;
    SetupContext& context = SetupContext::o();
    if (info.level == Row::LEVEL_TERMINAL) {
      const TerminalPtr& unit = info.roomInfo->terminal;
      if (!unit) return;
      if (unit->isSorVik()) return Screens::Enter(screen::CModuleTerminalSVOfflineHelpView, unit->_id);
      context.SetHomeGrid(info.roomInfo->_id);
      return Screens::Enter(screen::CModuleOfflineHelpView, unit->isLumBra()
                                                                ? SetupType::TYPE_TERMINAL_RESET
                                                                : SetupType::TYPE_TERMINALV2_RESET);
    }
    if (!info.centerbox) return;
    context.SetLayer(info.layerInfo->_id);
    context.SetData({{"deviceType", info.centerbox->deviceType}});
    if (!info.centerbox->isV2())
      return Screens::Enter(screen::CModuleOfflineHelpView, SetupType::TYPE_CENTERBOX_RESET);
    if (info.roomInfo) context.SetHomeGrid(info.roomInfo->_id);
    Screens::Enter(screen::CModuleOfflineHelpView, SetupType::TYPE_CENTERBOXV2_RESET);
  }

  // Only a V2 unit hears its own Wi-Fi; the others show no signal at all.
  void refreshWifiStrong() {
    if (!info.roomInfo || !info.roomInfo->terminal) return;
    const TerminalPtr& unit = info.roomInfo->terminal;
    if (!unit->isV2()) {
      SetText(kRssiText, "");
      SetVisible(kRssiIcon, false);
      return;
    }
    const SignalGrade grade = GradeOfRssi(unit->rssi);
    SetText(kRssiText, grade.text);
    if (grade.bars >= 0) _c1WIFI.SetIndex(grade.bars);
  }

  Row info;
  std::string _id;
  bool needUpdate = false;
  DModelDeviceVersion deviceVersion;
  ui::Text& _wifiText = Child<ui::Text>("text_wifi");
  ui::Controller& _c1WIFI = Child<ui::Controller>(std::string(kRssiIcon) + "/c1");
};

}  // namespace

void BindCenterBoxPropertyScreen() {
  BindScreen<CenterBoxPropertyView>(
      screen::CModuleCenterBoxPropertyView,
      {.package = "sidebar", .component = "初始化详情", .data = ModuleOf<CDataDeviceVersion>});
}

}  // namespace domovane
