// The kit's `Ground`: a rectangle with rounded corners and an optional line round its edge, drawn exactly as
// a Rectangle draws one, but from corner pictures shared by every ground of the same radius and colours.
// Drawn in software, each Rectangle paints a circle of its own for its corners as it is made, and again at
// every step of a fade; a panel has dozens of them.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariantAnimation>

namespace domovane::ui {

class Ground : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(int line READ line WRITE setLine NOTIFY lineChanged)
  Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
  // Milliseconds over which a new colour fades in from the one shown, as a ColorAnimation in a Behavior on
  // the colour would; 0, at once. The first colour, given as the item is made, shows at once.
  Q_PROPERTY(int fade READ fade WRITE setFade NOTIFY fadeChanged)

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
  int fade() const { return _fade; }
  void setFade(int milliseconds);

 Q_SIGNALS:
  void colorChanged();
  void radiusChanged();
  void lineChanged();
  void lineColorChanged();
  void fadeChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QColor _color = Qt::white;
  // What is painted: `_color`, or a colour on its way there.
  QColor _shown = Qt::white;
  int _fade = 0;
  // Made at the first fade.
  QVariantAnimation* _fading = nullptr;
  qreal _radius = 0;
  int _line = 0;
  QColor _lineColor = Qt::black;
};

}  // namespace domovane::ui
