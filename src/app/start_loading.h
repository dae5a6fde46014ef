// The first module: starts the update check, shows the login screen meanwhile, and exits.
#pragma once

#include "framework/core/module.h"

namespace domovane {

class CModuleStartLoading : public CModuleSingleton<CModuleStartLoading> {
 public:
  CModuleStartLoading() : CModuleSingleton("CModuleStartLoading") {}

 private:
  void OnEnter(const Param&) override;
};

}  // namespace domovane
