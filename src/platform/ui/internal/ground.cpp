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

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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

// Rounds as the raster engine does where it mixes a colour with an amount out of 255: each channel of
// `pixel` times `amount`, over 255.
QRgb Times(QRgb pixel, uint amount) {
  uint low = (pixel & 0xff00ff) * amount;
  low = ((low + ((low >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  uint high = ((pixel >> 8) & 0xff00ff) * amount;
  high = (high + ((high >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
  return high | low;
}

// A colour as the raster engine fills with it: premultiplied from its 16 bits a channel.
QRgb Premultiplied(const QColor& colour) {
  return qPremultiply(colour.rgba64()).toArgb32();
}

// How much of each pixel a shape covers, as the raster engine antialiases it, whatever its colour: a
// picture of a shape in one colour is that colour times its cover, pixel by pixel, as the engine itself
// mixes them, so a shape is drawn once for its cover and then painted in any colour at the cost of filling
// its pixels. A row keeps the cover of its edges and the extent of its longest run that is covered whole.
class Cover {
 public:
  // `draw` paints the shape in opaque white, and its picture's alpha is what it covers.
  Cover(QSize size, const std::function<void(QPainter&)>& draw) : _width(size.width()) {
    QImage white(size, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::transparent);
    {
      QPainter painter(&white);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      draw(painter);
    }
    _rows.reserve(size.height());
    for (int y = 0; y < size.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(white.constScanLine(y));
      Row row{.offset = static_cast<int>(_edges.size())};
      while (row.begin < _width && qAlpha(line[row.begin]) == 0) ++row.begin;
      row.end = _width;
      while (row.end > row.begin && qAlpha(line[row.end - 1]) == 0) --row.end;
      row.wholeBegin = row.wholeEnd = row.end;
      for (int x = row.begin; x < row.end;) {
        if (qAlpha(line[x]) != 255) {
          ++x;
          continue;
        }
        int run = x;
        while (run < row.end && qAlpha(line[run]) == 255) ++run;
        if (run - x > row.wholeEnd - row.wholeBegin) {
          row.wholeBegin = x;
          row.wholeEnd = run;
        }
        x = run;
      }
      for (int x = row.begin; x < row.wholeBegin; ++x) _edges.push_back(uchar(qAlpha(line[x])));
      for (int x = row.wholeEnd; x < row.end; ++x) _edges.push_back(uchar(qAlpha(line[x])));
      _rows.push_back(row);
    }
  }

  qsizetype bytes() const { return qsizetype(_edges.size() + _rows.size() * sizeof(Row)); }

  // The shape in `colour` (premultiplied) on a transparent picture of its size, as the engine paints it.
  QImage Painted(QRgb colour) const {
    QImage picture(_width, int(_rows.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      const Row& row = _rows[y];
      std::fill(line, line + row.begin, 0u);
      Each(row, line, [&](QRgb& pixel, uint cover) { pixel = Times(colour, cover); });
      std::fill(line + row.wholeBegin, line + row.wholeEnd, colour);
      std::fill(line + row.end, line + _width, 0u);
    }
    return picture;
  }

  // Paints the shape in `colour` over `picture` in the source mode, as a second shape of a picture is
  // painted over the first: the colour where it covers whole, mixed by its cover at its edges.
  void PaintOver(QImage& picture, QRgb colour) const {
    for (int y = 0; y < picture.height() && y < std::ssize(_rows); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      const Row& row = _rows[y];
      Each(row, line,
           [&](QRgb& pixel, uint cover) { pixel = Times(colour, cover) + Times(pixel, 255 - cover); });
      std::fill(line + row.wholeBegin, line + row.wholeEnd, colour);
    }
  }

 private:
  struct Row {
    int begin = 0, wholeBegin = 0, wholeEnd = 0, end = 0;
    int offset = 0;  // Of its edges' cover in `_edges`: before the whole run, then after it.
  };

  template <class Mix>
  void Each(const Row& row, QRgb* line, const Mix& mix) const {
    const uchar* cover = _edges.data() + row.offset;
    for (int x = row.begin; x < row.wholeBegin; ++x) mix(line[x], *cover++);
    for (int x = row.wholeEnd; x < row.end; ++x) mix(line[x], *cover++);
  }

  int _width;
  std::vector<Row> _rows;
  std::vector<uchar> _edges;
};

// The cover of the shapes drawn lately, in memory bounded by kCoversCost: a fade paints its shape in a new
// colour at every step, and a glow that grows takes a few sizes, again at each opening.
std::shared_ptr<const Cover> CoverOf(const QString& key, QSize size,
                                     const std::function<void(QPainter&)>& draw) {
  constexpr int kCoversCost = 1 << 20;  // Bytes.
  static QCache<QString, std::shared_ptr<const Cover>> covers(kCoversCost);
  if (const auto* known = covers.object(key)) return *known;
  auto cover = std::make_shared<const Cover>(size, draw);
  covers.insert(key, new std::shared_ptr<const Cover>(cover), std::max<qsizetype>(1, cover->bytes()));
  return cover;
}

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
  const QRectF whole(0, 0, width, width);
  const auto RoundedCover = [&](const QMarginsF& inset) {
    const QRectF shape = whole.marginsRemoved(inset);
    return CoverOf(QString("rounded/%1/%2/%3").arg(width).arg(scaled).arg(inset.left()), {width, width},
                   [&](QPainter& painter) {
                     painter.setCompositionMode(QPainter::CompositionMode_Source);
                     painter.drawRoundedRect(shape, scaled, scaled);
                   });
  };
  QImage picture(width, width, QImage::Format_ARGB32_Premultiplied);
  if (look.line > 0) {
    picture = RoundedCover({})->Painted(Premultiplied(look.lineColor));
  } else {
    picture.fill(Qt::transparent);
  }
  if (look.radius > look.line) {
    RoundedCover({double(look.line), double(look.line), double(look.line), double(look.line)})
        ->PaintOver(picture, Premultiplied(look.color));
  }
  QPixmap corner = QPixmap::fromImage(std::move(picture));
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

// What a disc's Image draws: its picture, of the size that it asks for, stretched over the item.
struct DiscLook {
  QRectF rect;
  QSize picture;
  QRgb colour = 0;  // As the picture's address spells it, eight bits a channel.
  bool operator==(const DiscLook&) const = default;
};

// The picture of a disc of one colour, as the kit's disc pictures are drawn; kept for the discs that show
// it and a while after, in memory bounded by kPicturesCost.
QImage DiscPicture(QSize size, QRgb colour) {
  constexpr int kPicturesCost = 2 << 20;  // Bytes.
  static QCache<QString, QImage> pictures(kPicturesCost);
  const QString key = QString("%1/%2/%3").arg(size.width()).arg(size.height()).arg(colour);
  if (const QImage* known = pictures.object(key)) return *known;
  const auto cover = CoverOf(QString("disc/%1/%2").arg(size.width()).arg(size.height()), size,
                             [&](QPainter& painter) { painter.drawEllipse(QRectF(QPointF(0, 0), size)); });
  QImage picture = cover->Painted(Premultiplied(QColor::fromRgba(colour)));
  pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
  return picture;
}

// Drawn in software as the Image's node draws its picture: smooth, and not antialiased.
class SoftwareDisc : public PainterNode<DiscLook> {
 public:
  using PainterNode::PainterNode;

 private:
  void PaintOn(QPainter& painter) override {
    const QImage picture = DiscPicture(look().picture, look().colour);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(look().rect, picture, QRectF(picture.rect()));
    painter.setRenderHints(hints);
  }
};

}  // namespace

Shape::Shape(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void Shape::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void Shape::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue) update();
}

QSGNode* Shape::RectangleNode(QSGNode* old, const QColor& color, qreal radius, int line,
                              const QColor& lineColor) {
  auto* node = old ? static_cast<QSGInternalRectangleNode*>(old)
                   : QQuickItemPrivate::get(this)->sceneGraphContext()->createInternalRectangleNode();
  node->setRect(boundingRect());
  node->setColor(color);
  node->setPenColor(lineColor);
  node->setPenWidth(line);
  node->setRadius(radius);
  node->setAntialiasing(true);
  node->update();
  return node;
}

Ground::Ground(QQuickItem* parent) : Shape(parent) {}

void Ground::Register() {
  qmlRegisterType<Ground>("Kit", 1, 0, "Ground");
  qmlRegisterType<DiscGround>("Kit", 1, 0, "DiscGround");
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

QSGNode* Ground::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!isVisible()) return old;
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
  return RectangleNode(old, _color, _radius, line, _lineColor);
}

DiscGround::DiscGround(QQuickItem* parent) : Shape(parent) {}

void DiscGround::setColor(const QColor& color) {
  SetProperty(*this, _color, color, &DiscGround::colorChanged, &DiscGround::update);
}

QSGNode* DiscGround::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!isVisible()) return old;
  if (width() <= 0 || height() <= 0 || _color.alpha() == 0) {
    delete old;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    // The size that an Image asks its picture in: its source size, whole pixels of the item, on the
    // window's pixels.
    constexpr int kLargest = 2048;
    const QSize asked = QSize(qCeil(width()), qCeil(height())) * window()->effectiveDevicePixelRatio();
    const QSize picture(std::clamp(asked.width(), 1, kLargest), std::clamp(asked.height(), 1, kLargest));
    auto* node = old ? static_cast<SoftwareDisc*>(old) : new SoftwareDisc(window());
    node->Set({QRectF(0, 0, width(), height()), picture, _color.rgba()});
    return node;
  }
  return RectangleNode(old, QColor::fromRgba(_color.rgba()), std::min(width(), height()) / 2);
}

}  // namespace domovane::ui
