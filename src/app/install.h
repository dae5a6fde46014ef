// Where the features are joined into one app.
#pragma once

namespace domovane {

// Binds every screen id and sets the hooks through which lower layers reach higher ones.
void InstallFeatures();

}  // namespace domovane
