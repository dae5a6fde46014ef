/*
 * Takes a pop-up from Pop() through its opening animation, OnOpened(), Close() and the closing
 * animation to OnClosed(), which disposes it. _touchBlock holds touches back during either
 * animation unless _disableTouchOnAnim is off. Dialogs add a back-key handler and buttons that
 * close them.
 */
#include "framework/view/window.h"

#include "base/singleton.h"
#include "framework/config/application_config.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

struct BackKeyTaker : Singleton<BackKeyTaker> {
  void (*take)(Callback<> onBack) = nullptr;
};

}  // namespace

QELWindow::QELWindow(std::string_view package, std::string_view component) {
  // The content is taller than the stage by the status bar, so moving it up by that much lines up
  // its lower end: 1374 high at y -40 ends at 1334.
  BuildContent(package, component).SetY(-CApplicationConfig::o().DEVICE_STATUSBAR_HEIGHT);
}

void QELWindow::Pop(ui::Component* parent) {
  QELRootNode& root = QELRootNode::o();
  (parent ? *parent : root.aboveLayer()).AddChild(Shared<QELWindow>());
  if (closing()) return;
  // Taken before the animation starts: without an "inAnim", OnOpened() runs at once and must find
  // the block there to release it.
  if (_disableTouchOnAnim) _touchBlock = root.BlockTouches();
  CustomInAnim(nullptr, Bind(&QELWindow::OnOpened));
}

void QELWindow::OnOpened() {
  // Once Close() has begun, the block belongs to the closing animation.
  if (!_closing) _touchBlock.reset();
  DispatchEvent(QELEvent::SCENE_INIT);
  DispatchEvent(QELEvent::SCENE_SHOW);
}

void QELWindow::Close(Callback<> callback) {
  if (closing()) return;
  // Set before Finish(), so that an OnOpened() it brings about leaves the block alone, and a
  // second Close() returns early.
  _closing = true;
  if (auto* opening = content().FindChild<ui::Transition>("inAnim"); opening && opening->playing()) {
    opening->Finish();
  }
  if (_disableTouchOnAnim) _touchBlock = QELRootNode::o().BlockTouches();
  CustomOutAnim(nullptr, Bind(&QELWindow::OnClosed, std::move(callback)));
}

void QELWindow::OnClosed(const Callback<>& callback) {
  DispatchEvent(QELEvent::SCENE_HIDDEN);
  DispatchEvent(QELEvent::SCENE_REMOVE);
  Dispose();
  callback();
}

void QELWindow::Animate(std::string_view name, Callback<> callback) {
  if (auto* animation = content().FindChild<ui::Transition>(name)) {
    animation->Play(std::move(callback));
  } else {
    callback();
  }
}

void QELWindow::OnBeforeDispose() {
  _touchBlock.reset();
  QELScene::OnBeforeDispose();
}

void QELDialog::SetBackKeyTaker(void (*take)(Callback<> onBack)) {
  BackKeyTaker::o().take = take;
}

void QELDialog::Offer(std::string_view button, Callback<> action) {
  content().OnClick(button, Bind([this, action = std::move(action)] {
                      Close();
                      action();
                    }));
}

void QELDialog::OnInitialize() {
  ui::Stage::o().ClearFocus();
  if (auto* take = BackKeyTaker::o().take) take(Bind(&QELDialog::OnBack));
  QELWindow::OnInitialize();
}

}  // namespace domovane
