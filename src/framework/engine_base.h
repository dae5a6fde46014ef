// The engine's start, its frame, and how the stage is fitted to the screen.
#pragma once

#include <optional>
#include <string>

#include "base/log.h"

namespace domovane {

class Application;

struct StageFit {
  int height;
  double x;  // The margin on each side of a screen that is wider than the design.

  static StageFit For(int screenWidth, int screenHeight);
};

class CEngineBase : public Owner {
 public:
  virtual ~CEngineBase() = default;

  void Start(Application& application);
  void AdaptScreen();

  // Whom the crash reporter names in its reports: the signed-in user's mobile number, or nobody.
  static void SetCrashUserId(std::string id) { CrashUserId() = std::move(id); }
  static const std::string& crashUserId() { return CrashUserId(); }

 protected:
  virtual void OnBeforeStart() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnApplicationActive();
  virtual void OnApplicationDeactive();
  // The crash reporter: hears every error and every exception that ended a callback.
  virtual void Handler(LogLevel, const std::string& /*text*/) {}
  // The status bar's height on the stage, where the platform has a say in it.
  virtual std::optional<int> StatusBarHeight() { return std::nullopt; }

 private:
  static std::string& CrashUserId() {
    static std::string id;
    return id;
  }

  void OnStageReSized();
  void OnFocus(bool gained);
};

}  // namespace domovane
