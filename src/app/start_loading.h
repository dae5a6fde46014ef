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

// Takes Qt's compiled QML of bundles gone by out of the user's cache folder, the first time the app goes to
// the background in a run, where no one waits for a frame.
void CleanStaleQmlCacheOnce();

}  // namespace domovane
