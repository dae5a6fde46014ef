// Text draws from the app's own cut of its face where the cut has the character, from the full face in the
// same weight where only that has it, and from the face that the system falls back to where neither has it:
// the order in which Qt's fallbacks find a character, asked of fontconfig as Qt asks. Text looks the same in
// the engines made after the font cache has let its engines go, laid out again or made anew.
#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "platform/engine/fonts.h"
#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

class Fonts : public Ui {};

// The first file of the text face's fallbacks that has `character`, in the weight.
std::string FileFor(char32_t character, int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kTextFace));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  std::string file;
  for (int i = 0; sorted && i < sorted->nfont && file.empty(); ++i) {
    FcCharSet* characters = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, character) &&
        FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
      file = std::filesystem::path(reinterpret_cast<const char*>(path)).filename();
    }
  }
  if (sorted) FcFontSetDestroy(sorted);
  return file;
}

TEST_F(Fonts, ACharacterComesFromTheCutThenTheFullFaceThenTheSystemsFallback) {
  if (!std::filesystem::exists(io::PackedAssetsFolder() + "/fonts/DomovaneSans-Regular.otf"))
    GTEST_SKIP() << "this system has no CJK face to cut";
  struct Case {
    char32_t character;
    int weight;
    const char* file;
  };
  // 欢 and A are in the app's copy; 龘 and ✓ are in the full face alone; Hebrew in neither.
  for (const Case& row :
       {Case{U'欢', FC_WEIGHT_REGULAR, "DomovaneSans-Regular.otf"},
        Case{U'欢', FC_WEIGHT_BOLD, "DomovaneSans-Bold.otf"},
        Case{U'A', FC_WEIGHT_REGULAR, "DomovaneSans-Regular.otf"},
        Case{U'龘', FC_WEIGHT_REGULAR, "NotoSansCJK-Regular.ttc"},
        Case{U'龘', FC_WEIGHT_BOLD, "NotoSansCJK-Bold.ttc"},
        Case{U'✓', FC_WEIGHT_REGULAR, "NotoSansCJK-Regular.ttc"},
        Case{U'א', FC_WEIGHT_REGULAR, "DejaVuSans.ttf"}, Case{U'א', FC_WEIGHT_BOLD, "DejaVuSans-Bold.ttf"}}) {
    EXPECT_EQ(FileFor(row.character, row.weight), row.file) << "U+" << std::hex << int(row.character);
  }
}

TEST_F(Fonts, TextDrawsTheSameAfterTheEnginesAreForgotten) {
  Component& kept = Show("文字");
  const std::string drawn = Picture();
  ForgetFontEngines();
  // A text that stays lays itself out again in engines of its own, as one of the next screen's does.
  kept.Set("words", "另一行");
  kept.Set("words", "客厅的灯 Living 21:45 ℃");
  EXPECT_EQ(inspect::ShareApart(drawn, Picture(), 0), 0);
  kept.Dispose();
  ForgetFontEngines();
  Show("文字");
  EXPECT_EQ(inspect::ShareApart(drawn, Picture(), 0), 0);
}

}  // namespace
}  // namespace domovane::ui
