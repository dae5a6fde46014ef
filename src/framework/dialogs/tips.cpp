#include "framework/dialogs/tips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/view/window.h"
#include "platform/ui/inspect.h"

namespace domovane {
namespace {

constexpr double kToastSeconds = 3;
// Toasts that are up at once stand one above another, the newest lowest, this far apart, and as far from
// what they keep clear of.
constexpr double kStackGap = 16;
constexpr double kLiftSeconds = 0.15;
// The name of each toast's window, by which the search for free room leaves the toasts themselves out.
constexpr std::string_view kToastName = "tip框";

class TipsWindow : public QELWindow {
 public:
  explicit TipsWindow(std::string_view message) : QELWindow("common", kToastName), _message(message) {
    _disableTouchOnAnim = false;
    SetName(kToastName);
    SetTouchable(false);
    content().SetText("content/messageText", message);
    Renew();
  }

  const std::string& message() const { return _message; }
  // Where the foot of the pill stands on the stage before the code first moves it.
  double usualBottom() {
    if (!_usualBottom) _usualBottom = pill().y + pill().height;
    return *_usualBottom;
  }
  // Starts the three seconds again.
  void Renew() { DelayCall(kToastSeconds, Bind(&TipsWindow::Expire)); }

  // On the stage.
  ui::Rect pill() { return Bounds(content().Child<ui::Component>("content")); }
  ui::Rect room() { return Bounds(content().Child<ui::Component>("room")); }

  // Sets the top of the pill on the stage; an older toast glides there.
  void PlaceAt(double top, bool glide) {
    ui::Component& shape = content().Child<ui::Component>("content");
    const double y = shape.y() + top - pill().y;
    glide ? static_cast<void>(shape.TweenY(y, kLiftSeconds)) : shape.SetY(y);
  }

 private:
  static ui::Rect Bounds(ui::Component& part) {
    const ui::Point corner = part.ToStage({0, 0});
    return {corner.x, corner.y, part.width(), part.height()};
  }
  void Expire() { Close(); }

  std::string _message;
  std::optional<double> _usualBottom;
};

std::vector<std::weak_ptr<TipsWindow>>& LiveToasts() {
  static std::vector<std::weak_ptr<TipsWindow>> toasts;
  std::erase_if(toasts, [](const auto& toast) {
    const auto shown = toast.lock();
    return !shown || shown->closing();
  });
  return toasts;
}

bool Overlap(double start, double end, double otherStart, double otherEnd) {
  return start < otherEnd && otherStart < end;
}

// What the toasts keep clear of, on the stage: the controls of what lies below them, then also its texts
// and named pictures.
struct Obstacles {
  std::vector<ui::Rect> controls;
  std::vector<ui::Rect> shown;
};

bool IsToast(const std::string& path) {
  const std::string segment = "/" + std::string(kToastName) + "/";
  return ("/" + path + "/").find(segment) != std::string::npos;
}

Obstacles Survey(const ui::Rect& room) {
  Obstacles found;
  for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
    const ui::Rect& seen = shown.visible;
    // A scrim or a blank button that covers half the room leaves nowhere to go: it is no obstacle.
    if (seen.width <= 0 || seen.height <= 0 || seen.height > room.height / 2 || IsToast(shown.path)) continue;
    if (!Overlap(seen.y, seen.y + seen.height, room.y, room.y + room.height)) continue;
    if (shown.hasClickHandler || shown.input) {
      found.controls.push_back(seen);
    } else if (!shown.text.empty() || shown.named) {
      found.shown.push_back(seen);
    }
  }
  return found;
}

// The top of a stack `height` high and spanning `left` to `right` that lies in the room, covers none of
// `avoid` and is nearest to `usual`; none when there is no such place.
std::optional<double> FreeTop(double usual, double height, double left, double right, const ui::Rect& room,
                              const std::vector<const std::vector<ui::Rect>*>& avoid) {
  std::vector<double> tops{usual};
  for (const auto* rects : avoid) {
    for (const ui::Rect& rect : *rects) {
      tops.push_back(rect.y - kStackGap - height);
      tops.push_back(rect.y + rect.height + kStackGap);
    }
  }
  std::ranges::sort(tops, {}, [usual](double top) { return std::abs(top - usual); });
  for (const double top : tops) {
    if (top < room.y || top + height > room.y + room.height) continue;
    const bool clear = std::ranges::none_of(avoid, [&](const auto* rects) {
      return std::ranges::any_of(*rects, [&](const ui::Rect& rect) {
        return Overlap(left, right, rect.x, rect.x + rect.width) &&
               Overlap(top - kStackGap, top + height + kStackGap, rect.y, rect.y + rect.height);
      });
    });
    if (clear) return top;
  }
  return std::nullopt;
}

// Lays the toasts out one above another, the newest lowest, at the place nearest to their usual one that
// covers no control and, where it can, no text of the screen below. `fresh` is there at once, the others
// glide.
void Arrange(const std::vector<std::shared_ptr<TipsWindow>>& toasts, const TipsWindow* fresh) {
  double height = -kStackGap;
  double left = 0;
  double right = 0;
  for (const auto& toast : toasts) {
    const ui::Rect pill = toast->pill();
    height += pill.height + kStackGap;
    left = toast == toasts.front() ? pill.x : std::min(left, pill.x);
    right = std::max(right, pill.x + pill.width);
  }
  const ui::Rect room = toasts.back()->room();
  const double usual = toasts.back()->usualBottom() - height;
  const Obstacles obstacles = Survey(room);
  std::optional<double> top =
      FreeTop(usual, height, left, right, room, {&obstacles.controls, &obstacles.shown});
  if (!top) top = FreeTop(usual, height, left, right, room, {&obstacles.controls});
  double y = top.value_or(usual);
  for (const auto& toast : toasts) {
    toast->PlaceAt(y, toast.get() != fresh);
    y += toast->pill().height + kStackGap;
  }
}

}  // namespace

void Tips::Show(std::string_view message) {
  auto& live = LiveToasts();
  std::vector<std::shared_ptr<TipsWindow>> toasts;
  for (const auto& weak : live) toasts.push_back(weak.lock());
  // The same words again while they are up renew them rather than stand twice. The screen below may have
  // changed since, so they find their place again.
  const auto same = std::ranges::find(toasts, message, &TipsWindow::message);
  std::shared_ptr<TipsWindow> fresh;
  if (same != toasts.end()) {
    (*same)->Renew();
  } else {
    fresh = QELWindow::Open<TipsWindow>(message);
    live.push_back(fresh);
    toasts.push_back(fresh);
  }
  Arrange(toasts, fresh.get());
}

}  // namespace domovane
