// Actions and limits in words, for the editors' rows and the lists of records.
#pragma once

#include <string>

#include "home/model/study/study.h"

namespace domovane {

// One line for the record's first action, closed by "等" when more follow.
std::string ItemShow(const DModelStudy& study);

// How another automation refers to this one: by its trigger, or else by its sentence.
std::string StudyName(const DModelStudy& study);
// "执行 " and the name of the record that an action runs, which may be gone.
std::string RunStudyText(const StudyPtr& target);

// "打开客厅所有灯". `place` is empty for the whole home.
std::string SwitchAllText(bool on, const std::string& place, const std::string& kind);
// The same for a stored room or whole-home action.
std::string GroupActionText(const DModelStudyItem& action);

// "1小时0分钟", "1分钟30秒".
std::string DelayText(int milliseconds);
std::string LimitText(const DModelStudyFilterItem& limit);

}  // namespace domovane
