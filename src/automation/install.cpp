#include "automation/install.h"

namespace domovane {

void BindCheckListPickers();
void BindDelayPicker();
void BindSkillEditor();
void BindSkillTriggerPickers();
void BindTimePickers();
void BindTimerEditor();
void BindTimerList();
void BindTimerPickers();

void automation::Install() {
  BindTimerList();
  BindTimerEditor();
  BindTimerPickers();
  BindTimePickers();
  BindCheckListPickers();
  BindDelayPicker();
  BindSkillEditor();
  BindSkillTriggerPickers();
}

}  // namespace domovane
