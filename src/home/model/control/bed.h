// The data module of a heated bed's panel. A bed holds no heating state itself: each of its sides is a
// controller, a sub-device of the bed, and the panel shows and drives one side at a time. The record that the
// module holds is a copy of the shown side's controller, and an empty record while that side has none.
#pragma once

#include <optional>
#include <string>

#include "home/model/control/command_sender.h"

namespace domovane {

class CDataBed : public CDataControlBase<CDataBed> {
 public:
  CDataBed();

  // The cached controllers of the bed whose panel is open; null for a side without one, and for both once the
  // panel has closed.
  DevicePtr GetLeftBed() const;
  DevicePtr GetRightBed() const;
  // Their names, or the side's own where there is none.
  std::string GetLeftName() const;
  std::string GetRightName() const;

  // Shows the other side; nothing is sent.
  void SetIsLeft(bool left);
  // Takes the bed anew from the house cache, and the shown side with it if that has changed.
  void TakeCachedBed();

  bool isLeft() const { return _isLeft; }
  bool IsSingle() const { return _personNum == 1; }
  bool HasSide() const { return _controlData && !_controlData->_id.empty(); }
  // The bed itself, as entered or as the cache last had it.
  const DevicePtr& parentData() const { return _parentData; }

  // The bounds of the set temperature, as the side's state last set them; 0 and 0 before any.
  int tempMin() const { return _tempMin; }
  int tempMax() const { return _tempMax; }
  void SetBounds(int lowest, int highest) {
    _tempMin = lowest;
    _tempMax = highest;
  }

 private:
  void EnterData(const Param& param) override;
  void ExitData() override;

  void _UpdateBedData();
  void Show(const std::optional<std::string>& id);

  DevicePtr _parentData;
  std::optional<std::string> _leftId;
  std::optional<std::string> _rightId;
  bool _isLeft = true;
  int _personNum = 1;
  int _tempMin = 0;
  int _tempMax = 0;
};

}  // namespace domovane
