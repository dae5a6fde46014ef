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

// Lets the font cache go of its engines, each of which goes with the glyphs that it has drawn once no text
// holds it any more. Drawn in software, an engine keeps a picture of every glyph at every place within a
// pixel where it has drawn it, and the cache keeps every engine that it has made, for as long as the app
// runs: for a moment when nearly every text is gone (a logout), so that the next account's screens do not
// find all that the last one drew. Text laid out after it makes its engines again, and draws the same pixels.
void ForgetFontEngines();

}  // namespace domovane
