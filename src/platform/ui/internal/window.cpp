/*
 * Sorts the window's events between the pointer, the key callbacks and Qt. A handler that returns
 * false passes its event on to QQuickWindow, which delivers it to the items. A mouse press decides
 * for the whole gesture: over an item that wants raw input, Qt gets everything up to the next
 * press. That choice stays in _rawTouch, which the key handling reads as well.
 */
#include "platform/ui/internal/window.h"

#include <private/qquickpixmapcache_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgcontext_p.h>

#include "base/log.h"
#include "platform/ui/internal/items.h"

namespace domovane::ui {
namespace {

// A wheel's notch is 120 in Qt's units, and scrolls this many of ours.
constexpr double kUnitsPerWheelUnit = 1;

bool WantsRawInput(QPointF point) {
  return ReadFlag(Pointer::HitTest(point), "rawInput");
}

}  // namespace

QQuickItem* Window::focusedInput() const {
  QQuickItem* item = activeFocusItem();
  if (IsInsideForeignFrame(item)) return nullptr;
  return item && item->isVisible() && PrimitiveOf(item) == "input" ? item : nullptr;
}

// The content item takes focus away from a foreign frame; any other item gives it up itself.
void Window::ClearFocus() {
  QQuickItem* item = activeFocusItem();
  if (IsInsideForeignFrame(item)) return contentItem()->forceActiveFocus();
  if (item && item != contentItem()) item->setFocus(false);
}

void Window::ReleaseDrawing() {
  // A shown window's render loop cleans up after it. A headless one only ever drew for a screenshot: Qt
  // keeps the pictures for reuse, and the textures drawn from them wait for a frame that would free them.
  if (!_headless) return;
  QQuickPixmap::purgeCache();
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(this);
  window->cleanupNodesOnShutdown();
  if (window->context) {
    window->context->endSync();
    window->context->invalidate();
  }
}

// Runs the pending polish at once, which Qt otherwise leaves until just before a frame.
void Window::Polish() {
  QQuickWindowPrivate::get(this)->polishItems();
}

bool Window::event(QEvent* event) {
  bool handled = false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      Guarded([&] { handled = HandleMouse(*static_cast<QMouseEvent*>(event)); });
      break;
    case QEvent::Wheel:
      Guarded([&] { handled = HandleWheel(*static_cast<QWheelEvent*>(event)); });
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      Guarded([&] { handled = HandleKey(*static_cast<QKeyEvent*>(event)); });
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Qt sends an ignored touch again, as the mouse.
      event->ignore();
      // Returns before QQuickWindow sees the touch, since it would deliver the touch to the items
      // itself.
      return true;
    case QEvent::TouchCancel:
      Guarded([&] { _pointer.Cancel(); });
      break;
    case QEvent::Resize:
      // Qt goes first, so that the content item already has its new size when onResize runs.
      handled = QQuickWindow::event(event);
      Guarded(onResize);
      return handled;
    case QEvent::Close:
      Guarded(onClose);
      break;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
      // A headless window swallows both events, so Qt draws no frame on their account.
      handled = _headless;
      break;
    default:
      break;
  }
  return handled || QQuickWindow::event(event);
}

bool Window::HandleMouse(QMouseEvent& event) {
  const bool left = event.button() == Qt::LeftButton;
  if (event.type() == QEvent::MouseButtonPress) _rawTouch = WantsRawInput(event.position());
  if (_rawTouch) return false;

  if (event.type() == QEvent::MouseMove) _pointer.Move(event.position());
  if (event.type() == QEvent::MouseButtonPress && left) _pointer.Press(event.position());
  if (event.type() == QEvent::MouseButtonRelease && left) _pointer.Release(event.position());
  return true;
}

bool Window::HandleWheel(QWheelEvent& event) {
  if (WantsRawInput(event.position())) return false;
  // The sign is turned: a notch away from the user is 120 in Qt and arrives here as -120.
  _pointer.Wheel(event.position(), -QPointF(event.angleDelta()) * kUnitsPerWheelUnit);
  return true;
}

bool Window::HandleKey(QKeyEvent& event) {
  const bool typing = focusedInput() || (_rawTouch && activeFocusItem() != contentItem());
  const int key = event.key();
  // The equals key counts as a way back only while nobody types, as it is also a character.
  if (key != Qt::Key_Escape && key != Qt::Key_Back && (key != Qt::Key_Equal || typing)) return false;
  // Acts on the release, and a held key's repeats do nothing. The press is still consumed, so Qt
  // sees neither.
  if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) (onDismiss ? onDismiss : onBack)();
  return true;
}

}  // namespace domovane::ui
