// The base of the screens that ask for a password before they let the user on: a lock's administrator
// password, a lock's installer password and the installer's page. Their look is the pop-up "密码输入弹框"
// of the lock package, stretched over the screen.
#pragma once

#include <string>

#include "framework/view/scene.h"

namespace domovane {

class PasswordPromptView : public QELSuperScene {
 protected:
  PasswordPromptView();

  // Binds what the screen adds: its listeners, its title.
  virtual void OnInitPrompt() {}
  // Takes what was typed, which may be empty.
  virtual void OnConfirm(const std::string& typed) = 0;

  ui::Component& prompt() { return _content; }
  std::string typed() const { return _input.text(); }
  void SetLabel(std::string_view text) { _label.SetText(text); }
  // Shows why the password was not taken, until the user types again.
  void Warn(std::string_view text);
  // Empties the input and hides the warning.
  void Clear();
  // Clears and leaves.
  void Leave();

 private:
  void InitView() final;

  ui::Component& _content = BuildContent("electronics-lock", "密码输入弹框");
  ui::Input& _input = _content.Child<ui::Input>("text");
  ui::Text& _label = _content.Child<ui::Text>("text_label");
  ui::Text& _warn = _content.Child<ui::Text>("text_warn");
};

}  // namespace domovane
