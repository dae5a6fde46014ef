// The faces that the app draws with, and how they are found.
#pragma once

namespace domovane {

// The kit's text face: the build's cut of the full face to the characters of the app's own copy, which the
// full face backs for every other character. The kit's Theme names the same.
inline constexpr char kTextFace[] = "Domovane Sans";
inline constexpr char kFullTextFace[] = "Noto Sans CJK SC";
inline constexpr char kIconFace[] = "Material Icons";

// Gives fontconfig a configuration that knows these faces alone, where the system has them, before anything
// draws text. Returns false, and leaves the system's configuration, where it has not.
bool UseOwnFonts();

}  // namespace domovane
