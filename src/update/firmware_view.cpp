// The version page of one part of one device, or of the app: the current and the latest version, an
// update's progress, and the key that starts one after a question.
#include "base/versions.h"
#include "framework/config/application_config.h"
#include "framework/consts/device_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/device_version.h"
#include "navigation/update.h"
#include "update/data_version.h"

namespace domovane {
namespace {

using Info = DModelDeviceVersionInfo;

constexpr char kCurrentLabel[] = "currentText";
constexpr char kLatestLabel[] = "lastText";
constexpr char kApp[] = "app";

// The title of each kind and part; an empty part stands for any.
struct FirmwareTitle {
  const char* devicetype;
  const char* part;
  const char* title;
};
constexpr FirmwareTitle kTitles[] = {{"musicbox", "", "音箱版本"},
                                     {"hardware", "main", "固件版本"},
                                     {"hardware", "zigbee", "Zigbee版本"},
                                     {"wifi485dev2", "main", "射频固件版本"},
                                     {"wifi485dev2", "wifi", "Wi-Fi固件版本"},
                                     {"", kApp, "应用版本"}};

// The current label tells how far a download has come.
std::string CurrentText(const Info& part) {
  return DescribeVersion(part, {.progress = true});
}

class DeviceUpdateView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    const auto entered = ParamAs<DeviceUpdateParam>(param);
    type = entered.type;
    _id = entered.id;
    devicetype = entered.devicetype;
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataDeviceConsts::DeviceVersion, Bind(&DeviceUpdateView::OnVersion));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateInfo, Bind(&DeviceUpdateView::OnProgress));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceStartUpdate, Bind([this](const EventContext& event) {
                             const auto* started = event.DataIf<DModuleDeviceUpdateInfo>();
                             if (started && started->deviceId == _id && started->type == type)
                               SetText(kCurrentLabel, "下载更新中：0%");
                           }));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateFinish, Bind(&DeviceUpdateView::OnFinished));
    AddGlobalEventListener(CDataDeviceConsts::OnDeviceUpdateZigbeeFinish,
                           Bind(&DeviceUpdateView::OnFinished));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_reset", Bind(&DeviceUpdateView::AskToUpdate));
    for (const FirmwareTitle& row : kTitles) {
      const bool kind = !*row.devicetype ? !devicetype.empty() : devicetype == row.devicetype;
      if (kind && (!*row.part || type == row.part)) {
        SetText("topbar_title", row.title);
        break;
      }
    }
  }

  void InitData() override {
    if (type == kApp) {
      appVersion = CDataVersion::o().versionData();
      SetText(kLatestLabel, "最新版本：V" + json::Text(appVersion, "versionLast"));
      SetText(kCurrentLabel, "V" + CApplicationConfig::o().APP_VERSION);
      // The app has no power to keep on: only the download needs the network.
      SetText("caution", "更新时请保持网络连接。");
      return;
    }
    if (!_id.empty()) CDataDeviceVersion::o().getDeviceVersion(_id);
  }

  const std::optional<Info>* Part() const {
    return deviceVersion ? &deviceVersion->version.Part(type) : nullptr;
  }

  void OnVersion(const EventContext& event) {
    const auto* answer = event.DataIf<DeviceVersionPtr>();
    if (!answer || !*answer || (*answer)->deviceId != _id) return;
    deviceVersion = *answer;
    const std::optional<Info>& part = *Part();
    if (!part) return;
    SetText(kLatestLabel, "最新版本 " + part->last);
    SetText(kCurrentLabel, CurrentText(*part));
  }

  // Another device's pushes, or another part's, leave the page as it is.
  void OnProgress(const EventContext& event) {
    const auto* notice = event.DataIf<DModuleDeviceUpdateInfo>();
    if (!notice || notice->deviceId != _id) return;
    deviceListenData = *notice;
    if (notice->type != type) return;
    Info shown{.status = notice->status, .progress = notice->progress};
    if (const auto* part = Part(); part && *part) shown.current = (*part)->current;
    SetText(kCurrentLabel, CurrentText(shown));
  }

  // Only this page's own part of its own device has finished here.
  void OnFinished(const EventContext& event) {
    const auto* finished = event.DataIf<DModuleDeviceUpdateInfo>();
    if (!finished || finished->deviceId != _id || finished->type != type || !IsOnline()) return;
    ConfirmDialog::PopWithMessage("更新成功！");
    CDataDeviceVersion::o().getDeviceVersion(_id);
  }

  bool IsOnline() const {
    const CDataMainData& cache = CDataMainData::o();
    if (devicetype == "musicbox" || devicetype == "wifi485dev2") {
      const DevicePtr device = cache.GetDeviceByID(_id);
      return device && device->isOnline;
    }
    if (devicetype == "hardware") {
      const TerminalPtr unit = cache.GetTerminalByID(_id);
      if (!unit) return false;
      const DeviceControllerBase& controller = unit->GetController();
      const DeviceControllerBase* hub = controller.GetParentController();
      return controller.IsOnline() && hub && hub->IsOnline();
    }
    return devicetype == kApp;
  }

  bool IsUpdating() const {
    if (type == "wifi") return false;
    const auto* part = Part();
    const bool replied = part && *part && (*part)->status != Info::kIdle;
    return replied ||
           (deviceListenData && deviceListenData->type == type && deviceListenData->status != Info::kIdle);
  }

  void AskToUpdate() {
    if (type == kApp) return AskToUpdateApp();
    if (!IsOnline()) return (void)ConfirmDialog::PopWithMessage("设备未在线");
    const auto* part = Part();
    const std::string current = part && *part ? (*part)->current : "";
    const std::string last = part && *part ? (*part)->last : "";
    const bool newer = IsNewerVersion(current, last);
    if (devicetype == "musicbox" && !newer) {
      const DevicePtr speaker = CDataMainData::o().GetDeviceByID(_id);
      if (!speaker || !speaker->IsSoundBoxVesk())
        return (void)ConfirmDialog::PopWithMessage("您的设备已经是最新版本");
    }
    if (type != "main" && type != "zigbee" && type != "wifi") return;
    const char* question = IsUpdating() ? "已经在升级您的设备，是否要重新下载安装？"
                           : newer ? "您的设备不是最新版本，是否要将该设备更新到最新版本？"
                                   : "您的设备已经是最新版本，是否要重新下载安装？";
    QuestionDialog::PopWithMessage(question,
                                   Bind([this] { CDataDeviceVersion::o().updateDevice(_id, type); }));
  }

  void AskToUpdateApp() {
    const bool notice = json::Bool(appVersion, "isNotice");
    const std::string latest = json::Text(appVersion, "versionLast");
    if (!notice || CompareVersions(CApplicationConfig::o().APP_VERSION, latest) >= 0)
      return (void)ConfirmDialog::PopWithMessage("您的应用已经为最新版本。");
    QuestionDialog::PopWithMessage(json::Text(appVersion, "content"),
                                   Bind([] { CDataVersion::o().UpdateApp(); }));
  }

  std::string type;
  std::string _id;
  std::string devicetype;
  DeviceVersionPtr deviceVersion;
  std::optional<DModuleDeviceUpdateInfo> deviceListenData;
  JsonObject appVersion;
};

}  // namespace

void BindFirmwareScreen() {
  BindScreen<DeviceUpdateView>(screen::CModuleDeviceUpdate, {"sidebar", "版本初始化详情"});
}

}  // namespace domovane
