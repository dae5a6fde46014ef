#include "provisioning/screens/common/smart_config_view.h"

#include <utility>

#include "bridge/wifi_manager.h"
#include "debug/model/debug_data.h"
#include "framework/consts/event_consts.h"
#include "lan/tcp_manager.h"
#include "lan/tcp_servers.h"
#include "provisioning/model/qel_device.h"
#include "provisioning/model/wifi_init.h"

namespace domovane {

void SmartConfigView::InitEvent() {
  // A binding asked by a page that was left would end this one with its answer.
  CDataQelDevice::o().ForgetBindings();
  AddGlobalEventListener(CEventConsts::SmartConfigSuccess, Bind(&SmartConfigView::_smartConfigSuccess));
  AddGlobalEventListener(CEventConsts::SmartConfigFail, Bind(&SmartConfigView::_smartConfigFail));
  AddGlobalEventListener(CEventConsts::TCPFail, Bind(&SmartConfigView::_tcpFail));
  OnClick("back_btn", &Screens::Pop);
  InitSetupEvents();
}

void SmartConfigView::OnDispose() {
  End();
  DisposeSetup();
}

void SmartConfigView::_startSmartConfig() {
  std::string ssid = WifiManager::o().GetCurrentWifiSSID();
  // Without the location permission the phone hides the name, which the user has then typed.
  if (!WifiManager::IsReadable(ssid)) ssid = CDataWifiInit::o().username();
  const std::string bssid = WifiManager::o().GetCurrentWifiBSSID();
  DebugData::AddNetworkLog("smartConnect", JsonObject{{"ssid", ssid}, {"bssid", bssid}});
  _smartf.emplace().smartConnect(ssid, bssid, CDataWifiInit::o().password());
}

void SmartConfigView::_smartConfigSuccess(const EventContext& event) {
  const std::string& address = event.Data<std::string>();
  DebugData::AddNetworkLog("_smartConfigSuccess " + address, "");
  Connect(address);
}

void SmartConfigView::Connect(const std::string& address) {
  OnJoined();
  TcpManager::o().initConnect(address, Bind([this](const std::string& frame) {
                                DebugData::AddNetworkLog("tcp succes " + frame, "");
                                OnFirstFrame(frame);
                              }));
}

void SmartConfigView::SendHandOver(const std::string& message, double patience, Callback<> done) {
  DebugData::AddNetworkLog("server success send to device ", message);
  const auto finish = [this, done] {
    CancelTimeOut();
    TcpManager::o().disconnect();
    done();
  };
  SetTimeOut(patience, Bind(finish));
  TcpManager::o().sendData(message, Bind([finish](const std::string& answer) {
                             DebugData::AddNetworkLog("send to device success " + answer, "");
                             finish();
                           }));
}

// With a text, it is the server that refused the hardware.
void SmartConfigView::_smartConfigFail(const EventContext& event) {
  DebugData::AddNetworkLog("_smartConfigFail", "");
  const std::string* refusal = event.DataIf<std::string>();
  Fail(refusal ? *refusal : "");
}

void SmartConfigView::_tcpFail() {
  DebugData::AddNetworkLog("_tcpFail", "");
  Fail(kLinkFailed);
}

void SmartConfigView::Fail(const std::string& reason) {
  if (_ended) return;
  End();
  OpenFailurePage(reason);
}

void SmartConfigView::End() {
  if (std::exchange(_ended, true)) return;
  RemoveAllGlobalEventListener();
  // Destroyed rather than stopped: a stopped run reports a failure, which the next set-up could hear.
  _smartf.reset();
  TcpManager::o().disconnect();
  TcpSocketServer::o().SocketQuit();
}

}  // namespace domovane
