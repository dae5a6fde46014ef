#include "adding/model/central_air.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/records/home_tree.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"

namespace domovane {
namespace {

JsonObject SetProp(std::string_view name, std::string_view value) {
  return {{"name", name}, {"method", "set"}, {"value", value}};
}

}  // namespace

void CDataCentralAir::AddWifi485(std::string_view serialno) {
  const auto onReply = [](const Json& reply) {
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show("添加成功！");
    Broadcast(CDataConsts::KDataWifi485Add);
  };
  const std::string room = currentRoom ? currentRoom->_id : "";
  Request(CAppRequestUrlConfig::adddevice,
          {{"homeGridId", room}, {"e_model", "wifi_485_test"}, {"serialno", serialno}}, onReply, Busy::Shown);
}

int CDataCentralAir::AddControl(std::string_view parentDeviceId, std::string_view gateway) {
  return AddSub(CDataConsts::KDataZhonghongAdd, {{"e_model", "gateway_zhonghong"},
                                                 {"parentDeviceId", parentDeviceId},
                                                 {"props", JsonArray{SetProp("gateway", gateway)}}});
}

int CDataCentralAir::AddAir(std::string_view parentDeviceId, std::string_view inneraddr,
                            std::string_view outteraddr) {
  return AddSub(CDataConsts::KDataZhonghongAirAdd,
                {{"e_model", "aircondition_zhonghong"},
                 {"parentDeviceId", parentDeviceId},
                 {"props", JsonArray{SetProp("inneraddr", inneraddr), SetProp("outteraddr", outteraddr)}}});
}

int CDataCentralAir::AddSub(const char* added, JsonObject body) {
  std::string asked = json::Write(body);
  if (!_adding.insert(asked).second) return 0;
  const int ask = ++_adds;
  Request(CAppRequestUrlConfig::addSubDevice, std::move(body),
          Bind(&CDataCentralAir::OnSubAdded, std::string(added), std::move(asked), ask), Busy::Shown);
  return ask;
}

// A failure shows its text as a tip and raises nothing, so the adding page stays open. A success names its
// add, so that only the page that asked for it closes.
void CDataCentralAir::OnSubAdded(const std::string& added, const std::string& asked, int ask,
                                 const Json& reply) {
  _adding.erase(asked);
  if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
  Tips::Show("添加成功！");
  Broadcast(added, ask);
}

}  // namespace domovane
