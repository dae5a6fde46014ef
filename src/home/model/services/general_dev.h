// The filter of the general device picker, from entering the picker to leaving it.
#pragma once

#include <string>
#include <vector>

#include "framework/store/data_module.h"

namespace domovane {

// Entered with a DeviceFilter. An empty list filters nothing.
class CDataGeneralDev : public CUserDataModule<CDataGeneralDev> {
 public:
  CDataGeneralDev() : CUserDataModule("CDataDev") {}

  // The kinds, models and floors to offer.
  std::vector<std::string> e_type_list;
  std::vector<std::string> e_model_list;
  std::vector<std::string> layer_list;
  // The floors, kinds and devices to leave out.
  std::vector<std::string> layer_list_verse;
  std::vector<std::string> e_type_list_verse;
  std::vector<std::string> id_list_verse;

  int panel_extends = 0;
  std::string firstRoomId;

 private:
  void OnEnter(const Param& param) override;
  void OnExit() override;
};

}  // namespace domovane
