// The kit's `Glyph`: one glyph of a font that joins a name into it ("lightbulb"), drawn exactly as a Text of
// that name draws it, but without a font engine of its own for each size. Drawn in software, every size of a
// Text is an engine that keeps each glyph it has met twice, once measured and once drawn, for as long as the
// app runs; an icon is shaped once for each name and size, and its picture is kept in a cache of bounded size
// that every icon of the same glyph, size and position within a pixel shares.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>

namespace domovane::ui {

class Glyph : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
  Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY
                 horizontalAlignmentChanged)
  Q_PROPERTY(
      int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY verticalAlignmentChanged)
  Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentWidthChanged)

 public:
  explicit Glyph(QQuickItem* parent = nullptr);

  // Makes it known to QML as Kit's `Glyph`.
  static void Register();

  QString text() const { return _text; }
  void setText(const QString& text);
  QString family() const { return _family; }
  void setFamily(const QString& family);
  int pixelSize() const { return _pixelSize; }
  void setPixelSize(int size);
  QColor color() const { return _color; }
  void setColor(const QColor& color);
  int horizontalAlignment() const { return _horizontal; }
  void setHorizontalAlignment(int alignment);
  int verticalAlignment() const { return _vertical; }
  void setVerticalAlignment(int alignment);
  // The width of the shaped text: a known name is one glyph about as wide as its size.
  qreal contentWidth() const;

 Q_SIGNALS:
  void textChanged();
  void familyChanged();
  void pixelSizeChanged();
  void colorChanged();
  void horizontalAlignmentChanged();
  void verticalAlignmentChanged();
  void contentWidthChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void componentComplete() override;

 private:
  void Changed();

  QString _text;
  QString _family;
  int _pixelSize = 12;
  QColor _color = Qt::black;
  int _horizontal = Qt::AlignLeft;
  int _vertical = Qt::AlignTop;
  qreal _contentWidth = 0;
};

}  // namespace domovane::ui
