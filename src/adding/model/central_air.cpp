#include "adding/model/central_air.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/records/home_tree.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"

namespace domovane {

void CDataCentralAir::AddWifi485(std::string_view serialno) {
  const auto onReply = [](const Json& reply) {
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show("添加成功！");
    Broadcast(CDataConsts::KDataWifi485Add);
  };
  const std::string room = currentRoom ? currentRoom->_id : "";
  Request(CAppRequestUrlConfig::adddevice,
          {{"homeGridId", room}, {"e_model", "wifi_485_test"}, {"serialno", serialno}}, onReply, Busy::Shown);
}

}  // namespace domovane
