/*
 * Checks a typed name on each edit and again on confirming, and passes it to Submit() only when
 * Fault() returns an empty text.
 */
#include "framework/widgets/name_editor.h"

#include "framework/consts/string_consts.h"
#include "framework/core/screens.h"
#include "framework/tools/string_utils.h"

namespace domovane {

std::string NameFault(std::string_view name, std::string_view type, int maxCharacters) {
  if (name.empty()) return CDataStringConsts::nameEmpty(type);
  // With maxCharacters 10 the limit is 20: a length of 20 fits, 21 does not.
  const bool tooLong = StringUtils::GetStrLength(name) > 2 * maxCharacters;
  return tooLong ? CDataStringConsts::nameTooLong(type, maxCharacters) : "";
}

NameEditorView::NameEditorView(const NameEditorParts& parts) : _input(Child<ui::Input>(parts.input)) {
  // Check() is not run here, since in a constructor the virtual Fault() would not reach the
  // subclass.
  _error.SetVisible(false);
  _input.OnChanged(Bind(&NameEditorView::Check));
  OnClick("back_btn", Screens::Pop);
  OnClick(parts.clearButton, Bind(&NameEditorView::Clear));
  OnClick(parts.confirmButton, Bind(&NameEditorView::Confirm));
}

bool NameEditorView::Check() {
  const std::string fault = Fault(_input.text());
  _error.SetText(fault);
  _error.SetVisible(!fault.empty());
  return fault.empty();
}

void NameEditorView::Clear() {
  _input.SetText("");
  _input.Focus();
  Check();
}

void NameEditorView::Confirm() {
  // Checked again because a prefilled name can be confirmed without an edit.
  if (Check()) Submit(_input.text());
}

}  // namespace domovane
