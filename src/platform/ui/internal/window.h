// The window: it hands pointer events to our own routing, and keys to Qt's.
#pragma once

#include <QQuickWindow>

#include "base/callback.h"
#include "platform/ui/internal/pointer.h"

namespace domovane::ui {

class Window : public QQuickWindow {
 public:
  explicit Window(bool headless) : _headless(headless) {}

  bool headless() const { return _headless; }
  Pointer& pointer() { return _pointer; }
  // The input that has the keyboard, or null.
  QQuickItem* focusedInput() const;
  void ClearFocus();
  // Runs every pending layout.
  void Polish();
  // Frees what drawing made, once every item is gone.
  void ReleaseDrawing();

  Callback<> onBack;
  Callback<> onResize;
  Callback<> onClose;
  // While this is alive it takes the back key instead: an open drop-down.
  Callback<> onDismiss;

 protected:
  bool event(QEvent* event) override;

 private:
  // Each gives true when Qt should not see the event.
  bool HandleMouse(QMouseEvent& event);
  bool HandleWheel(QWheelEvent& event);
  bool HandleKey(QKeyEvent& event);

  bool _headless;
  bool _rawTouch = false;
  Pointer _pointer;
};

}  // namespace domovane::ui
