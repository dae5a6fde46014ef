#include "account/model/shop.h"

#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "net/http_manager.h"
#include "platform/crypto/crypto.h"

namespace domovane {

void CDataShop::RequestURL() {
  const auto onReply = [this](const Json& reply) {
    ShopUrl = json::Text(reply, "url", ShopUrl);
    Broadcast(CEventConsts::KDataShopURL);
  };
  CHttpManager::o().Request("getShopAddr", {{"packageName", CApplicationConfig::o().PACKAGE_NAME}},
                            Bind(onReply), HttpMethod::Get, Busy::Hidden);
}

std::string ProductName(std::string_view words) {
  std::string encoded = crypto::ToBase64(words);
  std::ranges::replace(encoded, '=', '_');
  return encoded;
}

}  // namespace domovane
