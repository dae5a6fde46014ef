#include "framework/dialogs/tips.h"

#include "framework/view/window.h"

namespace domovane {
namespace {

constexpr double kToastSeconds = 3;

class TipsWindow : public QELWindow {
 public:
  explicit TipsWindow(std::string_view message) : QELWindow("common", "tip框") {
    _disableTouchOnAnim = false;
    SetTouchable(false);
    content().SetText("content/messageText", message);
    DelayCall(kToastSeconds, Bind([this] { Close(); }));
  }
};

}  // namespace

void Tips::Show(std::string_view message) {
  QELWindow::Open<TipsWindow>(message);
}

}  // namespace domovane
