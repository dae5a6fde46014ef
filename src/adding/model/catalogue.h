// What the tables offer for adding.
#pragma once

#include <string_view>
#include <vector>

#include "framework/assets/table_rows.h"
#include "navigation/adding.h"

namespace domovane::catalogue {

// The kinds that the add page lists.
std::vector<ShowDeviceConfig> Kinds();
std::vector<SmartDeviceConfig> ModelsOf(std::string_view kind);
// The kinds, and then the models, whose names contain `text`; for the name of a group, its kinds.
std::vector<MainDeviceConfig> Search(std::string_view text);

}  // namespace domovane::catalogue
