#include "framework/consts/request_urls.h"

#include "framework/config/application_config.h"

namespace domovane {
namespace {

std::string ShopPage(const char* path) {
  const auto& config = CApplicationConfig::o();
  return "http://" + config.MALL_SERVER + ":" + config.MALL_SERVER_PORT + path;
}

}  // namespace

std::string CAppRequestUrlConfig::http_page_shop_app_index() {
  return ShopPage("/index.do");
}

std::string CAppRequestUrlConfig::http_page_shop_app_car() {
  return ShopPage("/collect/collectList.do");
}

std::string CAppRequestUrlConfig::http_page_shop_app_rece_all_list() {
  return ShopPage("/receiving/receAllList.do");
}

std::string CAppRequestUrlConfig::http_page_shop_app_order_list() {
  return ShopPage("/orders/orderList.do");
}

}  // namespace domovane
