// What all panels share: above all, the mode in which they work.
#pragma once

#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "navigation/panels.h"

namespace domovane {

class CDataControl : public CDataModuleBase<CDataControl> {
 public:
  CDataControl() : CDataModuleBase("CDataControl") {}

  // What opens the device's panel: a copy of its record, and the present mode.
  PanelParam ParamFor(const DModelMainDeviceInfo& device) const;

  // Sends a ready command with the busy indicator, whatever the mode.
  void RequestControlElec(JsonObject param);

  const JsonArray& GetControlData() const { return _controlData; }

  PanelMode enterType = PanelMode::Control;
  std::vector<std::string> rooms;
  std::string deleteIds;
  std::string choseRoomhomeGridId;

 private:
  void OnEnter(const Param&) override;
  void OnExit() override { _controlData.clear(); }

  JsonArray _controlData;
};

}  // namespace domovane
