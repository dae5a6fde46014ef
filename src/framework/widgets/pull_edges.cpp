/*
 * Shows how far a list is pulled by watching this edge's own height, and holds the edge open while
 * the list loads.
 */
#include "framework/widgets/pull_edges.h"

#include <cmath>

namespace domovane {
namespace {

constexpr double kSpreadPerHeight = 32.0 / 60;
constexpr char kPull[] = "pull";

}  // namespace

PullEdge::PullEdge(const Kind& kind) : _kind(kind) {
  On(ui::kSizeChanged, Bind(&PullEdge::OnSizeChanged));
}

void PullEdge::Refreshing() {
  // The page turns first, so that OnSizeChanged() ignores a resize that comes from holding the
  // list.
  SetRefreshStatus(_kind.refreshingPage);
  if (_list) (_list->*_kind.hold)(std::floor(sourceHeight() * _kind.heldPart));
}

void PullEdge::RefreshOver() {
  SetRefreshStatus(kPull);
  if (_list) (_list->*_kind.hold)(0);
}

void PullEdge::OnSizeChanged() {
  if (_c1.page() == _kind.refreshingPage || height() <= _kind.startHeight) return;
  // _lastHeight is not updated on this path, so the dots catch up later: from 60, past the limit
  // and back to 75, they move by 15 * 32 / 60 = 8.
  if (height() > sourceHeight()) return SetRefreshStatus(_kind.pulledFarPage);
  SetRefreshStatus(kPull);
  const double spread = (height() - std::exchange(_lastHeight, height())) * kSpreadPerHeight;
  Child("green").SetX(Child("green").x() - spread);
  Child("yellow").SetX(Child("yellow").x() + spread);
}

}  // namespace domovane
