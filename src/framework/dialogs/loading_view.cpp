#include "framework/dialogs/loading_view.h"

#include "framework/view/window.h"

namespace domovane {
namespace {

constexpr double kPatienceSeconds = 1;

class IndicatorWindow : public QELWindow {};

struct Indicator : Singleton<Indicator>, Owner, EventCollection {
  void Appear() {
    QELRootNode& root = QELRootNode::o();
    if (!window) window = ui::Create<IndicatorWindow>("common", "通用loading");
    window->SetPosition((root.width() - window->width()) / 2, (root.height() - window->height()) / 2);
    window->SetVisible(true);
    window->Pop(&root.loadLayer());
  }
  void TimeOut() { LoadingView::Clear(); }
  void Finish() { LoadingView::Clear(); }

  std::shared_ptr<IndicatorWindow> window;
  int showCount = 0;
  bool shouldAutoHide = true;
};

}  // namespace

void LoadingView::Show(const LoadingOptions& options) {
  Indicator& busy = Indicator::o();
  // The end of the last wait must not take this one with it.
  if (busy.HasTimer(busy.Bind(&Indicator::Finish))) Clear();

  if (options.blocksTouches) QELRootNode::o().setBelowLoadingTouchEnabled(false);
  if (busy.showCount++ == 0) {
    options.immediate ? busy.Appear() : busy.DelayCall(kPatienceSeconds, busy.Bind(&Indicator::Appear));
  }
  busy.shouldAutoHide &= options.autoHide;
  if (busy.shouldAutoHide) busy.DelayCall(options.autoHideSeconds, busy.Bind(&Indicator::TimeOut));
}

void LoadingView::Hide() {
  Indicator& busy = Indicator::o();
  if (--busy.showCount > 0) return;
  busy.showCount = 0;
  busy.CallInNextFrame(busy.Bind(&Indicator::Finish));
}

void LoadingView::Clear() {
  Indicator& busy = Indicator::o();
  busy.showCount = 0;
  busy.shouldAutoHide = true;
  busy.RemoveAllGlobalEventListener();
  // Kept for the next wait, hidden: off the stage it would still count as shown, and its spinner would turn
  // in every frame for as long as the app runs.
  if (busy.window) {
    busy.window->RemoveFromParent();
    busy.window->SetVisible(false);
  }
  QELRootNode::o().setBelowLoadingTouchEnabled(true);
}

int LoadingView::showCount() {
  return Indicator::o().showCount;
}

}  // namespace domovane
