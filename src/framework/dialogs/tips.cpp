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
// How often the newest toast looks again at the screen below.
constexpr double kWatchSeconds = 0.25;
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
    AddTimerForever(kWatchSeconds, Bind(&TipsWindow::Watch));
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
  void Watch();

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

// What the toasts keep clear of, on the stage: the controls of what lies below them, then also its texts,
// then also the rows of its lists, then also its named pictures and panes.
struct Obstacles {
  std::vector<ui::Rect> controls;
  std::vector<ui::Rect> texts;
  std::vector<ui::Rect> rows;
  std::vector<ui::Rect> named;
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
    } else if (shown.row) {
      found.rows.push_back(seen);
    } else if (!shown.text.empty()) {
      found.texts.push_back(seen);
    } else if (shown.named) {
      found.named.push_back(seen);
    }
  }
  return found;
}

using Tiers = std::vector<const std::vector<ui::Rect>*>;

// The toasts' column: how high the stack is and how far it spans.
struct Column {
  double height = -kStackGap;
  double left = 0;
  double right = 0;

  // Whether the stack with its top here lies in the room and covers none of `avoid`.
  bool ClearAt(double top, const ui::Rect& room, const Tiers& avoid) const {
    if (top < room.y || top + height > room.y + room.height) return false;
    return std::ranges::none_of(avoid, [&](const auto* rects) {
      return std::ranges::any_of(*rects, [&](const ui::Rect& rect) {
        return Overlap(left, right, rect.x, rect.x + rect.width) &&
               Overlap(top - kStackGap, top + height + kStackGap, rect.y, rect.y + rect.height);
      });
    });
  }

  // The clear top nearest to `usual`: there, or just above or below one of `avoid`.
  std::optional<double> FreeTop(double usual, const ui::Rect& room, const Tiers& avoid) const {
    std::vector<double> tops{usual};
    for (const auto* rects : avoid) {
      for (const ui::Rect& rect : *rects) {
        tops.push_back(rect.y - kStackGap - height);
        tops.push_back(rect.y + rect.height + kStackGap);
      }
    }
    std::ranges::sort(tops, {}, [usual](double top) { return std::abs(top - usual); });
    const auto found = std::ranges::find_if(tops, [&](double top) { return ClearAt(top, room, avoid); });
    return found == tops.end() ? std::nullopt : std::optional(*found);
  }
};

// Lays the toasts out one above another, the newest lowest, at the place nearest to their usual one that
// covers no control and, where it can, no text, no list row and nothing named of the screen below: a
// pane that leaves no room clear of it gives way first, then the rows, whose texts are still kept clear.
// `fresh` is there at once, the others glide. With `settled`, toasts that cover nothing they could keep clear
// of stay where they are.
void Arrange(const std::vector<std::shared_ptr<TipsWindow>>& toasts, const TipsWindow* fresh, bool settled) {
  if (toasts.empty()) return;
  Column column;
  for (const auto& toast : toasts) {
    const ui::Rect pill = toast->pill();
    column.height += pill.height + kStackGap;
    column.left = toast == toasts.front() ? pill.x : std::min(column.left, pill.x);
    column.right = std::max(column.right, pill.x + pill.width);
  }
  const ui::Rect room = toasts.back()->room();
  const double usual = toasts.back()->usualBottom() - column.height;
  const Obstacles obstacles = Survey(room);
  std::optional<double> top;
  const auto& [controls, texts, rows, named] = obstacles;
  for (const Tiers& avoid : {Tiers{&controls, &texts, &rows, &named}, Tiers{&controls, &texts, &rows},
                             Tiers{&controls, &texts}, Tiers{&controls}}) {
    top = column.FreeTop(usual, room, avoid);
    if (!top) continue;
    if (settled && column.ClearAt(toasts.front()->pill().y, room, avoid)) return;
    break;
  }
  double y = top.value_or(usual);
  for (const auto& toast : toasts) {
    toast->PlaceAt(y, toast.get() != fresh);
    y += toast->pill().height + kStackGap;
  }
}

std::vector<std::shared_ptr<TipsWindow>> ShownToasts() {
  std::vector<std::shared_ptr<TipsWindow>> toasts;
  for (const auto& weak : LiveToasts()) toasts.push_back(weak.lock());
  return toasts;
}

// The screen below may change while toasts are up: they move off what it brings under them.
void TipsWindow::Watch() {
  const auto toasts = ShownToasts();
  if (!toasts.empty() && toasts.back().get() == this) Arrange(toasts, nullptr, true);
}

}  // namespace

void Tips::Show(std::string_view message) {
  std::vector<std::shared_ptr<TipsWindow>> toasts = ShownToasts();
  // The same words again while they are up renew them rather than stand twice. The screen below may have
  // changed since, so they find their place again.
  const auto same = std::ranges::find(toasts, message, &TipsWindow::message);
  std::shared_ptr<TipsWindow> fresh;
  if (same != toasts.end()) {
    (*same)->Renew();
  } else {
    fresh = QELWindow::Open<TipsWindow>(message);
    LiveToasts().push_back(fresh);
    toasts.push_back(fresh);
  }
  Arrange(toasts, fresh.get(), false);
}

}  // namespace domovane
