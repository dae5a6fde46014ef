#include "platform/engine/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <private/qfont_p.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/io/files.h"

namespace domovane {
namespace {

// Debian's folders of the faces that the app draws with.
constexpr char kFullTextDir[] = "/usr/share/fonts/opentype/noto";
constexpr char kIconDir[] = "/usr/share/fonts/truetype/material-design-icons-iconfont";
constexpr char kLastDir[] = "/usr/share/fonts/truetype/dejavu";
// What the system draws a character with that the CJK face lacks (Hebrew, Arabic, many symbols).
constexpr char kLastFace[] = "DejaVu Sans";
// The build's own cut of the text face (tools/fonts/subset.py), in the packed assets' folder.
constexpr const char* kOwnTextFiles[] = {"fonts/DomovaneSans-Regular.otf", "fonts/DomovaneSans-Bold.otf"};

// Left to itself, fontconfig reads the system's configuration at the first text, some fifty files of rules,
// and for each size and weight that the app draws it passes the family through all those rules and
// matches it against every face on the system: most of what a font engine costs. The app knows its faces,
// so it tells fontconfig of them alone: the families that it names, though their folders hold more (the
// other languages' and the serif CJK faces, a compressed copy of the icons elsewhere), its own face first
// and the full one after it for whatever character the own one lacks, then the face that the system would
// fall back to. The settings are those that Debian's rules give these faces, so that every glyph is drawn
// exactly as with the system's configuration.
std::string Configuration() {
  return fmt::format(R"(<?xml version="1.0"?>
<fontconfig>
  <dir>{full_dir}</dir>
  <dir>{icon_dir}</dir>
  <dir>{last_dir}</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>{full}</string></patelt></pattern>
      <pattern><patelt name="family"><string>{icons}</string></patelt></pattern>
      <pattern><patelt name="family"><string>{last}</string></patelt></pattern>
    </acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
  <alias binding="same">
    <family>{text}</family>
    <accept><family>{full}</family><family>{last}</family></accept>
  </alias>
  <match target="pattern">
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
)",
                     fmt::arg("full_dir", kFullTextDir), fmt::arg("icon_dir", kIconDir),
                     fmt::arg("last_dir", kLastDir), fmt::arg("full", kFullTextFace),
                     fmt::arg("icons", kIconFace), fmt::arg("last", kLastFace), fmt::arg("text", kTextFace));
}

}  // namespace

bool UseOwnFonts() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(kFullTextDir, error) || !fs::is_directory(kIconDir, error)) return false;
  FcConfig* config = FcConfigCreate();
  const std::string xml = Configuration();
  const bool made =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) &&
      FcConfigBuildFonts(config);
  // Without the own cut (a build that has not made it), the alias leads to the full face alone; with half of
  // it, Qt would make bold text from the regular cut. The cut is small, so fontconfig reads it at each start
  // sooner than keep a cache of it.
  const std::string own = io::PackedAssetsFolder() + "/";
  if (made &&
      std::ranges::all_of(kOwnTextFiles, [&](const char* file) { return fs::exists(own + file, error); })) {
    for (const char* file : kOwnTextFiles)
      FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>((own + file).c_str()));
  }
  const bool used = made && FcConfigSetCurrent(config);
  FcConfigDestroy(config);
  return used;
}

void ForgetFontEngines() {
  QFontCache::instance()->clear();
}

}  // namespace domovane
