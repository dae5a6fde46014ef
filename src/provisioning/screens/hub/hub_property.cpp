// The page of one hub or unit: its Wi-Fi network and signal, its firmware and Zigbee versions, and the ways
// to put it on a network again, unbind or bind it.

#include <array>

#include "framework/consts/data_consts.h"
#include "framework/consts/device_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/device_version.h"
#include "home/model/setup/setup_context.h"
#include "home/screens/device_rows.h"
#include "navigation/update.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/qel_device.h"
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

// A version button: the part it shows, and where. A unit's firmware update is the hardware's.
constexpr VersionRow VersionButton(const char* part, const char* button, const char* point,
                                   const char* title) {
  return {.part = part,
          .row = button,
          .title = title,
          .devicetype = "hardware",
          .titleText = kVersionTitle,
          .statusText = kCurrentVersion,
          .point = point};
}
constexpr std::array<VersionRow, 2> kParts{
    {VersionButton("main", kVersionBtn, kMainPoint, "固件版本"),
     VersionButton("zigbee", kZigbeeVersionBtn, kZigbeePoint, "Zigbee版本")}};

class CenterBoxPropertyView : public QELSuperScene {
  void InitEvent() override {
    info = EnterParam<Row>();
    // A Wi-Fi entry above may have asked for the network of the floor's hub.
    AddGlobalEventListener(CDataConsts::KDataGetCenterBoxOrTerminalWifi,
                           Bind([this](const EventContext& event) {
                             if (!CDataQelDevice::o().IsAnswering(_wifiAsk)) return;
                             const std::string* ssid = event.DataIf<std::string>();
                             _wifiText.SetText(ssid ? *ssid : "");
                           }));
    // Only this page's own unbind closes it: a late one asked elsewhere leaves it open.
    if (info.level == Row::LEVEL_TERMINAL) {
      if (info.roomInfo && info.roomInfo->terminal) _unbindsMe = info.roomInfo->terminal->_id;
    } else if (info.centerbox) {
      _unbindsMe = info.centerbox->_id;
    }
    const auto closeOnMine = Bind([this](const EventContext& event) {
      const std::string* id = event.DataIf<std::string>();
      if (id && !_unbindsMe.empty() && *id == _unbindsMe) Screens::Pop();
    });
    AddGlobalEventListener(info.level == Row::LEVEL_TERMINAL ? CDataConsts::KDataDeleteTerminal
                                                             : CDataConsts::KDataDeleteCenterBox,
                           closeOnMine);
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
    for (const VersionRow& part : kParts) {
      ShowVersionTitle(*this, part);
      SetVisible(std::string(part.row) + "/" + part.point, false);
      OnClick(part.row, Bind([this, &part] {
                Screens::Enter(screen::CModuleDeviceUpdate,
                               {.type = part.part, .id = _id, .devicetype = part.devicetype});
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
        _wifiAsk = CDataQelDevice::o().GetCenterBoxOrTerminalWifi(CDataQelDevice::kTerminal, unit->serialno);
        ShowVersions(true);
      }
    } else {
      ShowKind(kHubIcon, "控制主控", info.layerInfo->name);
      if (!info.centerbox) return Unbound();
      SetPage("c1", "normal");
      _wifiAsk = CDataQelDevice::o().GetCenterBoxOrTerminalWifi(CDataQelDevice::kCenterBox,
                                                                info.centerbox->serialno);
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
    for (const VersionRow& part : kParts) SetVisible(part.row, shown);
  }

  void AskVersion() {
    if (!_id.empty()) CDataDeviceVersion::o().getDeviceVersion(_id);
  }

  void OnVersion(const EventContext& event) {
    const DeviceVersionPtr answer = event.Data<DeviceVersionPtr>();
    if (!answer || answer->deviceId != _id) return;
    deviceVersion = answer->version;
    for (const VersionRow& part : kParts) {
      if (const std::optional<Info>& version = deviceVersion.Part(part.part))
        ShowVersion(*this, part, *version, {});
    }
  }

  void OnUpdateInfo(const EventContext& event) {
    const auto& update = event.Data<DModuleDeviceUpdateInfo>();
    if (update.deviceId != _id) return;
    for (const VersionRow& part : kParts) {
      if (update.type != part.part) continue;
      // Idle, the row goes back to the version of the last answer.
      const std::optional<Info>& kept = deviceVersion.Part(part.part);
      ShowVersionState(*this, part, {.current = kept ? kept->current : "", .status = update.status}, {});
    }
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
    ShowSignalGrade(*this, {kRssiIcon, kRssiText}, unit->rssi);
  }

  Row info;
  std::string _id;
  std::string _unbindsMe;  // The id whose unbind closes the page.
  int _wifiAsk = 0;        // The last question for its network.
  bool needUpdate = false;
  DModelDeviceVersion deviceVersion;
  ui::Text& _wifiText = Child<ui::Text>("text_wifi");
};

}  // namespace

void BindCenterBoxPropertyScreen() {
  BindScreen<CenterBoxPropertyView>(
      screen::CModuleCenterBoxPropertyView,
      {.package = "sidebar", .component = "初始化详情", .data = ModuleOf<CDataDeviceVersion>});
}

}  // namespace domovane
