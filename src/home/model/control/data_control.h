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

  // The mode in which panels work and their data modules send. A screen hands it to a panel in the
  // panel's PanelParam; only these set it: the automation editor while it is open, and a panel on entry.
  PanelMode enterType() const { return _enterType; }
  void SetEnterType(PanelMode mode) { _enterType = mode; }

  std::vector<std::string> rooms;
  std::string deleteIds;
  std::string choseRoomhomeGridId;

 private:
  void OnEnter(const Param&) override;
  void OnExit() override { _controlData.clear(); }

  PanelMode _enterType = PanelMode::Control;
  JsonArray _controlData;
};

}  // namespace domovane
