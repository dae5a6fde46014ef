/*
 * Installs the feature by calling its binding functions one after another.
 */
#include "automation/install.h"

namespace domovane {

// Declared here instead of through headers, so a definition whose name, parameters or namespace
// differs shows up only at link time.
void BindCheckListPickers();
void BindDelayPicker();
void BindLinkageEditor();
void BindSecurityModes();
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
  BindLinkageEditor();
  BindSecurityModes();
}

}  // namespace domovane
