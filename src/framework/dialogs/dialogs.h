// The modal dialogs that every feature shares. Their callbacks run once the dialog is gone, unless said
// otherwise.
#pragma once

#include "framework/view/window.h"

namespace domovane {

// A dialog with a line of text, which can be changed while it shows.
class MessageDialog : public QELDialog {
 public:
  void SetMessage(std::string_view text) { content().SetText("content/messageText", text); }

  Callback<> onConfirm;

 protected:
  MessageDialog(std::string_view component, std::string_view message, Callback<> onConfirm);

  virtual void OnConfirm() { Close(onConfirm); }
};

// A message and one button.
class ConfirmDialog : public MessageDialog {
 public:
  static std::shared_ptr<ConfirmDialog> PopWithMessage(std::string_view message, Callback<> onConfirm = {},
                                                       bool clickBlankClose = true);
  // The same, for the caller to open with Pop().
  static std::shared_ptr<ConfirmDialog> getConfirmDialog(std::string_view message, Callback<> onConfirm = {},
                                                         bool clickBlankClose = true);

  ConfirmDialog(std::string_view message, Callback<> onConfirm, bool clickBlankClose)
      : ConfirmDialog("确定框", message, std::move(onConfirm), clickBlankClose) {}

  // A tap beside the box, or the back key, confirms too.
  bool clickBlankClose;
  // The button calls back at once and leaves the dialog open.
  bool notClosleWhenClickConfirm = false;

 protected:
  ConfirmDialog(std::string_view component, std::string_view message, Callback<> onConfirm,
                bool clickBlankClose);

 private:
  void OnConfirm() override;
  void OnBack() override;
};

// Says that a device is offline. The factories that it inherits make a plain ConfirmDialog; this look
// comes from QELWindow::Open<NonLineDialog>().
class NonLineDialog : public ConfirmDialog {
 public:
  explicit NonLineDialog(std::string_view message, Callback<> onConfirm = {}, bool clickBlankClose = true)
      : ConfirmDialog("控制界面设备掉线提示", message, std::move(onConfirm), clickBlankClose) {}

 private:
  void OnBack() override;
};

// A question and two buttons. The back key cancels.
class QuestionDialog : public MessageDialog {
 public:
  static std::shared_ptr<QuestionDialog> PopWithMessage(std::string_view message, Callback<> onConfirm,
                                                        Callback<> onCancel = {});

  QuestionDialog(std::string_view message, Callback<> onConfirm, Callback<> onCancel,
                 std::string_view component = "询问框");

  Callback<> onCancel;

 private:
  void OnCancel() { Close(onCancel); }
  void OnBack() override { OnCancel(); }
};

// A question asked by a picture. It swallows the back key.
class QuestionPicDialog : public QuestionDialog {
 public:
  static std::shared_ptr<QuestionPicDialog> PopWithMessage(Callback<> onConfirm, Callback<> onCancel = {});

  QuestionPicDialog(Callback<> onConfirm, Callback<> onCancel);

 private:
  void OnBack() override {}
};

// Asks for a password, and calls back with it before closing.
class PrintPasswordDialog : public QELDialog {
 public:
  using Confirm = Callback<const std::string&>;

  static std::shared_ptr<PrintPasswordDialog> PopWithMessage(Confirm onConfirm, bool clickBlankClose = true);

  PrintPasswordDialog(Confirm onConfirm, bool clickBlankClose);

 private:
  void OnBack() override;

  bool _clickBlankClose;
};

// A text over a bar that fills again and again, until hide(). It swallows the back key.
class LoadingDialog : public QELDialog {
 public:
  static std::shared_ptr<LoadingDialog> PopWithMessage(std::string_view message);

  explicit LoadingDialog(std::string_view message);

  void SetMessage(std::string_view text) { content().SetText("content/text", text); }
  void hide();

 private:
  void OnBack() override {}
  void PlayProgress();
};

}  // namespace domovane
