// Where the features are joined into one app.
#pragma once

namespace domovane {

// Which features a start installs. Half is the benchmark's: it leaves out every other feature but those that
// the start and the login need, so that a start with all of them can be set against one with half.
enum class Features { All, Half };

// Binds the screen ids and sets the hooks through which lower layers reach higher ones.
void InstallFeatures(Features which = Features::All);

}  // namespace domovane
