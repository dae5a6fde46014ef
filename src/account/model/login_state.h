// The signed-in state. Entering it starts the per-user modules and waits for their data; exiting it is
// the logout, which screens ask for by raising KDataUserLoginOut.
#pragma once

#include <vector>

#include "framework/core/module.h"

namespace domovane {

class CModuleLoginState : public CModuleSingleton<CModuleLoginState> {
 public:
  CModuleLoginState() : CModuleSingleton("CModuleLoginState") {}

  // Both are set by app/session.cpp.
  std::vector<CModuleBase*> userModules;  // Entered, and exited, in this order.
  Callback<> openFirstScreen;             // Once the server has pushed all of the user's data.

 private:
  void OnEnter(const Param&) override;
  void OnExit() override;
  void OnLoginInfoEnd();
};

}  // namespace domovane
