// What a signed-in session consists of: the per-user modules, and the screen that it opens on.
#pragma once

namespace domovane {

void InstallSession();

}  // namespace domovane
