#include "account/screens/privacy_dialog.h"

#include "account/model/auth.h"
#include "navigation/account.h"
#include "platform/engine/application.h"

namespace domovane {

std::shared_ptr<PrivacyDialog> PrivacyDialog::PopWithMessage(ui::Component& parent, Callback<> onConfirm,
                                                             Callback<> onCancel) {
  auto dialog = std::make_shared<PrivacyDialog>(std::move(onConfirm), std::move(onCancel));
  dialog->Pop(&parent);
  return dialog;
}

PrivacyDialog::PrivacyDialog(Callback<> onConfirm, Callback<> onCancel)
    : QELDialog("common", "隐私政策询问框") {
  content().SetY(0);  // Its parent is a page, which is already lifted by the status bar.
  auto& box = content().Child<ui::Component>("content");
  box.OnClick("yinsiButton", [] { Screens::Enter(screen::CModulePolicy); });
  box.OnClick("fuwuButton", [] { Screens::Enter(screen::CModuleServiceTerm); });
  box.OnClick("confirmButton", Bind([this, onConfirm] {
                Close(onConfirm);
                CDataAuth::o().SetReadPolicy(true);
              }));
  box.OnClick("cancelButton", Bind([this, onCancel] {
                Close(onCancel);
                Application::Current().Quit();
              }));
}

// The key cannot dismiss the question, but it does leave a legal page that covers it.
void PrivacyDialog::OnBack() {
  if (!onStage()) Screens::Pop();
}

}  // namespace domovane
