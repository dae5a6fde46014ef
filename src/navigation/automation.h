// Timers, the pickers of limits and delays, skills, body-sensor linkages and security modes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialogs/check_box_info.h"
#include "navigation/voice.h"

namespace domovane {

struct DetectionMode;
struct DModelSkillItem;
struct DModelSkillProp;

// What the repeat picker of a timer lists.
enum class TimingChoice { Repeat, WeekDay, MonthDay };

// Where the date and time wheels start. With neither value they start at the present.
struct TimingMomentParam {
  std::optional<std::int64_t> time;  // Unix milliseconds.
  std::optional<int> dayTime;        // Milliseconds after midnight.
  // Leaves the timer being edited alone, and raises TimingBroadcast with the chosen DateTime.
  bool broadcast = false;
};

// Seconds after midnight. Also the data of KDataTimeSelect, and of KDataSelectTime, which has no end.
struct TimeRange {
  int startTime = 0;
  int endTime = 0;
};

// The data of KDataTimeLimit.
struct TimeLimit {
  int startTime = 0;
  int endTime = 0;
  int weekday = 0;
};

// The data of KDataWeekSelect and KDataWeatherSelect.
using CheckList = std::vector<CModelCheckBoxInfo>;

struct CheckListParam {
  CheckList list;
  std::string title;
};

struct SkillTriggerParam {
  std::shared_ptr<const DModelSkillItem> item;
  std::shared_ptr<const DModelSkillProp> prop;
};

namespace screen {

DOMOVANE_SCREEN(CModuleSiderbarTiming);  // A tab of the home screen.
DOMOVANE_SCREEN(CModuleSiderbarTimingEdit, StudyEditParam);
DOMOVANE_SCREEN(CModuleSiderbarTimingCount, TimingChoice);
DOMOVANE_SCREEN(CModuleSiderbarTimingSetDate, TimingMomentParam);
DOMOVANE_SCREEN(CModuleSiderbarTimingSetTime, TimingMomentParam);

DOMOVANE_SCREEN(CModuleTimeLimit, StudyFilterPtr);  // Null for a new limit.
DOMOVANE_SCREEN(CModuleTimeSelect, TimeRange);
DOMOVANE_SCREEN(CModuleSelectTime, TimeRange);
DOMOVANE_SCREEN(CModuleWeekSelected, CheckListParam);
DOMOVANE_SCREEN(CModuleWeatherSelect, CheckListParam);
DOMOVANE_SCREEN(CModuleDelay);
DOMOVANE_SCREEN(DelayView);  // One wheel of seconds; no button leads to it.

DOMOVANE_SCREEN(CModuleSkillDetail, StudyEditParam);
DOMOVANE_SCREEN(CModuleSkillAddDevice);
DOMOVANE_SCREEN(CModuleSkillFirst, SkillTriggerParam);
DOMOVANE_SCREEN(CModuleSkillSecond, SkillTriggerParam);
DOMOVANE_SCREEN(CModuleSkillInteger, SkillTriggerParam);

DOMOVANE_SCREEN(CModuleBodySensor, StudyEditParam);
DOMOVANE_SCREEN(CModuleBodySensorAddDeviceSecond);

DOMOVANE_SCREEN(CModuleSecurity);
DOMOVANE_SCREEN(CModuleSecurityDetail, std::shared_ptr<DetectionMode>);
DOMOVANE_SCREEN(CModuleAddSecurityModel);

}  // namespace screen
}  // namespace domovane
