// A device action as a sentence that the assistant could say.
#pragma once

#include <string>
#include <string_view>

#include "home/model/study/study.h"
#include "navigation/panels.h"

namespace domovane {

struct ControlManager {
  static constexpr PanelMode EnterType_Touch = PanelMode::Control;
  static constexpr PanelMode EnterType_Study = PanelMode::Record;
  static constexpr PanelMode EnterType_SendTestIrCod = PanelMode::CodeTest;

  // "打开吊灯。"; for an air conditioner that is switched on, with its mode, wind and temperature.
  static std::string GetDeviceDetail(const DModelStudyItem& data);
  // Null when the action does not set the property.
  static Json _GetPropValue(const DModelStudyItem& data, std::string_view key);
};

}  // namespace domovane
