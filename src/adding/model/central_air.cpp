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

// A failure shows its text as a tip and raises nothing, so the adding page stays open.
Callback<const Json&> OnAdded(const char* event) {
  return Unowned([event](const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    Tips::Show("添加成功！");
    Broadcast(event);
  });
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

void CDataCentralAir::AddControl(std::string_view parentDeviceId, std::string_view gateway) {
  Request(CAppRequestUrlConfig::addSubDevice,
          {{"e_model", "gateway_zhonghong"},
           {"parentDeviceId", parentDeviceId},
           {"props", JsonArray{SetProp("gateway", gateway)}}},
          OnAdded(CDataConsts::KDataZhonghongAdd), Busy::Shown);
}

void CDataCentralAir::AddAir(std::string_view parentDeviceId, std::string_view inneraddr,
                             std::string_view outteraddr) {
  Request(CAppRequestUrlConfig::addSubDevice,
          {{"e_model", "aircondition_zhonghong"},
           {"parentDeviceId", parentDeviceId},
           {"props", JsonArray{SetProp("inneraddr", inneraddr), SetProp("outteraddr", outteraddr)}}},
          OnAdded(CDataConsts::KDataZhonghongAirAdd), Busy::Shown);
}

}  // namespace domovane
