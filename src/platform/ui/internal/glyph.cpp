#include "platform/ui/internal/glyph.h"

#include <private/qfixed_p.h>
#include <private/qfontengine_p.h>
#include <private/qpaintengine_raster_p.h>
#include <private/qquickitem_p.h>
#include <private/qrawfont_p.h>

#include <QCache>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QTextLayout>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <utility>

#include "platform/ui/internal/painter_node.h"

namespace domovane::ui {
namespace {

// The size at which a family is first loaded, and from which every other size is made. Shaping joins the
// same glyphs at every size.
constexpr int kFirstSize = 64;
// Sizes of a family kept made, for the next glyphs of a screen, which are mostly of the same few sizes. Each
// keeps what it has drawn until it goes.
constexpr std::size_t kSizesKept = 4;
// Bytes of the glyphs' pictures and outlines kept, for the icons on screen and a while after.
constexpr int kPicturesCost = 1 << 20;
constexpr int kOutlinesCost = 1 << 20;
// Names laid out at a size, a width and an alignment.
constexpr int kLayoutsKept = 2048;

// The engines that the icons draw with. They belong to the application's font database, which goes with the
// application, so they go first: an engine kept past it would shape with a face whose library is gone.
struct Engines {
  QHash<QString, QRawFont> faces;
  std::list<std::pair<std::pair<QString, int>, QRawFont>> recent;  // Sized, the latest first.
};

Engines& EnginesNow() {
  static Engines engines;
  static bool forgetting = false;
  if (!std::exchange(forgetting, true)) {
    qAddPostRoutine([] {
      engines = {};
      forgetting = false;
    });
  }
  return engines;
}

QRawFont FaceOf(const QString& family) {
  QHash<QString, QRawFont>& faces = EnginesNow().faces;
  if (const auto known = faces.constFind(family); known != faces.cend()) return *known;
  QFont font(family);
  font.setPixelSize(kFirstSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  // The engine that a Text of this family would draw with, settings and all.
  const QRawFont face = QRawFont::fromFont(font);
  faces.insert(family, face);
  return face;
}

// The family at a size: an engine of its own, made from the first and let go once a few other sizes have
// been needed since.
QRawFont SizedFace(const QString& family, int size) {
  auto& recent = EnginesNow().recent;
  const std::pair key{family, size};
  if (const auto known = std::ranges::find(recent, key, [](const auto& entry) { return entry.first; });
      known != recent.end()) {
    recent.splice(recent.begin(), recent, known);
    return recent.front().second;
  }
  QRawFont sized = FaceOf(family);
  if (sized.isValid() && sized.pixelSize() != size) sized.setPixelSize(size);
  recent.emplace_front(key, sized);
  if (recent.size() > kSizesKept) recent.pop_back();
  return sized;
}

QFontEngine* EngineOf(const QRawFont& font) {
  return QRawFontPrivate::get(font)->fontEngine;
}

// A name laid out as a Text lays out one line of it: its glyphs and where they stand from the line's
// origin, their baseline included.
struct Layout {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  qreal width = 0;   // The line's natural width.
  qreal height = 0;  // The line's height.
  QRectF ink;        // Where its glyphs draw, from the line's origin.
};

// The glyphs into which the font joins a name: shaped once, at the size at which the family was loaded,
// since shaping at a size would make the size an engine that the font cache keeps.
const QList<quint32>& GlyphsOf(const QString& family, const QString& text) {
  static QCache<QString, QList<quint32>> shaped(kLayoutsKept);
  const QString key = family + '/' + text;
  if (const QList<quint32>* known = shaped.object(key)) return *known;
  auto* glyphs = new QList<quint32>;
  if (const QRawFont face = FaceOf(family); face.isValid()) {
    QTextLayout shaper(text);
    shaper.setRawFont(face);
    shaper.beginLayout();
    shaper.createLine();
    shaper.endLayout();
    for (const QGlyphRun& run : shaper.glyphRuns()) glyphs->append(run.glyphIndexes());
  }
  shaped.insert(key, glyphs, 1);
  return *glyphs;
}

// Laid out as a Text lays out its one line: the glyphs' advances at the size, aligned within the width in
// the text layout's fixed point, on the baseline at the font's ascent.
const Layout& LayoutOf(const QString& family, const QString& text, int size, qreal width, int alignment) {
  static QCache<QString, Layout> layouts(kLayoutsKept);
  const QString key = QString("%1/%2/%3/%4/%5").arg(family).arg(size).arg(width).arg(alignment).arg(text);
  if (const Layout* known = layouts.object(key)) return *known;
  auto* layout = new Layout;
  const QList<quint32>& glyphs = text.isEmpty() ? QList<quint32>() : GlyphsOf(family, text);
  const QRawFont sized = glyphs.isEmpty() ? QRawFont() : SizedFace(family, size);
  if (sized.isValid()) {
    const QList<QPointF> advances = sized.advancesForGlyphIndexes(glyphs);
    QFixed advance;
    for (const QPointF& step : advances) advance += QFixed::fromReal(step.x());
    const QFixed line = QFixed::fromReal(std::clamp(width, 0.0, 0x7fffff / 64.0));
    QFixed x;
    if (alignment & Qt::AlignRight) {
      x = line - advance;
    } else if (alignment & Qt::AlignHCenter) {
      x = (line - advance) / 2;
    }
    const QFixed ascent = QFixed::fromReal(sized.ascent());
    layout->width = advance.toReal();
    layout->height = (ascent + QFixed::fromReal(sized.descent())).ceil().toReal();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QPointF at(x.toReal(), ascent.toReal());
      layout->glyphs.append(glyphs[i]);
      layout->positions.append(at);
      layout->ink |= sized.boundingRect(glyphs[i]).translated(at);
      x += QFixed::fromReal(advances[i].x());
    }
  }
  layouts.insert(key, layout, 1);
  return *layout;
}

// A glyph of a family at a size, under a transform's scale, and, for a picture, at a place within a pixel
// in 64ths.
struct GlyphKey {
  QString family;
  quint32 glyph = 0;
  int size = 0;
  qreal across = 1, down = 1;
  QPoint within;
  bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.family, key.glyph, key.size, key.across, key.down, key.within.x(),
                    key.within.y());
}

// A glyph's coverage as the raster engine would blend it onto the window, at a place within a pixel, cut to
// where it covers anything.
struct Picture {
  QImage coverage;  // Alpha8.
  QPoint offset;    // From the whole pixel of the glyph's position.
  bool gamma = false;
};

// How a glyph of a size is drawn under a transform: from a picture, as the raster engine draws small glyphs,
// or by filling its outline, as it draws large ones.
struct Way {
  bool pictured = false;
  QPainterPath outline;  // For a large glyph, at the origin.
};

Way WayOf(const GlyphKey& key, const QTransform& device, QRasterPaintEngine* raster) {
  static QCache<GlyphKey, Way> ways(kOutlinesCost);
  if (const Way* known = ways.object(key)) return *known;
  auto* way = new Way;
  const QRawFont sized = SizedFace(key.family, key.size);
  way->pictured = raster && sized.isValid() && raster->shouldDrawCachedGlyphs(EngineOf(sized), device);
  if (!way->pictured && sized.isValid()) way->outline = sized.pathForGlyph(key.glyph);
  const Way copy = *way;
  ways.insert(key, way, std::max<qsizetype>(64, way->outline.elementCount() * 24));
  return copy;
}

// The picture of a small glyph, drawn by the engine itself into an empty image under the same scale and at
// the same place within a pixel, so that it is the coverage that the engine would blend onto the window.
Picture PictureOf(const GlyphKey& key, QPainter::RenderHints hints) {
  static QCache<GlyphKey, Picture> pictures(kPicturesCost);
  if (const Picture* known = pictures.object(key)) return *known;
  const QRawFont sized = SizedFace(key.family, key.size);
  if (!sized.isValid()) return {};
  const qreal scale = std::max(std::abs(key.across), std::abs(key.down));
  const int margin = int(std::ceil(key.size * scale)) + 4;
  QImage drawn(margin * 3, margin * 3, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    painter.setRenderHints(hints);
    painter.setPen(Qt::white);
    painter.setTransform(QTransform(key.across, 0, 0, key.down, margin + key.within.x() / 64.0,
                                    margin + key.within.y() / 64.0));
    QGlyphRun run;
    run.setRawFont(sized);
    run.setGlyphIndexes({key.glyph});
    run.setPositions({QPointF()});
    painter.drawGlyphRun(QPointF(), run);
  }
  // The box of what was drawn: each line is read from its ends inward, and what lies between its first and
  // last drawn pixel is not read.
  const int across = drawn.width(), down = drawn.height();
  int left = across, top = down, right = -1, bottom = -1;
  for (int y = 0; y < down; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    int first = 0;
    while (first < across && qAlpha(line[first]) == 0) ++first;
    if (first == across) continue;
    int last = across - 1;
    while (qAlpha(line[last]) == 0) --last;
    left = std::min(left, first), right = std::max(right, last), top = std::min(top, y), bottom = y;
  }
  auto* picture = new Picture;
  picture->gamma = EngineOf(sized)->expectsGammaCorrectedBlending();
  if (right >= left) {
    picture->coverage =
        drawn.copy(left, top, right - left + 1, bottom - top + 1).convertToFormat(QImage::Format_Alpha8);
    picture->offset = QPoint(left - margin, top - margin);
  }
  const Picture copy = *picture;
  pictures.insert(key, picture, std::max<qsizetype>(64, picture->coverage.sizeInBytes()));
  return copy;
}

struct Look {
  QString family;
  int size = 0;
  QColor color;
  QPointF origin;  // Of the line, in the item.
  QList<quint32> glyphs;
  QList<QPointF> positions;
  QRectF rect;  // Where it draws, in the item.
  bool operator==(const Look&) const = default;
};

// What a node last drew of each glyph, so that a frame that draws it again under the same transform looks
// nothing up.
struct Drawn {
  GlyphKey key;
  Way way;
  Picture picture;
};

// What a Text's glyph node paints, at the same positions: a small glyph blended from its coverage with the
// pen as the raster engine blends it, a large one's outline filled.
void Paint(QPainter& painter, const Look& look, std::vector<Drawn>& drawn) {
  const QTransform device = painter.deviceTransform();
  QPaintEngine* engine = painter.paintEngine();
  auto* raster = engine && engine->type() == QPaintEngine::Raster && device.type() <= QTransform::TxScale
                     ? static_cast<QRasterPaintEngine*>(engine)
                     : nullptr;
  painter.setPen(look.color);
  painter.setBrush(Qt::NoBrush);
  drawn.resize(look.glyphs.size());
  for (qsizetype i = 0; i < look.glyphs.size(); ++i) {
    const QPointF at = look.origin + look.positions[i];
    GlyphKey key{look.family, look.glyphs[i], look.size, device.m11(), device.m22(), {}};
    Drawn& last = drawn[i];
    const bool same = last.key.glyph == key.glyph && last.key.size == key.size &&
                      last.key.across == key.across && last.key.down == key.down &&
                      last.key.family == key.family;
    if (!same) last = {key, WayOf(key, device, raster), {}};
    if (last.way.pictured && raster) {
      const QFixedPoint place = QFixedPoint::fromPointF(device.map(at));
      const QPoint whole(place.x.floor().toInt(), place.y.floor().toInt());
      key.within = QPoint(place.x.value() - whole.x() * 64, place.y.value() - whole.y() * 64);
      if (!same || last.key.within != key.within) {
        last.key = key;
        last.picture = PictureOf(key, painter.renderHints());
      }
      const QImage& coverage = last.picture.coverage;
      if (coverage.isNull()) continue;
      raster->updatePen(painter.pen());
      raster->alphaPenBlt(coverage.constBits(), int(coverage.bytesPerLine()), 8,
                          whole.x() + last.picture.offset.x(), whole.y() + last.picture.offset.y(),
                          coverage.width(), coverage.height(), last.picture.gamma);
    } else if (!last.way.outline.isEmpty()) {
      const QPainter::RenderHints hints = painter.renderHints();
      if (hints.testFlag(QPainter::TextAntialiasing)) painter.setRenderHint(QPainter::Antialiasing);
      painter.fillPath(last.way.outline.translated(QFixedPoint::fromPointF(at).toPointF()), look.color);
      painter.setRenderHints(hints);
    }
  }
}

// Drawn in software, straight onto the window's painter.
class SoftwareGlyph : public PainterNode<Look> {
 public:
  using PainterNode::PainterNode;

 private:
  void PaintOn(QPainter& painter) override { Paint(painter, look(), _drawn); }
  bool KeepsWhatItPainted() const override { return true; }

  std::vector<Drawn> _drawn;
};

// A screen reader meets it as it met the Text that it replaces: static text, named by its text.
class GlyphPrivate : public QQuickItemPrivate {
 public:
  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
};

}  // namespace

Glyph::Glyph(QQuickItem* parent) : QQuickItem(*new GlyphPrivate, parent) {
  setFlag(ItemHasContents);
}

void Glyph::Register() {
  qmlRegisterType<Glyph>("Kit", 1, 0, "Glyph");
}

void Glyph::setText(const QString& text) {
  SetProperty(*this, _text, text, &Glyph::textChanged, &Glyph::Changed);
}

void Glyph::setFamily(const QString& family) {
  SetProperty(*this, _family, family, &Glyph::familyChanged, &Glyph::Changed);
}

void Glyph::setPixelSize(int size) {
  SetProperty(*this, _pixelSize, size, &Glyph::pixelSizeChanged, &Glyph::Changed);
}

void Glyph::setColor(const QColor& color) {
  SetProperty(*this, _color, color, &Glyph::colorChanged, &Glyph::update);
}

void Glyph::setHorizontalAlignment(int alignment) {
  SetProperty(*this, _horizontal, alignment, &Glyph::horizontalAlignmentChanged, &Glyph::update);
}

void Glyph::setVerticalAlignment(int alignment) {
  SetProperty(*this, _vertical, alignment, &Glyph::verticalAlignmentChanged, &Glyph::update);
}

qreal Glyph::contentWidth() const {
  return _contentWidth;
}

// The width follows the text, the family and the size; it is shaped only once all three are set.
void Glyph::Changed() {
  update();
  if (!isComponentComplete()) return;
  const qreal width =
      _text.isEmpty() || _pixelSize <= 0 ? 0 : LayoutOf(_family, _text, _pixelSize, 0, Qt::AlignLeft).width;
  if (width == _contentWidth) return;
  _contentWidth = width;
  Q_EMIT contentWidthChanged();
}

void Glyph::componentComplete() {
  QQuickItem::componentComplete();
  Changed();
}

void Glyph::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* Glyph::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (_text.isEmpty() || _pixelSize <= 0) {
    delete old;
    return nullptr;
  }
  const Layout& layout = LayoutOf(_family, _text, _pixelSize, width(), _horizontal);
  Look look{_family, _pixelSize, _color, {}, layout.glyphs, layout.positions, {}};
  const qreal free = height() - layout.height;
  look.origin.setY(_vertical & Qt::AlignBottom ? free : _vertical & Qt::AlignVCenter ? free / 2 : 0);
  look.rect = layout.ink.translated(look.origin).adjusted(-2, -2, 2, 2);
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old ? static_cast<SoftwareGlyph*>(old) : new SoftwareGlyph(window());
    node->Set(look);
    return node;
  }
  // On a graphics processor, a picture of the same glyph at the window's scale.
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const QRect bounds = look.rect.toAlignedRect();
  QImage image((bounds.size() * ratio).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(QTransform::fromScale(ratio, ratio).translate(-bounds.x(), -bounds.y()));
    std::vector<Drawn> drawn;
    Paint(painter, look, drawn);
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setRect(bounds);
  return node;
}

}  // namespace domovane::ui
