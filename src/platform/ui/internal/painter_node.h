// What the kit's own painted items share: a node that the software renderer draws straight onto the window's
// painter, from a look that says all it draws and where (the items paint their pixels themselves, where the
// scene graph's nodes would make and keep a picture of each), and the setting of their properties.
#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <functional>

namespace domovane::ui {

// `Look` is comparable and has the `rect` that it draws within, in the item.
template <class Look>
class PainterNode : public QSGRenderNode {
 public:
  explicit PainterNode(QQuickWindow* window) : _window(window) {}

  void Set(const Look& look) {
    if (look == _look) return;
    _look = look;
    markDirty(QSGNode::DirtyMaterial);
  }

  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(
        _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // The clip is what of the node the frame repaints, in the window's coordinates. The software renderer
    // asks a node that has changed to paint even where none of it is to be repainted, beside the window or
    // beneath an opaque item, with an empty clip: painted whole, it showed above the item that covers it, as
    // a list row's switch above the tab bar after the list slid in.
    const QRegion* clip = state->clipRegion();
    if (clip && clip->isEmpty()) {
      if (!KeepsWhatItPainted()) return;
      // It goes through its painting beside the window, where it draws nothing, to go on as it would have.
      painter->setClipRect(QRect(-2, -2, 1, 1), Qt::ReplaceClip);
    } else if (clip) {
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    PaintOn(*painter);
  }

  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return _look.rect; }

 protected:
  const Look& look() const { return _look; }

 private:
  // With the node's transform, clip and opacity set.
  virtual void PaintOn(QPainter& painter) = 0;
  // True for a node whose later paintings build on what it painted before, which must paint wherever the
  // renderer asks it to, so that it paints the same pixels as ever.
  virtual bool KeepsWhatItPainted() const { return false; }

  QQuickWindow* _window;
  Look _look;
};

// Sets a property's field and, when that changes it, does `then` (a redraw, a new layout) and tells QML.
template <class Item, class T, class Then>
void SetProperty(Item& item, T& field, const T& value, void (Item::*changed)(), Then then) {
  if (field == value) return;
  field = value;
  std::invoke(then, item);
  std::invoke(changed, item);
}

}  // namespace domovane::ui
