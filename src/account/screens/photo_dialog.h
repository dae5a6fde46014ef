// Takes a new picture of the user with the camera, or picks one from the gallery. The picture comes later,
// as KDataPicMsg, whoever asked; `onAsked` lets the asker tell its picture from another screen's.
#pragma once

#include "framework/view/window.h"

namespace domovane {

class ReplacePhotoDialog : public QELDialog {
 public:
  // `onAsked` runs once the phone has been asked for a picture.
  static std::shared_ptr<ReplacePhotoDialog> PopWithMessage(Callback<> onAsked = {});

  explicit ReplacePhotoDialog(Callback<> onAsked);

 private:
  void Capture();
  void OnPermission(const EventContext& event);
  void Take(int choose);

  Callback<> _onAsked;
};

}  // namespace domovane
