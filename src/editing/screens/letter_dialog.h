// Takes the text that a device is to speak. However it is left, it raises KDataSoundBoxSpeak with that text.
#pragma once

#include "framework/view/window.h"

namespace domovane {

class LetterEditDialog : public QELDialog {
 public:
  static std::shared_ptr<LetterEditDialog> PopWithMessage(std::string_view msg) {
    return Open<LetterEditDialog>(msg);
  }

  explicit LetterEditDialog(std::string_view msg);

 private:
  void OnBack() override;
};

}  // namespace domovane
