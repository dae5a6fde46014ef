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

// Search words as the mall reads them: the Base64 of their bytes, with "_" for each "=".
std::string ProductName(std::string_view words);

}  // namespace domovane
