// Asks for consent to the privacy policy. Agreeing is remembered; refusing quits the app.
#pragma once

#include "framework/view/window.h"

namespace domovane {

class PrivacyDialog : public QELDialog {
 public:
  // It belongs to `parent`, so the legal pages that it opens cover it too.
  static std::shared_ptr<PrivacyDialog> PopWithMessage(ui::Component& parent, Callback<> onConfirm = {},
                                                       Callback<> onCancel = {});

  PrivacyDialog(Callback<> onConfirm, Callback<> onCancel);

  void SetMessage(std::string_view text) { content().SetText("content/messageText", text); }

 private:
  void OnBack() override;
};

}  // namespace domovane
