// Pop-ups, shown above the screens with their content's "inAnim" and "outAnim".
#pragma once

#include "framework/view/root_node.h"

namespace domovane {

class QELWindow : public QELScene {
 public:
  // Makes a T from `args` and opens it. It lives until it is closed.
  template <class T, class... Args>
  static std::shared_ptr<T> Open(Args&&... args) {
    auto window = std::make_shared<T>(std::forward<Args>(args)...);
    window->Pop();
    return window;
  }

  // Opens on `parent`; by default, on the layer above the screens.
  void Pop(ui::Component* parent = nullptr);
  // `callback` runs once the window is gone. Closing a window that is closing does nothing.
  void Close(Callback<> callback = {});
  bool closing() const { return _closing || isDisposed(); }

  void CustomInAnim(QELScene*, Callback<> callback) override { Animate("inAnim", std::move(callback)); }
  void CustomOutAnim(QELScene*, Callback<> callback) override { Animate("outAnim", std::move(callback)); }

 protected:
  QELWindow() = default;
  // The component covers the screen exactly as a page does, and is content() from here on.
  QELWindow(std::string_view package, std::string_view component);

  void OnBeforeDispose() override;

  bool _disableTouchOnAnim = true;

 private:
  void Animate(std::string_view name, Callback<> callback);
  void OnOpened();
  void OnClosed(const Callback<>& callback);

  TouchBlock _touchBlock;
  bool _closing = false;
};

// A window that takes the back key for as long as it is open.
class QELDialog : public QELWindow {
 public:
  // How an opening dialog hands `onBack` to the back key. The key lies a layer above, and the engine's
  // start sets this; unset, dialogs do not hear the key.
  static void SetBackKeyTaker(void (*take)(Callback<> onBack));

 protected:
  using QELWindow::QELWindow;

  virtual void OnBack() { Dismiss(); }
  // Close() without a callback, in a form that a button can be bound to.
  void Dismiss() { Close(); }
  // The content's button closes the dialog and then runs `action`, if any.
  void Offer(std::string_view button, Callback<> action);

  void OnInitialize() override;
};

}  // namespace domovane
