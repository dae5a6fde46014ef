// Makes buttons into a tab bar, of which exactly one is selected.
#pragma once

#include "platform/ui/ui.h"

namespace domovane {

struct QELNavigatorData {
  int index;
  ui::Button* button;
};

class QELNavigator : public EventDispatcher, public Owner {
 public:
  // A tap chose another tab. Carries a QELNavigatorData.
  static constexpr char Navigator_Changed[] = "Navigator_Changed";

  // The first button added is selected.
  void AddButton(ui::Button& button);
  void RemoveButton(ui::Button& button);

  int selectIndex() const { return _selectIndex; }
  // Raises nothing, and ignores an index out of range.
  void SetSelectIndex(int index);

  void Dispose();

 private:
  void OnTap(ui::Button* button);

  std::vector<ui::Button*> _buttonList;
  int _selectIndex = -1;
};

}  // namespace domovane
