/*
 * Plays the user of the running app: it finds an object by name or text, touches it or sends keys,
 * and runs frames so that the app responds. Touches go through Aim, which waits for the screen to
 * rest and refuses a target that a finger could not hit. Waiting is built on WaitFor, which
 * measures the app's clock and calls Frame until a condition holds. Unless the pace is real time,
 * Frame also holds that clock back while I/O is in flight.
 */
#include "tools/drive/driver.h"

#include <fmt/core.h>

#include <chrono>
#include <ranges>

#include "base/text.h"
#include "framework/view/root_node.h"
#include "platform/engine/clock.h"
#include "platform/io/in_flight.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

namespace inspect = ui::inspect;

constexpr int kDragFrames = 12;
// A peer that has not answered in this much real time is taken to be silent, and the clock runs on.
constexpr std::chrono::seconds kIoPatience(4);

// A path matches from its end by whole names: content/confirmButton fits a/content/confirmButton,
// but Button does not. After "text:" a part of the text is enough; after "text=" it must be the
// whole.
bool Matches(const inspect::Shown& shown, std::string_view target) {
  if (target.starts_with("text:")) return !shown.text.empty() && text::Contains(shown.text, target.substr(5));
  if (target.starts_with("text=")) return shown.text == target.substr(5);
  return shown.named && ("/" + shown.path).ends_with(fmt::format("/{}", target));
}

bool InView(const inspect::Shown& shown) {
  // An object with no size of its own, such as a bare group, is in view whenever it is visible.
  return (shown.visible.width > 0 && shown.visible.height > 0) || shown.rect.width * shown.rect.height == 0;
}

}  // namespace

void Driver::Hold(std::string_view target, double seconds) {
  Touch(Aim(target).visible.center(), seconds);
  AfterAction();
}

void Driver::Drag(std::string_view target, double dx, double dy) {
  const ui::Point from = Aim(target).visible.center();
  const ui::Point to{from.x + dx, from.y + dy};
  inspect::Press(from);
  for (int i = 1; i <= kDragFrames; ++i) {
    Frame();
    inspect::Move({from.x + dx * i / kDragFrames, from.y + dy * i / kDragFrames});
  }
  Wait(0.15);  // Resting before the release makes it a drag by that distance, not a fling.
  inspect::Release(to);
  Frame();
  AfterAction();
}

void Driver::Type(std::string_view target, std::string_view text) {
  Touch(Aim(target).visible.center(), 0);
  // Without focus the keys below would not go to this object.
  if (!ui::Stage::o().inputFocused()) throw DriverError(fmt::format("{} takes no text", target));
  inspect::PressKey(inspect::Key::SelectAll);
  // With everything selected, typing replaces the old text; an empty text needs a key of its own
  // to delete it.
  text.empty() ? inspect::PressKey(inspect::Key::Backspace) : inspect::TypeText(text);
  Frame();
  AfterAction();
}

void Driver::Back() {
  Settle();
  BeforeAction({});
  inspect::PressKey(inspect::Key::Back);
  Frame();
  AfterAction();
}

void Driver::Frame() {
  if (_pace == Pace::RealTime) return Application::Current().RunFor(Application::kFrameSeconds);
  Application::Current().Step();
  AwaitIo();
}

void Driver::Wait(double seconds) {
  WaitFor([] { return false; }, seconds);
}

// The condition is tested before the time, so a zero or negative wait still tests it once and runs
// no frame. The small margin keeps rounding in the summed frame times from costing an extra frame.
bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  const double end = Clock::o().Now() + seconds - 1e-6;
  while (!condition()) {
    if (Clock::o().Now() >= end || Application::Current().quitting()) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view target, double seconds) {
  if (!WaitFor([&] { return Shows(target); }, seconds)) {
    throw DriverError(fmt::format("{} did not show within {} s", target, seconds));
  }
}

void Driver::Settle() {
  WaitFor([] { return QELRootNode::o().touchable() && !inspect::Animating(); });
}

// The last match in the tree that is in view wins. One out of view is returned only for want of a
// better, so that Aim can tell "off the stage" from "nothing matches".
std::optional<inspect::Shown> Driver::Find(std::string_view target) {
  std::optional<inspect::Shown> outOfView;
  const std::vector<inspect::Shown> tree = inspect::Tree();
  for (const inspect::Shown& shown : tree | std::views::reverse) {
    if (!Matches(shown, target)) continue;
    if (InView(shown)) return shown;
    if (!outOfView) outOfView = shown;
  }
  return outOfView;
}

bool Driver::Shows(std::string_view target) {
  const auto found = Find(target);
  return found && InView(*found);
}

inspect::Shown Driver::Aim(std::string_view target) {
  Settle();
  WaitFor([] { return QELRootNode::o().normalLayer().touchable(); });  // A request holds the screen.
  BeforeAction(target);
  const auto found = Find(target);
  if (!found) throw DriverError(fmt::format("nothing visible matches {}", target));
  // Stricter than InView, which accepts an object without size: Shows can be true of a target that
  // cannot be touched.
  if (found->visible.width <= 0 || found->visible.height <= 0) {
    throw DriverError(fmt::format("{} is off the stage", target));
  }
  const ui::Point centre = found->visible.center();
  if (!inspect::Reaches(*found, centre)) {
    const auto cover = inspect::PathAt(centre);
    // A dialog's backdrop has no name of its own.
    const std::string what =
        cover && !cover->empty() ? *cover : "an unnamed layer, such as a dialog's backdrop";
    throw DriverError(cover ? fmt::format("{} is covered: a touch there hits {}", target, what)
                            : fmt::format("{} takes no touches", target));
  }
  return *found;
}

// The first frame is part of the hold, so only the rest is waited for. With 0 seconds the wait is
// negative and ends at once, but one frame still parts the press from the release.
void Driver::Touch(ui::Point point, double seconds) {
  inspect::Press(point);
  Frame();
  Wait(seconds - Application::kFrameSeconds);
  inspect::Release(point);
  Frame();
}

void Driver::AwaitIo() {
  const auto deadline = std::chrono::steady_clock::now() + kIoPatience;
  // Handles what arrives without moving the app's clock. Once patience runs out, the flag outlasts
  // this call, so later frames do not wait the full time again; it clears when nothing is in
  // flight.
  while (io::InFlight() > 0 && !_ioStalled) {
    Application::Current().WaitForEvents(0.002);
    Application::Current().Step(0);
    _ioStalled = std::chrono::steady_clock::now() > deadline;
  }
  // A server that holds its answer back lets the clock run, but not so fast that the answer cannot arrive.
  if (_ioStalled) Application::Current().WaitForEvents(0.001);
  if (io::InFlight() == 0) _ioStalled = false;
}

}  // namespace domovane
