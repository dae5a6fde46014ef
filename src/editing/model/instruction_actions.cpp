/*
 * Turns an instruction and a value into a fresh device action that holds the value as its first
 * property. PlainAction supplies the "set" form, and ListedValueAction builds on it by adding a
 * caption and, for some settings, a second property. PercentAction differs in its method, so it
 * goes to DeviceAction directly. NumericValues makes choices in the form that ListedValueAction
 * takes, and nothing here touches the working copy.
 */
#include "editing/model/instruction_actions.h"

#include <fmt/format.h>

#include <cmath>

#include "home/model/cache/main_data.h"

namespace domovane {
namespace {

// Far more than anyone scrolls through; it keeps a wild range from the server from stalling the app.
constexpr int kMostNumbers = 100'000;

StudyItemPtr DeviceAction(const std::string& deviceId, DModelStudyProp prop) {
  auto action = std::make_shared<DModelStudyItem>();
  action->type = CStudyConsts::TYPE_DEVICE;
  action->deviceId = deviceId;
  action->props.push_back(std::move(prop));
  return action;
}

}  // namespace

StudyItemPtr PlainAction(const std::string& deviceId, const DModelStudyInst& inst, Json value) {
  return DeviceAction(
      deviceId, {.name = inst.name, .value = std::move(value), .method = "set", .nameDesc = inst.cnName});
}

StudyItemPtr ListedValueAction(const std::string& deviceId, const DModelStudyInst& inst,
                               const DModelStudyInstEnum& choice) {
  StudyItemPtr action = PlainAction(deviceId, inst, choice.value);
  action->props.front().valueDesc = choice.cnName;
  const DevicePtr device = CDataMainData::o().GetDeviceByID(deviceId);
  const bool isSetting = inst.name == "temperature" || inst.name == "mode" || inst.name == "wind";
  // The switch-on goes behind the chosen setting, which stays the first property. A device missing
  // from the cache gets the setting alone.
  if (device && device->IsAir() && isSetting) {
    action->props.push_back({.name = "status", .value = 1, .nameDesc = "开关", .valueDesc = "开启"});
  }
  return action;
}

StudyItemPtr PercentAction(const std::string& deviceId, const DModelStudyInst& inst, double percent) {
  return DeviceAction(deviceId,
                      {.name = inst.name,
                       .value = percent,
                       .method = "setPercent",
                       .nameDesc = inst.cnName,
                       .valueDesc = fmt::format("{}%", std::lrint(percent))});  // Halves go to even.
}

std::vector<DModelStudyInstEnum> NumericValues(const DModelStudyInst& inst) {
  // A zero or negative step counts as 1, which keeps the division below defined.
  const double step = inst.step > 0 ? inst.step : 1;
  // The slack keeps the maximum where the division falls a hair short, as in 0.3 / 0.1.
  const double steps = (inst.max - inst.min) / step + 1e-9;
  std::vector<DModelStudyInstEnum> values;
  // From 16 to 30 by 0.5, steps is just over 28, so indexes 0 to 28 give 29 values. From 0 to 10
  // by 3 the list ends at 9, and a maximum clearly below the minimum gives none.
  for (int index = 0; index <= steps && index < kMostNumbers; ++index) {
    // Multiplying avoids the error that repeated adding would build up, and 15 digits hide the
    // rest: 0.1 * 3 prints as 0.3.
    const std::string number = fmt::format("{:.15g}", inst.min + step * index);
    values.push_back({.cnName = number, .value = Json(number)});
  }
  return values;
}

}  // namespace domovane
