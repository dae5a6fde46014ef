#include "framework/widgets/wheel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/containers.h"

namespace domovane {
namespace {

// The text of a row.
constexpr char kRowText[] = "n0";

// Blank rows at each end let the first and last entries reach the middle.
constexpr int kPadding = 2;
constexpr double kMiddleGrowth = 0.15;

}  // namespace

Wheel::Wheel() {
  SetVirtual();
  SetRenderer(Bind(&Wheel::DrawRow));
  OnItemClick(Bind([this](int row) { Choose(row - kPadding, true); }));
  On(ui::kScroll, Bind(&Wheel::Turn));
  On(ui::kSizeChanged, Bind(&Wheel::Turn));
}

void Wheel::SetEntries(std::vector<std::string> labels) {
  _labels = std::move(labels);
  SetCount(static_cast<int>(_labels.size()) + 2 * kPadding);
  Turn();
}

void Wheel::SetRange(int first, int last, std::string_view format) {
  std::vector<std::string> labels;
  for (int number = first; number <= last; ++number)
    labels.push_back(fmt::format(fmt::runtime(format), number));
  _first = first;
  SetEntries(std::move(labels));
}

void Wheel::Choose(int index, bool animated) {
  if (_labels.empty()) return;
  ScrollToRow(std::clamp<int>(index, 0, _labels.size() - 1), animated);
  Turn();
}

void Wheel::DrawRow(ui::Component& row, int index) {
  row.SetText(kRowText, At(_labels, index - kPadding));
}

void Wheel::Turn() {
  const double middle = position() + viewSize() / 2;
  int choice = _labels.empty() ? -1 : 0;
  // The row nearest the middle, even when none covers it, as while the list bounces back past an end.
  double nearest = std::numeric_limits<double>::infinity();
  for (ui::Component* row : rows()) {
    if (_labels.empty() || row->height() <= 0) break;
    const double rowsAway = std::abs(middle - row->y() - row->height() / 2) / row->height();
    if (rowsAway <= nearest) {
      nearest = rowsAway;
      choice = std::clamp<int>(IndexOf(*row) - kPadding, 0, _labels.size() - 1);
    }
    row->SetColor(kRowText, rowsAway < 1 ? "ink" : "inkFaint");
    row->SetScale(1 + kMiddleGrowth * std::max(1 - rowsAway, 0.0));
  }
  if (std::exchange(_choice, choice) != choice) DispatchEvent(ui::kChanged);
}

}  // namespace domovane
