// The key tab of the common bath-heater panel. It sends through CDataYuba, and shows what that remembers.
#pragma once

#include <cstdint>

#include "framework/view/node.h"
#include "home/model/records/device.h"

namespace domovane {

class CDataYuba;

// The page of the heater's picture that tells what it is doing: "ventilating", "strongHeat", "blowing",
// "idle" or "weakHeat".
const char* HeaterActivity(const CDataYuba& data);

class HeaterKeys : public QELSprite {
 public:
  void Show(const DModelMainDeviceInfo& heater);

 private:
  // When a heat key went down, and when it had been held long enough, in milliseconds; 0 is not yet.
  struct Press {
    std::int64_t began = 0;
    std::int64_t held = 0;
  };

  void InitView() override;

  void BindHeatKey(std::string_view child, std::string_view name, Callback<> onTap, Press& own, Press& other);
  void ShowStatus();
  void ShowKeys(const DModelMainDeviceInfo& heater);
  void ShowOptionalKey(std::string_view child, bool visible, const std::string& state);

  Press _weak;
  Press _strong;
};

}  // namespace domovane
