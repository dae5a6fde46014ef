// A sheet with one wheel, for picking an entry of a list.
#pragma once

#include "framework/view/window.h"
#include "framework/widgets/list_dialog_info.h"

namespace domovane {

class ListDialog : public QELDialog {
 public:
  using Entries = std::vector<DModelListDialogInfo>;
  // Called while the dialog is still closing.
  using Confirm = Callback<const DModelListDialogInfo&>;

  static std::shared_ptr<ListDialog> PopWithMessage(Entries listData, Confirm onConfirm,
                                                    int currentIndex = 0);

  ListDialog(Entries listData, Confirm onConfirm, int currentIndex);

  void setData(Entries listData);

 private:
  void InitView() override;
  void OnConfirm();

  Entries _listData;
  Confirm _onConfirm;
  int _currentIndex;
};

}  // namespace domovane
