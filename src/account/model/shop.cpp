#include "account/model/shop.h"

#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "net/http_manager.h"

namespace domovane {

void CDataShop::RequestURL() {
  const auto onReply = [this](const Json& reply) {
    ShopUrl = json::Text(reply, "url", ShopUrl);
    Broadcast(CEventConsts::KDataShopURL);
  };
  CHttpManager::o().Request("getShopAddr", {{"packageName", CApplicationConfig::o().PACKAGE_NAME}},
                            Bind(onReply), HttpMethod::Post, Busy::Hidden);
}

}  // namespace domovane
