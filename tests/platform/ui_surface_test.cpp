// A Surface, drawn from a picture shared by every ground of its radius and colour, looks exactly as the
// rounded rectangle that it stands for: at rest, under a finger, with a line round it, off whole pixels. A
// Disc looks as the disc's picture did, and a lamp's glow of Grounds as one of Rectangles, at every
// step of their fades.

#include "tests/platform/ui_fixture.h"

namespace domovane::ui {
namespace {

struct Ground {
  const char* what;
  double across = 200, down = 100, radius = 28, shift = 0, shiftY = -1, zoom = 1;
  const char* fill = "#ffffff";
  int line = 0;
  const char* lineColor = "#e1e5eb";
  bool pressed = false;
  bool wash = false;  // The fill as the kit's pale ground of its colour.
};

const Ground kGrounds[] = {
    {.what = "a card"},
    {.what = "a key under a finger", .across = 212, .down = 236, .pressed = true},
    {.what = "a pale ground", .across = 88, .down = 88, .radius = 20, .fill = "#211668dc"},
    {.what = "a pale wash", .across = 360, .down = 96, .radius = 48, .fill = "#1668dc", .wash = true},
    {.what = "a pale wash under a finger",
     .across = 300,
     .down = 112,
     .fill = "#d9480f",
     .pressed = true,
     .wash = true},
    {.what = "a pill", .across = 360, .down = 96, .radius = 48, .fill = "#1668dc"},
    {.what = "a pill of an odd height", .across = 120, .down = 61, .radius = 30.5, .fill = "#1f8a4c"},
    {.what = "a radius larger than the sides allow", .across = 80, .down = 40},
    {.what = "a square corner", .radius = 0, .fill = "#7b8591"},
    {.what = "off whole pixels", .across = 200.5, .down = 100.25, .shift = 0.5},
    {.what = "half a pixel off", .shift = 0.5},
    {.what = "of a height off whole pixels", .down = 100.25},
    {.what = "a pill off whole pixels", .across = 250.75, .down = 61.5, .radius = 30.75, .fill = "#1668dc"},
    {.what = "a third of a pixel off", .across = 223.333, .down = 72, .radius = 36, .shift = 0.333},
    {.what = "two thirds of a pixel off", .across = 223.333, .down = 72, .radius = 36, .shift = 0.667},
    {.what = "a grip off whole pixels",
     .across = 56,
     .down = 56,
     .radius = 28,
     .shift = 0.6,
     .line = 6,
     .lineColor = "#b96a00"},
    {.what = "a quarter of a pixel off", .across = 150, .down = 90, .shift = 0.25, .fill = "#d03028"},
    {.what = "a line round it", .across = 160, .down = 120, .radius = 20, .line = 2},
    {.what = "a thick line on a round grip",
     .across = 56,
     .down = 56,
     .radius = 28,
     .line = 6,
     .lineColor = "#b96a00",
     .pressed = true},
    {.what = "a lamp's glow", .across = 390.4, .down = 390.4, .radius = 195.2, .fill = "#14b96a00"},
    {.what = "a faint glow off whole pixels",
     .across = 331.7,
     .down = 331.7,
     .radius = 165.85,
     .shift = 0.3,
     .fill = "#02b96a00"},
    {.what = "a line on a pale wash",
     .across = 300,
     .down = 200,
     .radius = 20,
     .fill = "#d9480f",
     .line = 4,
     .lineColor = "#d9480f",
     .wash = true},
};

class Surfaces : public Ui, public testing::WithParamInterface<Ground> {
 protected:
  static Component& Specimen(const Ground& ground) {
    Component& specimen = Show("地面");
    specimen.Set("across", ground.across);
    specimen.Set("down", ground.down);
    specimen.Set("radius", ground.radius);
    specimen.Set("shift", ground.shift);
    specimen.Set("zoom", ground.zoom);
    specimen.Set("fill", ground.fill);
    specimen.Set("line", ground.line);
    specimen.Set("lineColor", ground.lineColor);
    specimen.Set("pressed", ground.pressed);
    specimen.Set("wash", ground.wash);
    return specimen;
  }
};

TEST_P(Surfaces, LookAsTheRoundedRectangleDoes) {
  Component& specimen = Specimen(GetParam());
  const std::string drawn = Picture();
  specimen.Set("surface", true);
  EXPECT_EQ(inspect::ShareApart(drawn, Picture(), 0), 0);
}

// A window that draws its frames, as the app's does.
class DrawnSurfaces : public Surfaces {
 protected:
  static void SetUpTestSuite() { DrawFrames(); }
};

// A frame draws only what changed: where a part of a ground is drawn again over what lies beneath it, it
// comes out as a Rectangle's does, and a pale one no darker than the rest of it.
TEST_P(DrawnSurfaces, DrawAPartAgainAsTheRoundedRectangleDoes) {
  Component& specimen = Specimen(GetParam());
  const auto redrawn = [&](bool surface) {
    specimen.Set("surface", surface);
    Picture();
    specimen.Set("patch", "#80d03028");
    std::string picture = Picture();
    specimen.Set("patch", "transparent");
    return picture;
  };
  const std::string drawn = redrawn(false);
  EXPECT_EQ(inspect::ShareApart(drawn, redrawn(true), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Grounds, Surfaces, testing::ValuesIn(kGrounds), NameOfRow<Ground>);
INSTANTIATE_TEST_SUITE_P(Grounds, DrawnSurfaces, testing::ValuesIn(kGrounds), NameOfRow<Ground>);

// A fade: a disc from one colour to another, or a lamp's glow from one brightness to another.
struct Round {
  const char* what;
  double size = 88, shift = 0;
  const char* from = "#211668dc";
  const char* to = "#1668dc";
  bool glow = false;
  double litFrom = 0, litTo = 1;
};

const Round kRounds[] = {
    {.what = "a key turning on"},
    {.what = "a key turning off off whole pixels", .shift = 0.333, .from = "#1668dc", .to = "#217b8591"},
    {.what = "a lamp's bulb lighting", .size = 320, .from = "#217b8591", .to = "#c47a1a"},
    {.what = "a disc of a size off whole pixels",
     .size = 71.5,
     .shift = 0.5,
     .from = "#d9480f",
     .to = "#1f8a4c"},
    {.what = "a small disc", .size = 36, .from = "#ffffff", .to = "#161b22"},
    {.what = "a lamp lighting", .size = 320, .from = "#b96a00", .glow = true},
    {.what = "a dimmed lamp off whole pixels",
     .size = 218.67,
     .shift = 0.4,
     .from = "#b96a00",
     .glow = true,
     .litTo = 0.64},
    {.what = "a lamp brightening past its widest",
     .size = 300,
     .from = "#1479c9",
     .glow = true,
     .litFrom = 0.5,
     .litTo = 1.5},
    {.what = "a lamp going out", .size = 320, .from = "#b96a00", .glow = true, .litFrom = 1, .litTo = 0},
};

class Rounds : public Ui, public testing::WithParamInterface<Round> {
 protected:
  // Each frame of the fade, drawn by the kit's Disc and the Grounds, or as the picture and the Rectangles.
  static std::vector<std::string> Frames(bool ground) {
    constexpr int kFrames = 12;
    const Round& round = GetParam();
    Component& specimen = Show("圆");
    // Drawn first with the kit's grounds hidden, as an inner page's are when its screen arrives.
    Picture();
    specimen.Set("ground", ground);
    specimen.Set("glow", round.glow);
    specimen.Set("size", round.size);
    specimen.Set("shift", round.shift);
    specimen.Set("fill", round.from);
    specimen.Set("lit", round.litFrom);
    Picture();
    if (round.glow) {
      specimen.Set("lit", round.litTo);
    } else {
      specimen.Set("fill", round.to);
    }
    std::vector<std::string> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
      application->Step();
      frames.push_back(Screenshot());
    }
    // Gone before the next, and drawn without, so that the window lets the picture's texture go.
    specimen.Dispose();
    Picture();
    return frames;
  }

  // Every frame of the fade the same, painted from the cover and drawn by the old picture and Rectangles.
  void ExpectTheSameFade() {
    const std::vector<std::string> drawn = Frames(false);
    const std::vector<std::string> painted = Frames(true);
    ASSERT_EQ(drawn.size(), painted.size());
    for (std::size_t frame = 0; frame < drawn.size(); ++frame)
      EXPECT_EQ(inspect::ShareApart(drawn[frame], painted[frame], 0), 0) << "frame " << frame;
  }
};

TEST_P(Rounds, FadeAsThePictureAndTheRectanglesDo) {
  ExpectTheSameFade();
}

class DrawnRounds : public Rounds {
 protected:
  static void SetUpTestSuite() { DrawFrames(); }
};

// Drawn into a window frame by frame, each frame repaints only what changed.
TEST_P(DrawnRounds, FadeAsThePictureAndTheRectanglesDo) {
  ExpectTheSameFade();
}

INSTANTIATE_TEST_SUITE_P(Fades, Rounds, testing::ValuesIn(kRounds), NameOfRow<Round>);
INSTANTIATE_TEST_SUITE_P(Fades, DrawnRounds, testing::ValuesIn(kRounds), NameOfRow<Round>);

}  // namespace
}  // namespace domovane::ui
