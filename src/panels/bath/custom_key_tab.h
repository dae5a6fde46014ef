// The second tab of the common bath-heater panel: the heater's custom keys, or the presets for a new one.
#pragma once

#include "framework/view/node.h"
#include "home/model/study/study.h"

namespace domovane {

class CustomKeyTab : public QELSprite {
 public:
  // The presets are made for this record of the heater, and described to suit it.
  void SetHeater(DevicePtr heater);
  // Turns from the presets to the list. False when that shows already, or there are no keys.
  bool ReturnToList();

 private:
  void InitEvent() override;
  void InitView() override;

  void ShowKeys();
  bool IsKeyRow(int index) const { return index < std::ssize(_keys); }

  ui::Controller& _page = controller("c1");
  ui::List& _list = Child<ui::List>("n36");
  DevicePtr _heater;
  std::vector<StudyPtr> _keys;
};

}  // namespace domovane
