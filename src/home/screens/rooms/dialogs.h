// The sheets that offer a new floor, and the kinds of a new room.
#pragma once

#include "framework/view/window.h"
#include "navigation/records.h"

namespace domovane {

class AddLayerDialog : public QELDialog {
 public:
  static std::shared_ptr<AddLayerDialog> PopWithMessage() { return Open<AddLayerDialog>(); }

  AddLayerDialog();

 private:
  void Add(int index, const std::string& layerName);
  void NameOwnFloor();

  int _maxIndex = 0;
};

class AddRoomDialog : public QELDialog {
 public:
  explicit AddRoomDialog(const LayerPtr& layer);

 private:
  void Choose(int index);

  std::string _layerId;
};

// Opens the page that names a new room and adds it.
void StartNewRoom(const std::string& layerId, const std::string& gridType, const std::string& name);

}  // namespace domovane
