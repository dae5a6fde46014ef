/*
 * Binds the buttons and the input of a password screen, leaving the check of what was typed to the
 * subclass's OnConfirm().
 */
#include "framework/widgets/password_prompt.h"

#include "framework/core/screens.h"

namespace domovane {

// The member initialisers have already built the content and found its children, in the order of
// their declaration.
PasswordPromptView::PasswordPromptView() {
  _warn.SetVisible(false);
}

void PasswordPromptView::InitView() {
  _content.OnClick("back", Bind(&PasswordPromptView::Leave));
  _content.OnClick("blankButton", Bind(&PasswordPromptView::Leave));
  _content.OnClick("btn_delete", Bind(&PasswordPromptView::Clear));
  _content.OnClick("btn_ok", Bind([this] { OnConfirm(_input.text()); }));
  _input.OnChanged(Bind([this] { _warn.SetVisible(false); }));
  // Comes last, so that the subclass adds to a screen that is already bound.
  OnInitPrompt();
}

void PasswordPromptView::Warn(std::string_view text) {
  _warn.SetText(text);
  _warn.SetVisible(true);
}

void PasswordPromptView::Clear() {
  _input.SetText("");
  _warn.SetVisible(false);
}

void PasswordPromptView::Leave() {
  Clear();
  Screens::Pop();
}

}  // namespace domovane
