// Sets up a Wi-Fi platform device: smart-config, a check of its type, registration, the hand-over, and the
// wait for it to come online. On the access-point road the device has been told all already, so only the
// check, the registration and the wait remain.

#include <algorithm>

#include "base/text.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/records/device.h"
#include "home/model/setup/setup_context.h"
#include "lan/tcp_servers.h"
#include "net/net_return.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/hand_over.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/screens/common/guide_page.h"
#include "provisioning/screens/common/smart_config_view.h"
#include "provisioning/screens/platform/platform_device.h"

namespace domovane {
namespace {

// Offered once the progress stalls: set the device up through its own access point instead.
constexpr char kAccessPointKey[] = "n50";

// In seconds.
constexpr double kSmartConfigTimeOut = 60;
constexpr double kCandidatesHeadStart = 3;
constexpr double kAnswerPatience = 3;
constexpr double kPasswordHintDelay = 5;
constexpr double kOnlineTimeOut = 30;

class PlatformDeviceInitView : public SmartConfigView {
  // A model that the device may be, and the type that it would report.
  struct Candidate {
    std::string e_model;
    std::string e_key;
  };

  void InitSetupEvents() override {
    AddGlobalEventListener(CDataConsts::KDataAddPlatformDevice,
                           Bind(&PlatformDeviceInitView::_OnAddPlatformDeviceSccess));
    AddGlobalEventListener(CDataConsts::KDataAddPlatformCurrentStatus,
                           Bind(&PlatformDeviceInitView::_OnStatusChanged));
    AddGlobalEventListener(CEventConsts::TCPReceiveIP,
                           Bind([this](const EventContext& event) { _ip = event.Data<std::string>(); }));
    AddGlobalEventListener(CEventConsts::TCPReceiveMAC, Bind(&PlatformDeviceInitView::_OnReceiveTCPInfo));
  }

  void InitView() override {
    _setup = EnterParam<PlatformSetup>();
    ShowPairingPicture(*this, _setup);
    OfferPasswordCheck(*this);
    OnClick(kAccessPointKey, Bind(&PlatformDeviceInitView::_OtherClick));
  }

  void InitData() override {
    StartProgress(kConfiguring);
    const bool hasCandidates = !_setup.e_models.empty();
    if (hasCandidates && !_setup.ap)
      DelayCall(kCandidatesHeadStart, Bind(&PlatformDeviceInitView::SendNetwork));
    _models = hasCandidates ? _setup.e_models : std::vector{_setup.e_model};
    // A known device keeps its identity, and may be back online before this page has told it anything.
    if (_setup.type != SetupType::TYPE_PLATFORM_DEVICE && _setup.data)
      AwaitOnline(_setup.data->_id, Bind(&PlatformDeviceInitView::OnOnline));
    _RequestDeviceConfig();
  }

  void OnProgressStalled() override {
    SetVisible(kAccessPointKey, true);
    SetVisible("checkPassword", true);
  }

  bool hasAllKeys() const { return _emodelsList.size() == _models.size(); }

  // Asks for one model's type key after another.
  void _RequestDeviceConfig() {
    Request(CAppRequestUrlConfig::getPlatformDeviceInitConfig, {{"e_model", _models[_emodelsList.size()]}},
            Bind(&PlatformDeviceInitView::OnDeviceConfig), Busy::Shown);
  }

  void OnDeviceConfig(const Json& reply) {
    if (ended()) return;
    if (!CNetReturn::Succeeded(reply)) return Fail("");
    const std::string key(text::Trim(json::Text(json::Get(reply, "data"), "appID")));
    const Candidate& added = _emodelsList.emplace_back(Candidate{_models[_emodelsList.size()], key});
    DebugData::AddNetworkLog("emodelsList", JsonObject{{"e_key", added.e_key}, {"e_model", added.e_model}});

    if (!hasAllKeys()) return _RequestDeviceConfig();
    if (_setup.ap) return Broadcast(CDataConsts::KDataAddPlatformCurrentStatus);
    if (_setup.e_models.empty()) return SendNetwork();
    _RequestAddPlatformDevice();
  }

  void SendNetwork() {
    SetTimeOut(kSmartConfigTimeOut, Bind([this] { Fail(""); }));
    _startSmartConfig();
  }

  void OnJoined() override { CancelTimeOut(); }

  // A device that calls the phone need not answer smart-config.
  void _OnReceiveTCPInfo(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    const Json said = json::Parse(text ? *text : "").value_or(Json());
    if (!json::Has(said, "mac") || !json::Has(said, "devicetype")) return;
    TcpSocketServer::o().SocketQuit();
    Connect(_ip);
  }

  void OnFirstFrame(const std::string& frame) override {
    const Json said = json::Parse(frame).value_or(Json());
    if (!said.is_object()) return Fail(kLinkFailed);
    const auto info = FromJson<DModelPlatformTypeInfo>(said);
    Identify(info.devicetype, text::ToLower(info.mac));
  }

  void _OnStatusChanged() {
    if (_setup.ap && hasAllKeys()) Identify(_setup.deviceType, _setup.deviceKey);
  }

  void Identify(std::string_view type, std::string serialno) {
    _reportedType = text::Trim(type);
    _serialno = std::move(serialno);
    _RequestAddPlatformDevice();
  }

  // Runs once both the device and the server have named their types, whichever comes last.
  void _RequestAddPlatformDevice() {
    if (!_reportedType || !hasAllKeys()) return;
    const auto match = std::ranges::find_if(_emodelsList, [&](const Candidate& candidate) {
      return *_reportedType == DModelPlatformTypeInfo::kAnyType || *_reportedType == candidate.e_key;
    });
    if (match == _emodelsList.end()) return Fail("扫描到的设备不符合所选的设备类型");
    _e_model_key = match->e_key;

    if (_setup.type != SetupType::TYPE_PLATFORM_DEVICE) return _SendToDevice(_setup.data);
    // A device on the access-point road has been told all already, and may be online before the
    // server answers the registration of its reserved identity.
    if (_setup.ap && !_setup.deviceId.empty())
      AwaitOnline(_setup.deviceId, Bind(&PlatformDeviceInitView::OnOnline));
    CDataQelDevice::o().RequestAddPlatformDevice(match->e_model, _serialno, _setup.ap ? _setup.deviceId : "",
                                                 _setup.homeGridId, _setup.deviceNameType, _setup.props);
  }

  void _OnAddPlatformDeviceSccess(const EventContext& event) {
    if (_e_model_key) _SendToDevice(event.Data<DevicePtr>());  // Or else it answers an earlier set-up.
  }

  // A new device on the smart-config road is known by its id only from here on.
  void _SendToDevice(const DevicePtr& device) {
    if (!device) return Fail("");
    AwaitOnline(device->_id, Bind(&PlatformDeviceInitView::OnOnline));
    if (_setup.ap) return _OnAddSuc();
    const std::string message = HandOver()
                                    .WithCloud(CApplicationConfig::o().WEZ_PLATFORM_PORT)
                                    .WithIdentity(device->deviceKey, device->_id)
                                    .With("devicetype", *_e_model_key)
                                    .text();
    SendHandOver(message, kAnswerPatience, Bind(&PlatformDeviceInitView::_OnAddSuc));
  }

  void _OnAddSuc() {
    SetStatus("等待设备上线......");
    DelayCall(kPasswordHintDelay, Bind([this] { SetVisible("checkPassword", true); }));
    SetTimeOut(kOnlineTimeOut, Bind([this] { Fail("上线超时,根据设备具体上线情况而定"); }));
  }

  void OnOnline(const DevicePtr& device) {
    End();
    if (CApplicationConfig::o().edition().primesNuvrelHeater && device->IsBathHeaterNuvrel()) {
      SetupContext::o().primeBathHeater(device);
    }
    Screens::Enter(screen::CModulePlatformDeviceInitViewSuc, _setup);
  }

  void OpenFailurePage(const std::string& reason) override {
    _setup.context = reason.empty() ? "设备配置网络失败" : reason;
    Screens::Enter(screen::CModulePlatformDeviceInitFailView, _setup);
  }

  void _OtherClick() {
    End();
    SwitchToAccessPoint(_setup);
  }

  PlatformSetup _setup;
  std::vector<std::string> _models;
  std::vector<Candidate> _emodelsList;  // Those of `_models` whose key has come.
  std::optional<std::string> _reportedType;
  std::optional<std::string> _e_model_key;  // Of the candidate that the device is.
  std::string _serialno;
  std::string _ip;
};

}  // namespace

void BindPlatformConfiguringScreen() {
  BindScreen<PlatformDeviceInitView>(screen::CModulePlatformDeviceInitView, {kPlatformPackage, "配置设备"});
}

}  // namespace domovane
