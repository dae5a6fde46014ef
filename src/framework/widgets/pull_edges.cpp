#include "framework/widgets/pull_edges.h"

#include <cmath>

namespace domovane {
namespace {

constexpr double kSpreadPerHeight = 32.0 / 60;

}  // namespace

PullEdge::PullEdge(const Kind& kind) : _kind(kind) {
  On(ui::kSizeChanged, Bind(&PullEdge::OnSizeChanged));
}

void PullEdge::Refreshing() {
  SetRefreshStatus(_kind.refreshingPage);
  if (_list) (_list->*_kind.hold)(std::floor(sourceHeight() * _kind.heldPart));
}

void PullEdge::RefreshOver() {
  SetRefreshStatus(0);
  if (_list) (_list->*_kind.hold)(0);
}

void PullEdge::OnSizeChanged() {
  if (_c1.index() == _kind.refreshingPage || height() <= _kind.startHeight) return;
  if (height() > sourceHeight()) return SetRefreshStatus(_kind.pulledFarPage);
  SetRefreshStatus(0);
  const double spread = (height() - std::exchange(_lastHeight, height())) * kSpreadPerHeight;
  Child("green").SetX(Child("green").x() - spread);
  Child("yellow").SetX(Child("yellow").x() + spread);
}

}  // namespace domovane
