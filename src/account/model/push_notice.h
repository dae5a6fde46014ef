// Starts the phone's push client and keeps the id by which the server addresses this phone.
#pragma once

#include "framework/core/module.h"

namespace domovane {

class CModulePushNotice : public CModuleSingleton<CModulePushNotice> {
 public:
  CModulePushNotice() : CModuleSingleton("CModulePushNotice") {}

  std::string getuiID;  // Empty until the shell reports one.

 private:
  void OnInit(const Param&) override;
  void OnClientId(const EventContext& event);
};

}  // namespace domovane
