/*
 * Keeps the buttons in the order they were added, a button's place being its tab index, and shows
 * the selected one. Taps go through OnTap(), which raises Navigator_Changed only when the index
 * differs from the current one.
 */
#include "framework/widgets/navigator.h"

#include <algorithm>

namespace domovane {

void QELNavigator::AddButton(ui::Button& button) {
  button.SetCheckable(true);
  button.AddEventListener(ui::kClick, Bind(&QELNavigator::OnTap, &button));
  _buttonList.push_back(&button);
  if (_buttonList.size() == 1) _selectIndex = 0;
  // Selected only if the new button's own index is _selectIndex: with 0 selected, a third button
  // has index 2 and starts off.
  button.SetSelected(_selectIndex == std::ssize(_buttonList) - 1);
}

void QELNavigator::RemoveButton(ui::Button& button) {
  std::erase(_buttonList, &button);
  button.RemoveEventListener(ui::kClick, Bind(&QELNavigator::OnTap, &button));
}

void QELNavigator::SetSelectIndex(int index) {
  if (index < 0 || index >= std::ssize(_buttonList)) return;
  _selectIndex = index;
  for (ui::Button* button : _buttonList) button->SetSelected(button == _buttonList[index]);
}

// Each RemoveButton() shortens the list, which is what ends the loop.
void QELNavigator::Dispose() {
  while (!_buttonList.empty()) RemoveButton(*_buttonList.back());
}

void QELNavigator::OnTap(ui::Button* button) {
  const int index = static_cast<int>(std::ranges::find(_buttonList, button) - _buttonList.begin());
  // The search reached the end, so the button is not in the list.
  if (index == std::ssize(_buttonList)) return;
  // Compared before SetSelectIndex() overwrites the old index.
  const bool changed = index != _selectIndex;
  SetSelectIndex(index);  // Also for the selected tab, whose button has just toggled itself off.
  if (changed) DispatchEvent(Navigator_Changed, QELNavigatorData{index, button});
}

}  // namespace domovane
