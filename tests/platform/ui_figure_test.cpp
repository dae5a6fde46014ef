// A Figure too wide for its room takes the size that fits without laying its text out at size after size, and
// comes out exactly as a Text that Qt fits to the same room: whole sizes, the smallest where none fits, the
// full size where the room is nil.

#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

struct Fit {
  const char* what;
  const char* value;
  double room;
};

const Fit kFits[] = {
    {.what = "a value that fits", .value = "26", .room = 400},
    {.what = "a value just wider than its room", .value = "26", .room = 150},
    {.what = "a long number", .value = "1888", .room = 200},
    {.what = "a decimal", .value = "26.5", .room = 151},
    {.what = "a negative value", .value = "-12", .room = 100},
    {.what = "a width that scales short of the size that fits", .value = "1888", .room = 273},
    {.what = "a value that fits at no size", .value = "12345678", .room = 40},
    {.what = "no room", .value = "26", .room = 0},
};

class Figures : public Ui, public testing::WithParamInterface<Fit> {};

TEST_P(Figures, SetATooWideValueAsQtFitsIt) {
  Component& specimen = Show("数字");
  specimen.Set("value", GetParam().value);
  specimen.Set("room", GetParam().room);
  const std::string fitted = Picture();
  specimen.Set("qt", true);
  EXPECT_EQ(inspect::ShareApart(fitted, Picture(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Figures, testing::ValuesIn(kFits), NameOfRow<Fit>);

}  // namespace
}  // namespace domovane::ui
