// The pop-up that offers every kind of action and limit that an automation can take.
#pragma once

#include "framework/view/window.h"

namespace domovane {

class VoiceAddStudyDialog : public QELDialog {
 public:
  static std::shared_ptr<VoiceAddStudyDialog> PopWithMessage() { return Open<VoiceAddStudyDialog>(); }

  VoiceAddStudyDialog();
};

}  // namespace domovane
