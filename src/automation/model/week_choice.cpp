/*
 * Settles which week entries stay ticked after a tap. TapWeekEntry() flips the tapped entry, then
 * corrects the whole list by the kind of its value: several bits, a single day, or a single bit
 * above the days.
 */
#include "automation/model/week_choice.h"

#include "base/log.h"
#include "home/model/study/study.h"

namespace domovane {
namespace {

using Limit = DModelStudyFilterItem;

// Every entry from the weekend up stands alone or for a group; the single days lie below.
constexpr int kAboveDays = Limit::kWeekend;

bool IsSingleBit(int value) {
  // Zero needs the first test, as 0 & -1 is 0 too. For 6, 6 & 5 leaves 4, so it is no single bit.
  return value >= 1 && (value & (value - 1)) == 0;
}

bool IsGroup(int value) {
  return value == Limit::kEveryDay || value == Limit::kMondayToFriday || value == Limit::kWeekend;
}

}  // namespace

void TapWeekEntry(CheckList& entries, int index) {
  if (index < 0 || index >= std::ssize(entries)) return;
  CModelCheckBoxInfo& tapped = entries[index];
  const int value = tapped.content;
  tapped.isSelected = !tapped.isSelected;
  CLog::Debug("data.content=" + std::to_string(value));

  for (CModelCheckBoxInfo& entry : entries) {
    if (!IsSingleBit(value)) {
      entry.isSelected = !IsGroup(entry.content) && (entry.content & value) != 0;
    } else if (value < kAboveDays) {
      if (entry.content >= kAboveDays) entry.isSelected = false;
    } else {
      // This overwrites the flip above, so a second tap on such an entry leaves it ticked.
      entry.isSelected = &entry == &tapped;
    }
  }
}

}  // namespace domovane
