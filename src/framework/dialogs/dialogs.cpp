#include "framework/dialogs/dialogs.h"

namespace domovane {

MessageDialog::MessageDialog(std::string_view component, std::string_view message, Callback<> onConfirm)
    : QELDialog("common", component), onConfirm(std::move(onConfirm)) {
  if (!message.empty()) SetMessage(message);
  content().OnClick("content/confirmButton", Bind(&MessageDialog::OnConfirm));
}

std::shared_ptr<ConfirmDialog> ConfirmDialog::PopWithMessage(std::string_view message, Callback<> onConfirm,
                                                             bool clickBlankClose) {
  return Open<ConfirmDialog>(message, std::move(onConfirm), clickBlankClose);
}

std::shared_ptr<ConfirmDialog> ConfirmDialog::getConfirmDialog(std::string_view message, Callback<> onConfirm,
                                                               bool clickBlankClose) {
  return std::make_shared<ConfirmDialog>(message, std::move(onConfirm), clickBlankClose);
}

ConfirmDialog::ConfirmDialog(std::string_view component, std::string_view message, Callback<> onConfirm,
                             bool clickBlankClose)
    : MessageDialog(component, message, std::move(onConfirm)), clickBlankClose(clickBlankClose) {
  if (auto* blank = content().FindChild("blankButton")) blank->OnClick(Bind(&ConfirmDialog::OnBack));
}

void ConfirmDialog::OnConfirm() {
  notClosleWhenClickConfirm ? onConfirm() : Close(onConfirm);
}

void ConfirmDialog::OnBack() {
  if (!clickBlankClose || closing()) return;
  OnConfirm();
  Close();
}

void NonLineDialog::OnBack() {
  if (clickBlankClose) Close();
}

std::shared_ptr<QuestionDialog> QuestionDialog::PopWithMessage(std::string_view message, Callback<> onConfirm,
                                                               Callback<> onCancel) {
  return Open<QuestionDialog>(message, std::move(onConfirm), std::move(onCancel));
}

QuestionDialog::QuestionDialog(std::string_view message, Callback<> onConfirm, Callback<> onCancel,
                               std::string_view component)
    : MessageDialog(component, message, std::move(onConfirm)), onCancel(std::move(onCancel)) {
  content().OnClick("content/cancelButton", Bind(&QuestionDialog::OnCancel));
}

std::shared_ptr<QuestionPicDialog> QuestionPicDialog::PopWithMessage(Callback<> onConfirm,
                                                                     Callback<> onCancel) {
  return Open<QuestionPicDialog>(std::move(onConfirm), std::move(onCancel));
}

QuestionPicDialog::QuestionPicDialog(Callback<> onConfirm, Callback<> onCancel)
    : QuestionDialog("", std::move(onConfirm), std::move(onCancel), "图片询问框") {}

std::shared_ptr<PrintPasswordDialog> PrintPasswordDialog::PopWithMessage(Confirm onConfirm,
                                                                         bool clickBlankClose) {
  return Open<PrintPasswordDialog>(std::move(onConfirm), clickBlankClose);
}

PrintPasswordDialog::PrintPasswordDialog(Confirm onConfirm, bool clickBlankClose)
    : QELDialog("common", "密码输入弹框"), _clickBlankClose(clickBlankClose) {
  content().OnClick("blankButton", Bind(&PrintPasswordDialog::OnBack));
  content().OnClick("content/confirmButton", Bind([this, onConfirm] {
                      onConfirm(content().text("content/messageText"));
                      Close();
                    }));
}

void PrintPasswordDialog::OnBack() {
  if (_clickBlankClose) Close();
}

std::shared_ptr<LoadingDialog> LoadingDialog::PopWithMessage(std::string_view message) {
  return Open<LoadingDialog>(message);
}

LoadingDialog::LoadingDialog(std::string_view message) : QELDialog("Domova", "loading弹出") {
  SetMessage(message);
  PlayProgress();
  AddTimerForever(1.2, Bind(&LoadingDialog::PlayProgress));
}

void LoadingDialog::hide() {
  RemoveTimer(Bind(&LoadingDialog::PlayProgress));
  Close();
}

void LoadingDialog::PlayProgress() {
  auto& bar = content().Child<ui::Arc>("content/n2");
  bar.SetFill(0);
  bar.TweenFill(1, 1);
}

}  // namespace domovane
