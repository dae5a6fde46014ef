// What every trial of infrared code sets shares, in a panel or on the code test page. All of it concerns the
// appliance that CDataDev is adding.
#pragma once

#include <string_view>
#include <vector>

#include "base/events.h"
#include "home/model/records/code_library.h"

namespace domovane {

bool AddingSetTopBox();
// Asks for the code sets of its brand or operator: KDataDeviceModels, which CodeSetsIn() reads.
void RequestCodeSets();
std::vector<DModelKKRemoteList> CodeSetsIn(const EventContext& event);
// The `typeName` that a set-top box of this operator is added with.
std::string_view ProviderTypeName(const DModelProvider& provider);

}  // namespace domovane
