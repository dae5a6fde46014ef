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
    // The software renderer has a node that it has just been given paint wherever it lies, as those of a
    // screen that waits beside the window to slide in: one that falls outside the window would paint nothing
    // there.
    const QTransform transform = matrix()->toTransform();
    const QRectF window(0, 0, _window->width(), _window->height());
    if (!KeepsWhatItPainted() &&
        !transform.mapRect(QRectF(_look.rect)).adjusted(-1, -1, 1, 1).intersects(window))
      return;
    // The clip first: it is given in the window's coordinates.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
      painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(transform);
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
