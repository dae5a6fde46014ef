// The voice assistant, the recorded commands, and the pickers that add an action to any automation.
#pragma once

#include <memory>
#include <string>

#include "framework/core/screens.h"
#include "navigation/study_records.h"

namespace domovane {

struct DModelStudyInst;

// What the editor of any automation opens with.
struct StudyEditParam {
  bool isEdit = false;  // The server already has the record.
  StudyPtr data;        // Null starts an empty one.
};

struct StudyListParam {
  // Picks a record for the automation being edited to run, where otherwise it browses them.
  bool pick = false;
};

// The instruction whose value is to be picked.
struct InstructionParam {
  std::string deviceID;
  std::shared_ptr<const DModelStudyInst> inst;
};

namespace screen {

DOMOVANE_SCREEN(CModuleVoice);

DOMOVANE_SCREEN(CModuleVoiceStudyList);  // A tab of the home screen.
DOMOVANE_SCREEN(CModuleVoiceStudyListSuper, StudyListParam);
DOMOVANE_SCREEN(CModuleVoiceStudyListSuperII, StudyListParam);
DOMOVANE_SCREEN(CModuleVoiceStudyChoose, StudyEditParam);
DOMOVANE_SCREEN(CModuleVoiceStudyScene, StudyEditParam);
DOMOVANE_SCREEN(CModuleVoiceStudy, StudyEditParam);
DOMOVANE_SCREEN(CModuleVoiceStudyEditText);

DOMOVANE_SCREEN(CModuleVoiceStudyAddWord);
DOMOVANE_SCREEN(CModuleVoiceStudyAdd);
DOMOVANE_SCREEN(CModuleVoiceStudyAddMore);
DOMOVANE_SCREEN(CModuleFirstVoiceStudyCommand, std::string);  // The device's id.
DOMOVANE_SCREEN(CModuleSecondVoiceStudyEnumCommand, InstructionParam);
DOMOVANE_SCREEN(CModuleSecondVoiceStudyIntegerCommand, InstructionParam);
DOMOVANE_SCREEN(CModuleColorLightStudyCommand, InstructionParam);

}  // namespace screen
}  // namespace domovane
