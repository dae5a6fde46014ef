/*
 * Builds two ready-made custom keys, all on and drying, as records whose items either switch one
 * property or wait. BlankKey ties a record to its heater, Preset adds the name and icon, and the
 * item helpers append to it in the order they are called. Each description must be kept in step
 * with its key by hand: the two share only the variant and the check for a double heater.
 */
#include "panels/bath/presets.h"

#include <fmt/format.h>

#include "home/model/cache/main_data.h"

namespace domovane::bath {
namespace {

// 1,800,000 in all. DescribeDrying spells out 30 minutes in its own text, so the two change
// together.
constexpr int kDryingMilliseconds = 30 * 60 * 1000;

StudyPtr Preset(const DModelMainDeviceInfo& heater, std::string name) {
  StudyPtr key = BlankKey(heater);
  key->sentence = std::move(name);
  key->target = "icon-6";
  return key;
}

// The item's device comes from key.key, so BlankKey must have filled the record first.
void AddSwitch(DModelStudy& key, std::string property, std::string_view label, bool on = true) {
  DModelStudyItem& item = *key.items.emplace_back(std::make_shared<DModelStudyItem>());
  item.type = CStudyConsts::TYPE_DEVICE;
  item.deviceId = key.key;
  item.props = {{.name = std::move(property),
                 .value = on ? "1" : "0",
                 .method = "set",
                 .nameDesc = std::string(label),
                 .valueDesc = on ? "开启" : "关闭"}};
}

void AddDelay(DModelStudy& key, int milliseconds) {
  DModelStudyItem& item = *key.items.emplace_back(std::make_shared<DModelStudyItem>());
  item.type = CStudyConsts::TYPE_DELAY;
  item.delayTime = milliseconds;
}

}  // namespace

StudyPtr BlankKey(const DModelMainDeviceInfo& heater) {
  auto key = std::make_shared<DModelStudy>();
  key->key = heater._id;
  key->type = DModelStudy::kCustomKey;
  key->homeId = CDataMainData::o().currentHomeId();
  return key;
}

StudyPtr AllOnKey(const DModelMainDeviceInfo& heater, const HeaterVariant& variant) {
  StudyPtr key = Preset(heater, "全开");
  AddSwitch(*key, "heat2", variant.recorded.strong);
  AddSwitch(*key, "light", "照明");
  if (heater.isDouble()) AddSwitch(*key, "breath", "换气");
  return key;
}

std::string DescribeAllOn(const DModelMainDeviceInfo& heater, const HeaterVariant& variant) {
  return fmt::format("按下全开按键 ，一键打开{}，{}照明", variant.described.strong,
                     heater.isDouble() ? "换气，" : "");
}

StudyPtr DryingKey(const DModelMainDeviceInfo& heater, const HeaterVariant& variant) {
  StudyPtr key = Preset(heater, "干燥");
  AddSwitch(*key, "heat1", variant.recorded.weak);
  if (heater.isDouble()) AddSwitch(*key, "breath", "换气");
  // The wait has to stand between the switches that turn on and the one that turns "status" off;
  // appended last, it would no longer hold off the switch-off.
  AddDelay(*key, kDryingMilliseconds);
  AddSwitch(*key, "status", "开关", false);
  return key;
}

std::string DescribeDrying(const DModelMainDeviceInfo& heater, const HeaterVariant& variant) {
  return fmt::format("按下干燥按键 ，打开{}{}，并在30分\r钟后自动关闭，您可以使用此功能干燥房间",
                     variant.described.weak, heater.isDouble() ? "和换气" : "");
}

}  // namespace domovane::bath
