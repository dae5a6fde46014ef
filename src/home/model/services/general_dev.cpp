/*
 * Copies the filter handed over on entry into the module's public fields and blanks them on exit.
 * Both ways walk one table of member pointers, so a list added there is both filled and cleared.
 */
#include "home/model/services/general_dev.h"

#include "base/log.h"
#include "navigation/adding.h"

namespace domovane {
namespace {

constexpr std::pair<DeviceFilter::Names DeviceFilter::*, std::vector<std::string> CDataGeneralDev::*>
    kLists[] = {
        {&DeviceFilter::e_type_list, &CDataGeneralDev::e_type_list},
        {&DeviceFilter::e_model_list, &CDataGeneralDev::e_model_list},
        {&DeviceFilter::layer_list, &CDataGeneralDev::layer_list},
        {&DeviceFilter::layer_list_verse, &CDataGeneralDev::layer_list_verse},
        {&DeviceFilter::e_type_list_verse, &CDataGeneralDev::e_type_list_verse},
        {&DeviceFilter::id_list_verse, &CDataGeneralDev::id_list_verse},
};

}  // namespace

void CDataGeneralDev::OnEnter(const Param& param) {
  // The pointer form of any_cast yields null for a parameter of another type instead of throwing,
  // and the fields then stay as they are.
  const auto* filter = std::any_cast<DeviceFilter>(&param);
  if (!filter) return;

  for (const auto& [given, held] : kLists) {
    // A list that the filter does not give keeps its present content.
    if (filter->*given) this->*held = *(filter->*given);
  }
  if (filter->first_room) {
    firstRoomId = *filter->first_room;
    CLog::Debug("firstRoomId:" + firstRoomId);
  }
  panel_extends = filter->panel_extends;
}

void CDataGeneralDev::OnExit() {
  for (const auto& [given, held] : kLists) (this->*held).clear();
  firstRoomId.clear();
  panel_extends = 0;
}

}  // namespace domovane
