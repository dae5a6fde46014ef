#include "framework/dialogs/tips.h"

#include <memory>
#include <vector>

#include "framework/view/window.h"

namespace domovane {
namespace {

constexpr double kToastSeconds = 3;
// Toasts that are up at once stand one above another, the newest lowest, this far apart.
constexpr double kStackGap = 16;
constexpr double kLiftSeconds = 0.15;

class TipsWindow : public QELWindow {
 public:
  explicit TipsWindow(std::string_view message) : QELWindow("common", "tip框") {
    _disableTouchOnAnim = false;
    SetTouchable(false);
    content().SetText("content/messageText", message);
    DelayCall(kToastSeconds, Bind([this] { Close(); }));
  }

  double height() { return pill().height(); }

  // Makes room below for a newer toast.
  void Lift(double by) {
    _lift += by;
    pill().TweenY(_restY - _lift, kLiftSeconds);
  }

 private:
  ui::Component& pill() { return content().Child<ui::Component>("content"); }

  double _restY = pill().y();
  double _lift = 0;
};

std::vector<std::weak_ptr<TipsWindow>>& LiveToasts() {
  static std::vector<std::weak_ptr<TipsWindow>> toasts;
  std::erase_if(toasts, [](const auto& toast) {
    const auto shown = toast.lock();
    return !shown || shown->closing();
  });
  return toasts;
}

}  // namespace

void Tips::Show(std::string_view message) {
  auto toast = QELWindow::Open<TipsWindow>(message);
  auto& live = LiveToasts();
  for (const auto& older : live) older.lock()->Lift(toast->height() + kStackGap);
  live.push_back(toast);
}

}  // namespace domovane
