// The address of the edition's shop, which the server names at each login.
#pragma once

#include "framework/store/data_module.h"

namespace domovane {

class CDataShop : public CDataModuleBase<CDataShop> {
 public:
  CDataShop() : CDataModuleBase("CDataShop") {}

  // Raises KDataShopURL whatever the reply.
  void RequestURL();

  std::string ShopUrl;  // Empty for an edition without a shop.
};

}  // namespace domovane
