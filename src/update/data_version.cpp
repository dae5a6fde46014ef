#include "update/data_version.h"

#include <vector>

#include "base/text.h"
#include "bridge/android_manager.h"
#include "framework/config/application_config.h"
#include "framework/tools/manufacturer_utils.h"

namespace domovane {
namespace {

std::vector<std::int64_t> NumbersOf(std::string_view version) {
  std::vector<std::int64_t> numbers;
  for (const std::string& piece : text::Split(text::Trim(version), ".")) {
    numbers.push_back(text::ToLong(piece.substr(0, piece.find_first_not_of("0123456789"))).value_or(0));
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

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

std::strong_ordering CompareVersions(std::string_view left, std::string_view right) {
  return NumbersOf(left) <=> NumbersOf(right);
}

}  // namespace domovane
