/*
 * Words a recorded device action as one Chinese sentence, finding the device by its id and reading
 * the action's properties by key.
 */
#include "voice/model/control_manager.h"

#include <fmt/format.h>

#include <span>

#include "home/model/cache/main_data.h"
#include "home/model/records/air_modes.h"

namespace domovane {
namespace {

constexpr const char* kWinds[] = {"自动", "小风", "中风", "大风"};

// A value outside the list reads as automatic.
const char* NameOf(std::span<const char* const> names, int value) {
  return names[value >= 0 && value < std::ssize(names) ? value : 0];
}

}  // namespace

Json ControlManager::_GetPropValue(const DModelStudyItem& data, std::string_view key) {
  const DModelStudyProp* prop = data.FindProp(key);
  return prop ? prop->value : Json();
}

std::string ControlManager::GetDeviceDetail(const DModelStudyItem& data) {
  const DevicePtr device = CDataMainData::o().GetDeviceByID(data.deviceId);
  if (!device) return "设备不存在";
  // Only "1" counts as on; any other value reads as switched off.
  const bool on = json::AsText(_GetPropValue(data, "status")) == "1";
  const std::string deed = (on ? "打开" : "关闭") + device->getName();
  if (!on || !device->IsAir()) return deed + "。";

  // What AsInt cannot read counts as 0, so such a wind is worded as 自动, the first of kWinds.
  const auto number = [&](std::string_view key) { return json::AsInt(_GetPropValue(data, key)).value_or(0); };
  return fmt::format("{}，设置为{}，{}，{}℃。", deed, AirModeNames::NameOf(number("mode")),
                     NameOf(kWinds, number("wind")), number("temperature"));
}

}  // namespace domovane
