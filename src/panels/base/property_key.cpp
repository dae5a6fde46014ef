#include "panels/base/property_key.h"

namespace domovane {

PropValue PropertyKey::ValueFor(const DModelMainDeviceInfo& device) const {
  const auto typed = [this](std::int64_t number) {
    return asNumber ? PropValue(number) : PropValue(std::to_string(number));
  };
  switch (tap) {
    case Tap::OnIfZero:
      return typed(device.GetProperty(property) == "0");
    case Tap::OffIfOne:
      return typed(device.GetProperty(property) != "1");
    case Tap::Send:
      return typed(value);
    case Tap::Cycle:
      return typed((std::max(device.GetPropertyInt(property), -1) + std::int64_t{1}) % value);
    case Tap::Press:
    case Tap::Pick:
      break;
  }
  return {};
}

int PropertyKey::PageFor(const DModelMainDeviceInfo& device) const {
  switch (page) {
    case Page::Value:
      return device.GetPropertyInt(shows);
    case Page::UnlessZero:
      return device.GetProperty(shows) != "0";
    case Page::Match:
      return device.GetPropertyInt(shows, -1) == match;
    case Page::Fixed:
      break;
  }
  return 0;
}

}  // namespace domovane
