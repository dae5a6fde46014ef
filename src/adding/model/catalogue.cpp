#include "adding/model/catalogue.h"

#include <algorithm>

#include "base/text.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"

namespace domovane::catalogue {
namespace {

constexpr std::string_view kGroups[] = {"家用电器", "控制设备", "智能设备"};

}  // namespace

std::vector<ShowDeviceConfig> Kinds() {
  const bool inReview = CApplicationConfig::o().IS_APPSTORE_REWVIEW;
  std::vector<ShowDeviceConfig> kinds;
  for (const auto& [key, kind] : TableCenter::o().ShowDeviceTable) {
    if (!inReview || kind.type != "soundBox") kinds.push_back(kind);
  }
  return kinds;
}

std::vector<SmartDeviceConfig> ModelsOf(std::string_view kind) {
  std::vector<SmartDeviceConfig> models;
  for (const auto& [key, model] : TableCenter::o().SmartDeviceTable) {
    if (model.type == kind) models.push_back(model);
  }
  return models;
}

std::vector<MainDeviceConfig> Search(std::string_view text) {
  std::vector<MainDeviceConfig> hits;
  if (text.empty()) return hits;

  const bool isGroup = std::ranges::count(kGroups, text) > 0;
  for (const auto& [key, kind] : TableCenter::o().MainDeviceTypeTable) {
    const bool fits = isGroup ? kind.owner == text : !kind.owner.empty() && text::Contains(kind.name, text);
    if (fits) hits.push_back({.type = kind.type, .name = kind.name, .icon = kind.icon, .owner = kind.owner});
  }
  if (isGroup) return hits;

  for (const auto& [key, model] : TableCenter::o().SmartDeviceTable) {
    const bool listed = std::ranges::count(hits, model.name, &MainDeviceConfig::name) > 0;
    if (listed || !text::Contains(model.name, text)) continue;
    hits.push_back({.type = model.type, .name = model.name, .icon = model.icon, .model = model.model});
  }
  return hits;
}

}  // namespace domovane::catalogue
