// What a screen reader sees of the kit's controls: their role and name come from the QML; pressing one
// through it does what a tap does.
#pragma once

namespace domovane::ui {

// Once per process; later calls do nothing.
void InstallAccessibility();

}  // namespace domovane::ui
