#include "platform/ui/internal/ground.h"

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtQml>

#include <cmath>

#include "platform/ui/internal/painter_node.h"

namespace domovane::ui {
namespace {

struct Look {
  QRect rect;  // On whole pixels, as a Rectangle lays its own.
  QColor color;
  double radius = 0;
  int line = 0;
  QColor lineColor;
  bool operator==(const Look&) const = default;
};

// The picture of a circle from which a rounded rectangle takes its four corners, as a Rectangle draws its
// own: the line's colour, and the fill within it. Kept for the grounds that show it and a while after, in
// memory bounded by kCornersCost.
QPixmap CornerOf(int radius, const Look& look, qreal ratio) {
  constexpr int kCornersCost = 2 << 20;  // Bytes.
  static QCache<QString, QPixmap> corners(kCornersCost);
  const QString key = QString("%1/%2/%3/%4/%5/%6")
                          .arg(radius)
                          .arg(ratio)
                          .arg(look.color.rgba64())
                          .arg(look.line)
                          .arg(look.lineColor.rgba64())
                          .arg(look.radius > look.line);
  if (const QPixmap* known = corners.object(key)) return *known;

  const int width = qRound(radius * 2 * ratio);
  const qreal scaled = radius * ratio;
  QPixmap corner(width, width);
  corner.fill(Qt::transparent);
  {
    QPainter painter(&corner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    const QRectF whole(0, 0, width, width);
    if (look.line > 0) {
      painter.setBrush(look.lineColor);
      painter.drawRoundedRect(whole, scaled, scaled);
    }
    if (look.radius > look.line) {
      painter.setBrush(look.color);
      const QMarginsF inset(look.line, look.line, look.line, look.line);
      painter.drawRoundedRect(whole.marginsRemoved(inset), scaled, scaled);
    }
  }
  corners.insert(key, new QPixmap(corner), std::max<qsizetype>(1, qsizetype(width) * width * 4));
  return corner;
}

// What a Rectangle paints, with the same calls in the same order, so that every pixel comes out the same, on
// whole pixels or not, scaled or not: the straight parts of the line, the four corners, then the fill
// between them.
void Paint(QPainter& painter, const Look& look) {
  const QRect& rect = look.rect;
  const int radius = qFloor(qMin(qMin(rect.width(), rect.height()) * 0.5, look.radius));
  const QPainter::RenderHints hints = painter.renderHints();
  painter.setRenderHint(QPainter::Antialiasing, false);

  if (look.line > 0) {
    const double across = qMin<double>(look.line, rect.width() * 0.5);
    const double down = qMin<double>(look.line, rect.height() * 0.5);
    painter.fillRect(QRectF(QPointF(rect.x() + radius, rect.y()),
                            QPointF(rect.x() + rect.width() - radius, rect.y() + down)),
                     look.lineColor);
    painter.fillRect(QRectF(QPointF(rect.x() + radius, rect.y() + rect.height() - down),
                            QPointF(rect.x() + rect.width() - radius, rect.y() + rect.height())),
                     look.lineColor);
    painter.fillRect(QRectF(QPointF(rect.x(), rect.y() + radius),
                            QPointF(rect.x() + across, rect.y() + rect.height() - radius)),
                     look.lineColor);
    painter.fillRect(QRectF(QPointF(rect.x() + rect.width() - across, rect.y() + radius),
                            QPointF(rect.x() + rect.width(), rect.y() + rect.height() - radius)),
                     look.lineColor);
  }

  if (radius > 0) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const QPixmap corner = CornerOf(radius, look, ratio);
    if (radius * 2 >= rect.width() && radius * 2 >= rect.height()) {
      painter.drawPixmap(rect, corner, corner.rect());
    } else {
      const int scaled = qRound(radius * ratio);
      const double right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
      painter.drawPixmap(QRectF(QPointF(rect.x(), rect.y()), QPointF(rect.x() + radius, rect.y() + radius)),
                         corner, QRectF(0, 0, scaled, scaled));
      painter.drawPixmap(QRectF(QPointF(right - radius, rect.y()), QPointF(right, rect.y() + radius)), corner,
                         QRectF(scaled, 0, scaled, scaled));
      painter.drawPixmap(QRectF(QPointF(rect.x(), bottom - radius), QPointF(rect.x() + radius, bottom)),
                         corner, QRectF(0, scaled, scaled, scaled));
      painter.drawPixmap(QRectF(QPointF(right - radius, bottom - radius), QPointF(right, bottom)), corner,
                         QRectF(scaled, scaled, scaled, scaled));
    }
  }

  QRectF inner = QRectF(rect).marginsRemoved(QMarginsF(look.line, look.line, look.line, look.line));
  if (inner.width() < 0) inner.setWidth(0);
  if (inner.height() < 0) inner.setHeight(0);
  const double innerRadius = qMax(0.0, radius - double(look.line));
  if (look.color.alpha() > 0) {
    if (innerRadius > 0) {
      const double right = inner.x() + inner.width(), bottom = inner.y() + inner.height();
      painter.fillRect(
          QRectF(QPointF(inner.x() + innerRadius, inner.y()), QPointF(right - innerRadius, bottom)),
          look.color);
      painter.fillRect(QRectF(QPointF(inner.x(), inner.y() + innerRadius),
                              QPointF(inner.x() + innerRadius, bottom - innerRadius)),
                       look.color);
      painter.fillRect(
          QRectF(QPointF(right - innerRadius, inner.y() + innerRadius), QPointF(right, bottom - innerRadius)),
          look.color);
    } else {
      painter.fillRect(inner, look.color);
    }
  }
  painter.setRenderHints(hints);
}

// Drawn in software, straight onto the window's painter.
class SoftwareGround : public PainterNode<Look> {
 public:
  using PainterNode::PainterNode;

 private:
  void PaintOn(QPainter& painter) override { Paint(painter, look()); }
};

}  // namespace

Ground::Ground(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void Ground::Register() {
  qmlRegisterType<Ground>("Kit", 1, 0, "Ground");
}

void Ground::setColor(const QColor& color) {
  SetProperty(*this, _color, color, &Ground::colorChanged, &Ground::update);
}

void Ground::setRadius(qreal radius) {
  SetProperty(*this, _radius, radius, &Ground::radiusChanged, &Ground::update);
}

void Ground::setLine(int line) {
  SetProperty(*this, _line, line, &Ground::lineChanged, &Ground::update);
}

void Ground::setLineColor(const QColor& color) {
  SetProperty(*this, _lineColor, color, &Ground::lineColorChanged, &Ground::update);
}

void Ground::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* Ground::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const bool drawn =
      width() > 0 && height() > 0 && (_color.alpha() > 0 || (_line > 0 && _lineColor.alpha() > 0));
  if (!drawn) {
    delete old;
    return nullptr;
  }
  // A line of no colour is none, as on a Rectangle.
  const int line = _lineColor.alpha() > 0 ? _line : 0;
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old ? static_cast<SoftwareGround*>(old) : new SoftwareGround(window());
    node->Set({boundingRect().toAlignedRect(), _color, _radius, line, _lineColor});
    return node;
  }
  // On a graphics processor a Rectangle's own node is cheap: its corners are shaded, not painted.
  auto* node = old ? static_cast<QSGInternalRectangleNode*>(old)
                   : QQuickItemPrivate::get(this)->sceneGraphContext()->createInternalRectangleNode();
  node->setRect(boundingRect());
  node->setColor(_color);
  node->setPenColor(_lineColor);
  node->setPenWidth(line);
  node->setRadius(_radius);
  node->setAntialiasing(true);
  node->update();
  return node;
}

}  // namespace domovane::ui
