// A picker's wheel: a list five rows high whose middle row is the choice.
#pragma once

#include "platform/ui/ui.h"

namespace domovane {

// `Child<Wheel>("n71")`. A row shows its entry in the text "n0". Raises ui::kChanged whenever the choice
// changes, by a drag, a tap on a row, or from code. Its rows are those that the system knows as
// TimeSelectItem, SelectTimeItem, TimingSetTimeItem and SoundBoxFuckoffTime.
class Wheel : public ui::List {
 public:
  Wheel();

  // The choice keeps its index, or moves to the last entry when there are now fewer.
  void SetEntries(std::vector<std::string> labels);
  // The numbers from `first` to `last`, each through a format such as "{:02}" or "{}月".
  void SetRange(int first, int last, std::string_view format = "{:02}");

  // The entry nearest the middle; -1 when there is none.
  int choice() const { return _choice; }
  void Choose(int index, bool animated = false);

  // The same in the numbers of SetRange().
  int value() const { return _first + _choice; }
  void SetValue(int value) { Choose(value - _first); }

 private:
  void DrawRow(ui::Component& row, int index);
  void Turn();

  std::vector<std::string> _labels;
  int _first = 0;
  int _choice = -1;
};

}  // namespace domovane
