/*
 * Moves content along one axis by a single number, _offset: below 0 the content is pulled past its
 * start, above Limit() past its end. Drags, glides and direct scrolls all pass through MoveTo(),
 * which updates the item and the edges and then emits kScroll. A drag runs BeginDrag(), Drag() and
 * EndDrag(), which hands over to Glide(); Settle() checks the limits again and emits kScrollEnd.
 */
#include "platform/ui/scroll_pane.h"

#include <cmath>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

constexpr double kGlideSeconds = 0.3;
// A fling carries the content as far as the finger would go in this time.
constexpr double kFlingReach = 0.35;
constexpr double kSlowestFling = 100;
// Beyond an edge, the content follows this part of the finger's move.
constexpr double kResistance = 0.5;
// How far a pane with no header or footer must be pulled for a release to count.
constexpr double kPullDistance = 60;
// A glide this close to its end looks at rest, so a touch is a tap.
constexpr double kNearlyThere = 8;
constexpr double kUnseen = 0.01;

}  // namespace

ScrollPane::ScrollPane(std::string_view type) : Component(type) {
  if (!liveItem()) return;
  _offset = ReadNumber(item(), "position");
  _header = MakeEdge("header");
  _footer = MakeEdge("footer");
  PlaceEdges();
  for (const char* signal : {"extentChanged()", "widthChanged()", "heightChanged()"}) {
    Watch(item(), signal, &node()->connections, Bind(&ScrollPane::OnResized));
  }
}

std::shared_ptr<Component> ScrollPane::MakeEdge(std::string_view property) {
  const std::string name = ReadText(item(), property);
  if (name.empty()) return nullptr;
  const auto edge = CreateFromUrl(Scene::Get().ResolveUrl(item(), name));
  // The edge is sized to the distance pulled, so its content must be cut off at that size.
  edge->Set("clip", true);
  Scene::Get().Attach(*edge, item());
  return edge;
}

bool ScrollPane::horizontal() const {
  return ReadFlag(item(), "horizontal");
}

double ScrollPane::viewSize() const {
  return ReadNumber(item(), horizontal() ? "width" : "height");
}

double ScrollPane::contentSize() {
  UpdateContent();
  return ReadNumber(item(), "extent");
}

double ScrollPane::maxPosition() {
  UpdateContent();
  return Limit();
}

// Uses the extent as last laid out, unlike maxPosition(), which lays the content out first.
double ScrollPane::position() {
  return std::clamp(_offset, 0.0, Limit());
}

int ScrollPane::page() {
  return viewSize() > 0 ? static_cast<int>(std::lround(position() / viewSize())) : 0;
}

void ScrollPane::ScrollTo(double position, bool animated) {
  if (!liveItem() || std::isnan(position) || (animated && _dragging)) return;
  const double limit = maxPosition();
  // A scroll to the start stops short of hiding a locked header: with a lock of 60 the target is
  // -60.
  const double target = position <= 0 ? -_headerLock : std::min(position, limit);
  _glide.Kill();
  if (animated && std::abs(target - _offset) > kUnseen) return Glide(target, kGlideSeconds);
  // Within the limits the drag's origin equals the offset, so a drag under way goes on from here.
  _origin = target;
  MoveTo(target);
}

// Rows at the end get their true size only once they are shown, so the end is found by going there.
void ScrollPane::ScrollToEnd(bool animated) {
  constexpr int kMostTries = 8;
  const double before = _offset;
  for (int tries = 0; tries < kMostTries && _offset != maxPosition(); ++tries) ScrollTo(maxPosition());
  if (!animated || _dragging) return;
  // The glide covers one view at most: from 0, with the end at 5000 and a view of 600, it jumps to
  // 4400 and glides from there.
  ScrollTo(std::max(before, _offset - viewSize()));
  ScrollTo(maxPosition(), true);
}

void ScrollPane::LockHeader(double size) {
  const bool atStart = _offset <= 0;
  // The new lock is stored even when nothing glides, and before Glide(), because Settle() clamps
  // by it.
  if (std::exchange(_headerLock, size) != size && atStart && !_dragging) Glide(-size, kGlideSeconds);
}

void ScrollPane::LockFooter(double size) {
  const bool atEnd = _offset >= maxPosition() && _offset >= 0;
  if (std::exchange(_footerLock, size) != size && atEnd && !_dragging) Glide(Limit() + size, kGlideSeconds);
}

void ScrollPane::UpdateContent() {
  LayOut(item());
}

double ScrollPane::RestingPlace(double position) {
  const double view = viewSize();
  if (!ReadFlag(item(), "paged") || view <= 0) return position;
  // A fling turns one page at most. With a view of 300 and an offset of 300, a reach of 1000 is
  // cut to 450, which rounds to page 2, at 600.
  return std::round(std::clamp(position, _offset - view / 2, _offset + view / 2) / view) * view;
}

void ScrollPane::Shift(double distance) {
  // The origin moves too, or the next step of a drag or glide would undo the shift.
  _origin += distance;
  _offset += distance;
  Write(liveItem(), "position", _offset);
}

bool ScrollPane::TakesDrag() {
  const bool pulls =
      _header || _footer || HasEventListener(kPullDownRelease) || HasEventListener(kPullUpRelease);
  return ReadFlag(liveItem(), "scrollable") && (pulls || maxPosition() > 0);
}

bool ScrollPane::Halt() {
  if (!_glide.running() || std::abs(_origin + _glideDistance - _offset) < kNearlyThere || !TakesDrag()) {
    return false;
  }
  _glide.Kill();
  return true;
}

void ScrollPane::BeginDrag() {
  _glide.Kill();
  _dragging = true;
  // Undoes the resistance, so that a touch on pulled content causes no jump: an offset of -30
  // gives an origin of -60, which Drag() maps back to -30.
  _origin = Clamped(_offset) + (_offset - Clamped(_offset)) / kResistance;
}

void ScrollPane::Drag(double distance) {
  _origin += distance;
  MoveTo(std::lerp(Clamped(_origin), _origin, kResistance));
}

void ScrollPane::EndDrag(double velocity) {
  // Cleared before the release events, so that a listener calling LockHeader() or LockFooter() can
  // start a glide.
  _dragging = false;
  const auto length = [&](const Component& edge) {
    return horizontal() ? edge.sourceWidth() : edge.sourceHeight();
  };
  if (_headerLock == 0 && -_offset > (_header ? length(*_header) : kPullDistance)) {
    Scene::Get().Emit(liveItem(), kPullDownRelease);
  } else if (_footerLock == 0 && _offset - Limit() > (_footer ? length(*_footer) / 2 : kPullDistance)) {
    Scene::Get().Emit(liveItem(), kPullUpRelease);
  }
  // A listener may have destroyed the item.
  if (!liveItem()) return;

  if (std::abs(velocity) < kSlowestFling || _offset != Clamped(_offset)) velocity = 0;
  const double reach = _offset + velocity * kFlingReach;
  // A reach past either end skips the rounding, so the last part of a page can be reached: with a
  // limit of 700 and pages of 300, a reach of 800 rests at 700, not 600.
  const double target = Clamped(reach <= 0 || reach >= Limit() ? reach : RestingPlace(reach));
  // An out-cubic glide sets off at three times its mean speed, which should be the finger's.
  const double seconds = velocity == 0 ? 0 : 3 * std::abs((target - _offset) / velocity);
  // A free fling at 1000 a second covers 350 in 1.05 seconds, the upper bound. Stopped by an edge
  // 50 away it would take 0.15, and gets 0.3.
  Glide(target, std::clamp(seconds, kGlideSeconds, 3 * kFlingReach));
}

void ScrollPane::Wheel(double distance) {
  if (_dragging) return;
  // Counts from where the running glide will end, so quick turns of the wheel add up.
  const double from = _glide.running() ? _origin + _glideDistance : _offset;
  if (ReadFlag(item(), "paged")) distance = std::copysign(viewSize(), distance);
  Glide(Clamped(RestingPlace(from + distance)), kGlideSeconds);
}

double ScrollPane::Limit() const {
  return std::max(0.0, ReadNumber(item(), "extent") - viewSize());
}

double ScrollPane::Clamped(double offset) const {
  // The locks widen the range: with a limit of 700 and a header lock of 60, offsets from -60 to
  // 700 may rest.
  return std::max(-_headerLock, std::min(offset, Limit() + _footerLock));
}

void ScrollPane::Glide(double target, double seconds) {
  _glide.Kill();
  _origin = _offset;
  _glideDistance = target - _offset;
  if (std::abs(_glideDistance) < kUnseen) return Settle();
  // The tween yields the distance gone, not a position, so Shift() can move the origin during the
  // glide.
  _glide = Tween::Start(0, _glideDistance, seconds, Bind([this](double gone) { MoveTo(_origin + gone); }))
               .SetEase(Ease::OutCubic)
               .OnComplete(Bind(&ScrollPane::Settle));
}

// The content may have shrunk during the glide.
void ScrollPane::Settle() {
  if (std::abs(Clamped(_offset) - _offset) > kUnseen) return Glide(Clamped(_offset), kGlideSeconds);
  Scene::Get().Emit(liveItem(), kScrollEnd);
}

void ScrollPane::OnResized() {
  // A drag or glide is left alone, since its end clamps the offset anyway. The two calls after
  // this are needed because MoveTo() returns early when the offset is unchanged.
  if (!scrolling()) MoveTo(Clamped(_offset));
  OnViewMoved();
  PlaceEdges();
}

void ScrollPane::MoveTo(double offset) {
  if (!liveItem() || std::exchange(_offset, offset) == offset) return;
  Write(item(), "position", _offset);
  OnViewMoved();
  PlaceEdges();
  // Comes last, so that listeners find the item and the edges already in place.
  Scene::Get().Emit(liveItem(), kScroll);
}

void ScrollPane::PlaceEdges() {
  const auto place = [&](Component* edge, double start, double size) {
    if (!edge) return;
    edge->SetVisible(size > 0);
    edge->SetPosition(horizontal() ? start : 0, horizontal() ? 0 : start);
    edge->SetSize(horizontal() ? size : ReadNumber(item(), "width"),
                  horizontal() ? ReadNumber(item(), "height") : size);
  };
  // With a limit of 700, a view of 300 and an offset of 720, the footer starts at 280 and is 20
  // long.
  const double beyondEnd = std::max(0.0, _offset - Limit());
  place(header(), 0, std::max(0.0, -_offset));
  place(footer(), viewSize() - beyondEnd, beyondEnd);
}

}  // namespace domovane::ui
