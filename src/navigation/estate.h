// Property-management services.
#pragma once

#include "framework/core/screens.h"

namespace domovane {
namespace screen {

DOMOVANE_SCREEN(CModuleEstateMainView);

}  // namespace screen
}  // namespace domovane
