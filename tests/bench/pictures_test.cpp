#include "bench/pictures.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace domovane::bench {
namespace {

constexpr int kWidth = 200, kHeight = 120;
constexpr std::uint8_t kGround = 240, kInk = 30;
// Where the page lies in the window, below a title bar.
constexpr Rect kPage{0, 20, kWidth, 100};

// Lines of text: short dark strokes on the ground, as glyphs are.
bool IsText(int x, int y) {
  return y >= 30 && (y - 30) % 20 < 8 && x >= 10 && x < 170 && x % 6 < 3;
}

Picture Draw(const std::function<std::uint8_t(int, int)>& pixel, int rowStep = 1) {
  Picture picture{0, kWidth, (kHeight + rowStep - 1) / rowStep, rowStep, {}};
  for (int row = 0; row < picture.height; ++row) {
    for (int x = 0; x < kWidth; ++x) picture.brightness.push_back(pixel(x, row * rowStep));
  }
  return picture;
}

Picture Blank() {
  return Draw([](int, int) { return kGround; });
}

// The page moved `shift` pixels to the right, as it slides in with its screen; what lies right of the window
// is not shown, and left of the page the screen below it shows its ground.
Picture Page(int shift = 0, int rowStep = 1) {
  return Draw([shift](int x, int y) { return x >= shift && IsText(x - shift, y) ? kInk : kGround; }, rowStep);
}

// The app's own spinner, in the middle of where the page comes.
Picture Spinner() {
  return Draw(
      [](int x, int y) { return (x - 100) * (x - 100) + (y - 70) * (y - 70) < 200 ? kInk : kGround; });
}

// The page's upper half drawn, its lower half not yet.
Picture HalfPage() {
  return Draw([](int x, int y) { return y < 70 && IsText(x, y) ? kInk : kGround; });
}

struct Case {
  std::string name;
  std::vector<Picture> pictures;
  std::optional<std::size_t> first;
};

TEST(FirstWithText, IsThePictureThatShowsThePagesText) {
  const std::vector<Case> cases = {
      {"at rest at once", {Blank(), Spinner(), Page(), Page()}, 2},
      {"not the app's own ink, nor half of the page", {Spinner(), HalfPage(), Page()}, 2},
      {"sliding in, two thirds of it shown", {Spinner(), Page(60), Page(20), Page()}, 1},
      {"sliding in, too little of it shown", {Spinner(), Page(190), Page()}, 2},
      {"only the last", {Blank(), Blank(), Page()}, 2},
      {"a page with no text", {Blank(), Spinner(), Blank()}, std::nullopt},
      {"no picture", {}, std::nullopt},
  };
  for (const Case& each : cases) EXPECT_EQ(FirstWithText(each.pictures, kPage), each.first) << each.name;
}

TEST(FirstWithText, ReadsThePageWhereItLiesInPicturesOfEveryOtherRow) {
  const std::vector<Picture> pictures = {Draw([](int, int) { return kGround; }, 2), Page(0, 2), Page(0, 2)};
  EXPECT_EQ(FirstWithText(pictures, kPage), 1u);
  // Only the title bar above the page, which shows nothing of it.
  EXPECT_EQ(FirstWithText(pictures, {0, 0, kWidth, 20}), std::nullopt);
}

}  // namespace
}  // namespace domovane::bench
