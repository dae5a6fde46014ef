// The kit's `Ground`: a rectangle with rounded corners and an optional line round its edge, drawn exactly as
// a Rectangle draws one, but from corner pictures shared by every ground of the same radius and colours.
// Drawn in software, each Rectangle paints a circle of its own for its corners as it is made, and again at
// every step of a fade; a panel has dozens of them.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace domovane::ui {

// What the painted shapes share. Hidden, a shape is drawn nowhere, so it makes no node until it shows: Qt
// asks every item of a screen that arrives for its node, the hidden ones too (an inner page, the keys that a
// model lacks), and a node made before stays as it was while it hides.
class Shape : public QQuickItem {
 protected:
  explicit Shape(QQuickItem* parent);
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  // On a graphics processor a Rectangle's own node is cheap: its corners are shaded, not painted.
  QSGNode* RectangleNode(QSGNode* old, const QColor& color, qreal radius, int line = 0,
                         const QColor& lineColor = Qt::transparent);
};

class Ground : public Shape {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(int line READ line WRITE setLine NOTIFY lineChanged)
  Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)

 public:
  explicit Ground(QQuickItem* parent = nullptr);

  // Makes it known to QML as Kit's `Ground`.
  static void Register();

  QColor color() const { return _color; }
  void setColor(const QColor& color);
  qreal radius() const { return _radius; }
  void setRadius(qreal radius);
  int line() const { return _line; }
  void setLine(int line);
  QColor lineColor() const { return _lineColor; }
  void setLineColor(const QColor& color);

 Q_SIGNALS:
  void colorChanged();
  void radiusChanged();
  void lineChanged();
  void lineColorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QColor _color = Qt::white;
  qreal _radius = 0;
  int _line = 0;
  QColor _lineColor = Qt::black;
};

// The kit's `DiscGround`, which its `Disc` is: a disc of one colour that fills the item, drawn exactly as an
// Image of the disc picture of its size and colour is ("image://disc/…", stretched over it, smooth), from
// the cover of a disc of its size, which every disc of that size shares. A fade between two colours paints
// it in each on the way at the cost of filling its pixels, where a new picture at each step drew its edge
// again.
class DiscGround : public Shape {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit DiscGround(QQuickItem* parent = nullptr);

  QColor color() const { return _color; }
  void setColor(const QColor& color);

 Q_SIGNALS:
  void colorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QColor _color = Qt::white;
};

}  // namespace domovane::ui
