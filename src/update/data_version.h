// What the server last said about the app's version, and the way to the new app.
#pragma once

#include <optional>

#include "base/versions.h"
#include "framework/store/data_module.h"

namespace domovane {

class CDataVersion : public CUserDataModule<CDataVersion> {
 public:
  CDataVersion() : CUserDataModule("CDataVersion") {}

  // Until the server has answered, this says that the running version is the latest.
  const JsonObject& versionData();
  void SetVersionData(JsonObject data) { _versionData = std::move(data); }

  // Hands "downloadUrl" to the shell's installer on Android, and to the browser elsewhere.
  void UpdateApp();

 private:
  std::optional<JsonObject> _versionData;
};

}  // namespace domovane
