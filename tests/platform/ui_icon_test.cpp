// An Icon, drawn from the glyph's picture that every icon of its name, size and place within a pixel shares,
// looks exactly as the Text of the icon font that it stands for: small and large, off whole pixels, on a page
// drawn smaller, faded, and aligned within a wider square.

#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

struct Row {
  const char* what;
  int size = 48;
  double shift = 0, shiftY = -1, zoom = 1, fade = 1, widen = 0;
  const char* tint = "#1668dc";
  int align = 4;  // Text.AlignHCenter
};

const Row kRows[] = {
    {.what = "a row's glyph", .size = 36},
    {.what = "a key's glyph", .size = 48},
    {.what = "the largest drawn from a picture", .size = 64},
    {.what = "the smallest drawn from its outline", .size = 65},
    {.what = "a large glyph", .size = 144},
    {.what = "a tiny glyph", .size = 1},
    {.what = "half a pixel off", .size = 40, .shift = 0.5},
    {.what = "a quarter of a pixel off across and down", .size = 44, .shift = 0.25, .shiftY = 0.75},
    {.what = "a large glyph off whole pixels", .size = 120, .shift = 0.333},
    {.what = "faded", .size = 40, .fade = 0.4, .tint = "#d03028"},
    {.what = "on the left of a wider square", .size = 32, .widen = 12, .align = 1},
    {.what = "in the middle of a wider square", .size = 33, .widen = 11},
};

class Icons : public Ui, public testing::WithParamInterface<Row> {};

TEST_P(Icons, LookAsTheTextOfTheIconFontDoes) {
  const Row& row = GetParam();
  Component& specimen = Show("图标");
  specimen.Set("size", row.size);
  specimen.Set("shift", row.shift);
  if (row.shiftY >= 0) specimen.Set("shiftY", row.shiftY);
  specimen.Set("zoom", row.zoom);
  specimen.Set("fade", row.fade);
  specimen.Set("widen", row.widen);
  specimen.Set("tint", row.tint);
  specimen.Set("align", row.align);
  const std::string drawn = Picture();
  specimen.Set("kit", true);
  EXPECT_EQ(inspect::ShareApart(drawn, Picture(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, Icons, testing::ValuesIn(kRows), NameOfRow<Row>);

}  // namespace
}  // namespace domovane::ui
