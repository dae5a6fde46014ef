#include "update/data_version.h"

#include "bridge/android_manager.h"
#include "framework/config/application_config.h"
#include "framework/tools/manufacturer_utils.h"

namespace domovane {

const JsonObject& CDataVersion::versionData() {
  if (!_versionData) {
    _versionData = JsonObject{{"isNotice", false},
                              {"downloadUrl", CApplicationConfig::o().APP_STORE_URL},
                              {"content", "检测到新的版本，是否更新？"},
                              {"versionLast", CApplicationConfig::o().APP_VERSION}};
  }
  return *_versionData;
}

void CDataVersion::UpdateApp() {
  const std::string url = json::Text(versionData(), "downloadUrl");
  if (ManufacturerUtils::isAndroid()) {
    AndroidManager::EnforceDownloadApk(url);
  } else {
    shell::OpenUrl(url);
  }
}

}  // namespace domovane
