// The app's engine: what it sets up before the first screen, and what it does in each frame.
#pragma once

#include "app/install.h"
#include "base/singleton.h"
#include "framework/engine_base.h"

namespace domovane {

class CEngine : public CEngineBase, public Singleton<CEngine> {
 public:
  static CEngine& sharedEngine() { return o(); }

  // Which features the next start installs: all but for the benchmark.
  void SetFeatures(Features which) { _features = which; }

 private:
  void OnBeforeStart() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationDeactive() override;
  void Handler(LogLevel level, const std::string& text) override;
  std::optional<int> StatusBarHeight() override;

  Features _features = Features::All;
};

}  // namespace domovane
