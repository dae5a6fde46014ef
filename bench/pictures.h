// What a window showed, as the benchmark reads it from the display, and when a page's text first shows in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace domovane::bench {

// The brightness of a window's pixels at a moment, of every `rowStep`th row.
struct Picture {
  double at = 0;  // NowSeconds() when it was read
  int width = 0, height = 0, rowStep = 1;
  std::vector<std::uint8_t> brightness;  // `height` rows of `width`

  std::uint8_t At(int x, int row) const { return brightness[static_cast<std::size_t>(row) * width + x]; }
};

// In the window's pixels.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The first of `pictures` that shows the text of the page that lies in `page`, judged against the last
// picture, which shows the page at rest; nothing when none does, or when the page there shows no text.
std::optional<std::size_t> FirstWithText(const std::vector<Picture>& pictures, const Rect& page);

}  // namespace domovane::bench
