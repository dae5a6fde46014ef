#include "bench/pictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace domovane::bench {

// The points of ink in the page at rest, those that stand out from its ground, must be there as they are at
// rest, nine of ten of them. A page that slides in with its screen from the right shows them moved
// sideways, and counts once a quarter of them is on the screen: what a person sees of it then is the page.
std::optional<std::size_t> FirstWithText(const std::vector<Picture>& pictures, const Rect& page) {
  // Brightness that stands out from the ground, and the difference that still counts as the same.
  constexpr int kInk = 64, kAlike = 40;
  constexpr std::size_t kFewestPoints = 50, kMostPoints = 4000;
  if (pictures.empty()) return std::nullopt;
  const Picture& last = pictures.back();
  const int step = std::max(last.rowStep, 1);
  const int left = std::clamp(page.x, 0, last.width), right = std::clamp(page.x + page.width, 0, last.width);
  const int top = std::clamp((page.y + step - 1) / step, 0, last.height),
            bottom = std::clamp((page.y + page.height) / step, 0, last.height);
  std::array<int, 256> counts{};
  for (int row = top; row < bottom; ++row) {
    for (int x = left; x < right; ++x) ++counts[last.At(x, row)];
  }
  const int ground = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
  struct Point {
    int x, row;
    std::uint8_t value;
  };
  std::vector<Point> ink;
  for (int row = top; row < bottom; ++row) {
    for (int x = left; x < right; ++x) {
      if (std::abs(last.At(x, row) - ground) > kInk) ink.push_back({x, row, last.At(x, row)});
    }
  }
  if (ink.size() < kFewestPoints) return std::nullopt;
  if (ink.size() > kMostPoints) {
    std::vector<Point> spread;
    for (std::size_t i = 0; i < kMostPoints; ++i) spread.push_back(ink[i * ink.size() / kMostPoints]);
    ink = std::move(spread);
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const Picture& picture = pictures[index];
    if (picture.width != last.width || picture.height != last.height) continue;
    for (int shift = 0; shift < last.width - left; ++shift) {
      std::size_t shown = 0, alike = 0;
      for (const Point& point : ink) {
        if (point.x + shift >= last.width) continue;
        ++shown;
        if (std::abs(picture.At(point.x + shift, point.row) - point.value) <= kAlike) ++alike;
        // More than a tenth of all the points missed: this shift cannot hold.
        if ((shown - alike) * 10 > ink.size()) break;
      }
      if (shown * 4 >= ink.size() && alike * 10 >= shown * 9) return index;
    }
  }
  return std::nullopt;
}

}  // namespace domovane::bench
