// The logic of one row of a list of check boxes.
#pragma once

#include "framework/dialogs/check_box_info.h"
#include "framework/view/node.h"

namespace domovane {

// The row, a BaseListItemView, has the text "title" and the button "n7".
class CheckBoxListItem : public QELViewLogic<ui::Component> {
 public:
  using QELViewLogic::QELViewLogic;

  void RefreshView(const CModelCheckBoxInfo& data) {
    theData = data;
    content().SetText("title", data.name);
    content().SetSelected(kArrowButton, data.isSelected);
  }

  static constexpr char kArrowButton[] = "n7";

  CModelCheckBoxInfo theData;
};

}  // namespace domovane
