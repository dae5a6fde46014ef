/*
 * Binds hubs, units and platform devices to the user's home through the server, reads and changes
 * their Wi-Fi, and unbinds them. Most binding methods just build a body and hand it to
 * RequestBinding(), which broadcasts a success or a failure event to whichever page listens.
 * Counters let a newer request silence the reply to an older one, while unbinding is instead
 * limited to one request per id.
 */
#include "provisioning/model/qel_device.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/records/device.h"
#include "home/model/records/home_tree.h"
#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "net/net_return.h"
#include "provisioning/model/consts.h"
#include "provisioning/model/wifi_init.h"

namespace domovane {
namespace {

using Url = CAppRequestUrlConfig;

// What a success does with the reply's record.
enum Record { Ignored, Optional, Required };

// Takes the body by value, so the caller's const object stays as it was and a copy with the typed
// network is returned.
JsonObject WithTypedWifi(JsonObject body) {
  body["ssid"] = CDataWifiInit::o().username();
  body["passwd"] = CDataWifiInit::o().password();
  return body;
}

}  // namespace

// The success and failure names are kept as views until the reply arrives, so they must outlive
// the request; the callers pass constants. The body is moved into the request.
template <class T>
void CDataQelDevice::RequestBinding(std::string_view route, JsonObject body, std::string_view success,
                                    std::string_view failure, int record) {
  const int ask = ++o()._bindings;
  const auto onReply = [=](const ResponseData<T>& reply) {
    // If binding 3 is still waiting when binding 4 is asked, the counter stands at 4 and reply 3
    // is dropped without any event, whether it succeeded or not.
    if (ask != o()._bindings) return;
    // With Required, a reply that is ok but carries no record counts as a failure too.
    if (!reply.ok() || (record == Required && !reply.hasData)) return Broadcast(failure, reply.errorText());
    // Listeners must expect an empty value: it is sent when the record is Ignored, or when it is
    // Optional and the reply has none.
    Broadcast(success, record != Ignored && reply.hasData ? std::any(reply.data) : std::any());
  };
  EventCollection::Request<T>(route, std::move(body), Unowned(onReply), Busy::Shown);
}

void CDataQelDevice::RequestQRCodeBandCenterBox(int type, Text serialno, Text deviceType) {
  const JsonObject body{
      {"serialno", serialno}, {"layerId", SetupContext::o().layerId()}, {"deviceType", deviceType}};
  // The typed network goes along only for a hub bound over Wi-Fi; for other types the body has no
  // ssid or passwd.
  RequestBinding<Json>(Url::addCenterBox, type == kOverWifi ? WithTypedWifi(body) : body,
                       CDataConsts::KDataAddDeviceCenterBox, CEventConsts::SmartConfigFail, Ignored);
}

void CDataQelDevice::RequestQRCodeBandTerminal(Text serialno, Text repairCode, Text deviceType) {
  const JsonObject body{{"serialno", serialno},
                        {"repairCode", repairCode},
                        {"deviceType", deviceType},
                        {"homeGridId", SetupContext::o().homeGridId()},
                        {"type", "01"}};
  RequestBinding<Json>(Url::addTerminal, WithTypedWifi(body), CDataConsts::KDataAddDeviceTerminal,
                       CDataConsts::KDataAddDeviceTerminalFail, Ignored);
}

void CDataQelDevice::AddTerminalV2(Text wifiMAC, Text zigbeeMAC, Text repairCode) {
  const JsonObject body{{"wifimac", wifiMAC},
                        {"zigbeemac", zigbeeMAC},
                        {"homeGridId", SetupContext::o().homeGridId()},
                        {"repairCode", repairCode}};
  // Required, because listeners take the hub's record from this event. The other method that
  // raises KDataAddDeviceCenterBox ignores its record, so the same event can also come empty.
  RequestBinding<DModelCenterboxV2>(Url::addTerminalV2, WithTypedWifi(body),
                                    CDataConsts::KDataAddDeviceCenterBox,
                                    CDataConsts::KDataAddDeviceCenterBoxFail, Required);
}

void CDataQelDevice::ReRegisterTerminal(Text terminalId, Text ssid, Text passwd) {
  JsonObject body{{"terminalId", terminalId}};
  // Without a network name the password is left out as well, even if one was given.
  if (!ssid.empty()) body.insert({{"ssid", ssid}, {"passwd", passwd}});
  RequestBinding<DModelCenterboxV2>(Url::reRegisterTerminal, body, CDataConsts::KDataAddDeviceTerminal,
                                    CDataConsts::KDataAddDeviceTerminalFail, Optional);
}

int CDataQelDevice::GetCenterBoxOrTerminalWifi(Text type, Text serialno) {
  // Only the last question is answered: the page that asked an earlier one has been left, and its network
  // would show on the page that asked since.
  const int ask = ++_wifiAsks;
  const auto onReply = [this, ask](const ResponseData<DModelDeviceWifiInfo>& reply) {
    // Tested before the status, so that an outdated reply raises no error message either.
    if (ask != _wifiAsks) return;
    if (!CNetReturn::SucceededOrToast(reply)) return;
    const std::string& ssid = reply.data.ssid;
    // Hardware with no known network is still answered, with an empty value in place of a string.
    Broadcast(CDataConsts::KDataGetCenterBoxOrTerminalWifi, ssid.empty() ? std::any() : std::any(ssid));
  };
  Request<DModelDeviceWifiInfo>(Url::getCenterBoxOrTerminalWifi, {{"type", type}, {"serialno", serialno}},
                                Bind(onReply), Busy::Shown);
  return ask;
}

// New Wi-Fi for bound hardware is answered as a binding is: only the last one, to the page that asked.
void CDataQelDevice::SetCenterBoxOrTerminalWifi(Text type, Text serialno, Text wifi, Text passwd) {
  // Shares its counter with RequestBinding(), so a Wi-Fi change silences a binding still waiting,
  // and the other way round. A failure shows a message but broadcasts nothing.
  const int ask = ++_bindings;
  const auto onReply = [ask](const Json& reply) {
    if (ask != o()._bindings || !CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    Broadcast(CDataConsts::KDataSetCenterBoxOrTerminalWifi);
  };
  EventCollection::Request(Url::setCenterBoxOrTerminalWifi,
                           {{"type", type}, {"serialno", serialno}, {"ssid", wifi}, {"passwd", passwd}},
                           Unowned(onReply), Busy::Shown);
}

void CDataQelDevice::clearCenterBox(Text centerBoxId) {
  const auto onReply = [](const Json& reply) {
    if (ResponseStatus(reply).ok()) Tips::Show("操作成功！");
  };
  Request("main.homeHandler.clearCenterBox", {{"centerBoxId", centerBoxId}}, onReply, Busy::Shown);
}

void CDataQelDevice::RequestAddPlatformDevice(Text e_model, Text serialno, Text deviceid, Text roomId,
                                              Text deviceNameType, const JsonArray& props) {
  const RoomPtr& current = CDataDev::o().currentRoom();
  JsonObject body{{"serialno", serialno},
                  {"homeGridId", roomId.empty() && current ? current->_id : roomId},
                  {"e_model", e_model}};
  if (!deviceid.empty()) body["deviceId"] = deviceid;
  if (!deviceNameType.empty()) body["deviceNameType"] = deviceNameType;
  if (!props.empty()) body["props"] = props;
  // The new device's record is what listeners receive, so a reply without it is reported as
  // SmartConfigFail.
  RequestBinding<DevicePtr>(Url::addPlatformDevice, body, CDataConsts::KDataAddPlatformDevice,
                            CEventConsts::SmartConfigFail, Required);
}

void CDataQelDevice::AddPlatformDevicePrev() {
  RequestBinding<DModelPlatformDevicePrevInfo>(Url::addPlatformDevicePrev, {},
                                               CDataConsts::KDataAddPlatformDevicePrev,
                                               CDataConsts::KDataAddPlatformDevicePrevErr, Required);
}

void CDataCenterBoxTernimal::DeleteTernimal(const std::string& terminalId) {
  Unbind(Url::removeTerminal, "terminalId", terminalId, "单元", CDataConsts::KDataDeleteTerminal);
}

void CDataCenterBoxTernimal::DeleteCenterBox(const std::string& centerBoxId) {
  Unbind(Url::removeCenterBox, "centerBoxId", centerBoxId, "主控", CDataConsts::KDataDeleteCenterBox);
}

// One unbind of a piece of hardware at a time: asked again while the first is on its way, once the busy
// indicator has given up on a slow server, the second would be refused after the first's success.
void CDataCenterBoxTernimal::Unbind(std::string_view route, std::string_view key, const std::string& id,
                                    const std::string& what, std::string_view event) {
  // A repeated request for the same id ends here without a message or event; other ids go ahead
  // side by side.
  if (!_unbinding.insert(id).second) return;
  const auto onReply = [id, what, event](const Json& reply) {
    // Released on failure as well as success, so that the user can try again. It comes before the
    // broadcast, so a listener already finds the id free.
    CDataCenterBoxTernimal::o()._unbinding.erase(id);
    const bool done = ResponseStatus(reply).ok();
    Tips::Show("解绑" + what + (done ? "成功" : "失败"));
    if (done) Broadcast(event, id);
  };
  EventCollection::Request(route, {{std::string(key), id}}, Unowned(onReply), Busy::Shown);
}

}  // namespace domovane
