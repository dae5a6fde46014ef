// The base of the pages on which a name is typed. Their look is the kit's NamePage.
#pragma once

#include "framework/view/scene.h"

namespace domovane {

// Why `name` is unfit to be a `type` ("房间名") of at most that many Chinese characters, or twice as many
// letters; empty when it is fit.
std::string NameFault(std::string_view name, std::string_view type, int maxCharacters);

struct NameEditorParts {
  std::string_view input = "text_name";
  std::string_view clearButton = "btn_delete";
  std::string_view confirmButton = "btn_ok";
};

class NameEditorView : public QELSuperScene {
 protected:
  explicit NameEditorView(const NameEditorParts& parts = {});

  // What to tell the user about a name, asked on every edit; empty when it will do.
  virtual std::string Fault(const std::string& /*name*/) const { return {}; }
  // Takes a confirmed name without a fault, exactly as typed.
  virtual void Submit(const std::string& name) = 0;

  void Prefill(std::string_view name) { _input.SetText(name); }

 private:
  bool Check();
  void Clear();
  void Confirm();

  ui::Input& _input;
  ui::Object& _error = Child("com_error");
};

}  // namespace domovane
