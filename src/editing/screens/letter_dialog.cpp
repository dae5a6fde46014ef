#include "editing/screens/letter_dialog.h"

#include "editing/model/consts.h"

namespace domovane {
namespace {

constexpr char kConfirmKey[] = "n62";

}  // namespace

LetterEditDialog::LetterEditDialog(std::string_view msg) : QELDialog("common", "文字编辑") {
  content().SetText("msgTextField", msg);
  content().OnClick(kConfirmKey, Bind(&LetterEditDialog::OnBack));
}

void LetterEditDialog::OnBack() {
  if (closing()) return;
  Broadcast(CDataConsts::KDataSoundBoxSpeak, content().text("msgTextField"));
  Close();
}

}  // namespace domovane
