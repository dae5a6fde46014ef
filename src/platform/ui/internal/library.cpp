#include "platform/ui/internal/library.h"

#include <fmt/format.h>
#include <private/qfontengine_p.h>
#include <private/qquicktext_p_p.h>
#include <private/qrawfont_p.h>

#include <algorithm>
#include <ranges>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QPainter>
#include <QQuickImageProvider>
#include <QResource>
#include <QtEndian>

#include "base/log.h"
#include "platform/ui/internal/glyph.h"
#include "platform/ui/internal/ground.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/object.h"
#include "platform/ui/packages.h"

namespace domovane::ui {
namespace {

constexpr char kKitRoot[] = "/kit";
constexpr char kBackstage[] = R"(import QtQuick
import Kit
Item {
  readonly property QtObject theme: Theme
  objectName: "backstage"
  width: Theme.stageWidth
  height: Theme.stageHeight
})";

// The kit that the packages' QML is compiled against, as its packer stamps it from its content. Qt's disk
// cache takes a package file's compiled form as long as the file itself is the same, but that form holds what
// it found in the kit's types (an alias into one names the property by its place), so a package is mounted
// under a root of its bytes and the kit together: a new kit compiles every package again.
QByteArray gKitStamp;

const uchar* Unsigned(const std::string& bytes) {
  return reinterpret_cast<const uchar*>(bytes.data());
}

// Qt trusts the offsets of a resource in memory, so one that points outside must not reach it: the header's,
// and those of each entry of the tree, to its name, its data or its children.
bool IsWholeResource(std::string_view bytes) {
  constexpr std::size_t kHeaderSize = 20;
  if (bytes.size() < kHeaderSize || !bytes.starts_with("qres")) return false;
  const auto At = [&](std::size_t at, std::size_t size) {
    return at <= bytes.size() && size <= bytes.size() - at;
  };
  const auto U16 = [&](std::size_t at) { return qFromBigEndian<quint16>(&bytes[at]); };
  const auto U32 = [&](std::size_t at) { return qFromBigEndian<quint32>(&bytes[at]); };
  const quint32 version = U32(4);
  const std::size_t tree = U32(8), data = U32(12), names = U32(16);
  if (version < 1 || version > 3 || !At(tree, 0) || !At(data, 0) || !At(names, 0)) return false;
  const std::size_t entrySize = version == 1 ? 14 : 22;
  constexpr quint16 kDirectory = 0x02;
  // Each folder's children come after it, so the walk ends.
  std::vector<std::size_t> pending = {0};
  while (!pending.empty()) {
    const std::size_t node = pending.back();
    pending.pop_back();
    const std::size_t at = tree + node * entrySize;
    if (!At(at, entrySize)) return false;
    const std::size_t name = names + U32(at);
    if (node > 0 && (!At(name, 6) || !At(name + 6, 2 * std::size_t(U16(name))))) return false;
    // Qt takes the root for a folder, whatever its flags say.
    if (node > 0 && !(U16(at + 4) & kDirectory)) {
      const std::size_t content = data + U32(at + 10);
      if (!At(content, 4) || !At(content + 4, U32(content))) return false;
      continue;
    }
    const std::size_t count = U32(at + 6), first = U32(at + 10);
    if (first <= node || count > bytes.size() / entrySize || !At(tree + (first + count) * entrySize, 0)) {
      return false;
    }
    for (std::size_t child = first; child < first + count; ++child) pending.push_back(child);
  }
  return true;
}

// The first frame of a text asks the font engine for the box of each of its glyphs, as the software renderer
// places glyphs, and the engine loads each glyph from the font the first time it is asked: most of a new
// screen's first frame. A copy made ahead asks the same of its texts as laid out, which draws nothing, so
// that the frame finds them known: of the hidden ones too, since the code that opens a screen shows some (a
// heater's temperature, the parts of a layout that its model has).
void MeasureGlyphs(const QTextLayout& layout) {
  for (const QGlyphRun& run : layout.glyphRuns()) {
    QFontEngine* engine = QRawFontPrivate::get(run.rawFont())->fontEngine;
    if (!engine) continue;
    const QFontEngine::GlyphFormat format =
        engine->glyphFormat != QFontEngine::Format_None ? engine->glyphFormat : QFontEngine::Format_A32;
    for (const quint32 glyph : run.glyphIndexes()) engine->alphaMapBoundingBox(glyph, {}, {}, format);
  }
}

void MeasureGlyphs(QQuickItem* item) {
  if (auto* text = qobject_cast<QQuickText*>(item)) {
    QQuickTextPrivate* shown = QQuickTextPrivate::get(text);
    if (!shown->richText) MeasureGlyphs(shown->layout);
    if (shown->elideLayout) MeasureGlyphs(*shown->elideLayout);
  }
  for (QQuickItem* child : item->childItems()) MeasureGlyphs(child);
}

// Whether a sound can reach anyone. On desktop Linux Qt plays through a PulseAudio server (PipeWire's
// stands in for one), found where libpulse looks: PULSE_SERVER, the user's runtime folder or the system's.
bool HasSoundOutput() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
  if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return (!runtime.isEmpty() && QFileInfo::exists(runtime + "/pulse/native")) ||
         QFileInfo::exists("/run/pulse/native") || QFileInfo::exists("/var/run/pulse/native");
#else
  return true;
#endif
}

}  // namespace

class Library::PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(Image) {}

  QString Publish(const PicturePtr& picture) {
    std::erase_if(_published, [](const auto& entry) { return entry.second.expired(); });
    const QString id = QString::number(picture->image().cacheKey());
    _published[id] = picture;
    return "image://picture/" + id;
  }

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    const PicturePtr picture = _published[id].lock();
    if (!picture) return {};
    *size = picture->image().size();
    return picture->image();
  }

 private:
  std::map<QString, std::weak_ptr<const Picture>> _published;
};

// Discs of one colour, "image://disc/RRGGBB" or "AARRGGBB" at the size asked for. Drawn in software, a
// rounded rectangle paints its own disc for every item that has one, each time one is made; a picture is
// drawn once for each size and colour, and the pixmap cache shares it between every item that shows it.
class Library::DiscProvider : public QQuickImageProvider {
 public:
  DiscProvider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
    constexpr int kLargest = 2048;
    const QSize wanted(std::clamp(requested.width(), 1, kLargest),
                       std::clamp(requested.height(), 1, kLargest));
    QImage image(wanted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QColor colour('#' + id);
    if (colour.isValid()) {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(QRectF(QPointF(0, 0), wanted));
    }
    *size = image.size();
    return image;
  }
};

Library::Library(const std::string& kitFile) : _kitFile(ToQt(kitFile)), _pictures(new PictureProvider) {
  _engine.addImageProvider("picture", _pictures);
  _engine.addImageProvider("disc", new DiscProvider);
  if (!QResource::registerResource(_kitFile, kKitRoot)) throw Error("cannot read " + kitFile);
  gKitStamp = QByteArray::number(
      QResource(QString(":") + kKitRoot + "/Kit/qmldir").lastModified().toMSecsSinceEpoch());
  _engine.addImportPath(QString("qrc:") + kKitRoot);
  // Qt checks the qmldir of a module that it does not know by name at every file that imports it, and the
  // check grows with the square of the kit's types; known, the module is taken as it is.
  qmlRegisterModule("Kit", 1, 0);
  Ground::Register();
  Glyph::Register();
  _backstage.reset(Make(Compile("backstage", kBackstage)));
  // Every screen is a page. Its types load on the type loader's thread while the start goes on, so that the
  // first screen's compile, which would wait for that thread to load them, finds them loaded.
  _pageTypes = std::make_unique<QQmlComponent>(
      &_engine, QUrl(QString("qrc:") + kKitRoot + "/Kit/pages/Page.qml"), QQmlComponent::Asynchronous);
}

Library::~Library() {
  for (const auto& [root, bytes] : _mounted) QResource::unregisterResource(Unsigned(bytes), root);
  QResource::unregisterResource(_kitFile, kKitRoot);
}

QString Library::RootOf(std::string_view bytes) {
  return RootOf(bytes, gKitStamp);
}

QString Library::RootOf(std::string_view bytes, QByteArrayView kit) {
  if (!IsWholeResource(bytes)) return {};
  // The digest names the content, and guards nothing: a downloaded bundle's signature has been checked.
  // BLAKE2b takes a sixth of the time of Qt's SHA-256, which the start felt.
  QCryptographicHash hash(QCryptographicHash::Blake2b_256);
  hash.addData(QByteArrayView(bytes));
  hash.addData(kit);
  return "/" + hash.result().toHex().left(16);
}

QString Library::Mount(std::string bytes) {
  const QString root = RootOf(bytes);
  if (root.isEmpty()) return {};
  const auto [entry, isNew] = _mounted.try_emplace(root, std::move(bytes));
  if (!isNew || QResource::registerResource(Unsigned(entry->second), root)) return root;
  _mounted.erase(entry);
  return {};
}

QQmlComponent& Library::Compile(const std::string& key, const QByteArray& source) {
  std::unique_ptr<QQmlComponent>& component = _compiled[key];
  if (component && !component->isError()) return *component;
  component = std::make_unique<QQmlComponent>(&_engine);
  if (source.isEmpty()) {
    component->loadUrl(QUrl(ToQt(key)));
  } else {
    component->setData(source, QUrl());
  }
  return *component;
}

QQuickItem* Library::MakeFromUrl(std::string_view url) {
  const Packages::Entry& entry = Packages::o().Resolve(url);
  const auto serves = [&](const Spare& spare) { return spare.url == url && spare.file == entry.file; };
  // A copy made first; else one that waits goes, made here instead.
  auto spare = std::ranges::find_if(_spares, [&](const Spare& spare) { return serves(spare) && spare.item; });
  if (spare == _spares.end()) spare = std::ranges::find_if(_spares, serves);
  if (spare != _spares.end()) {
    std::unique_ptr<QQuickItem> item = std::move(spare->item);
    _spares.erase(spare);
    if (item) return item.release();
  }
  try {
    return Make(Compile(entry.file), entry.properties);
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", url, error.what()));
  }
}

void Library::ReserveSpare(std::string_view group, std::string_view url, bool foreseen, int copies) {
  if ((foreseen && HasSpare(url)) || copies < 1) return;
  const Packages::Entry* resolved = nullptr;
  try {
    resolved = &Packages::o().Resolve(url);
  } catch (const Error&) {
    return;  // Its package has gone already; the next opening makes its own.
  }
  const Packages::Entry& entry = *resolved;
  std::erase_if(_spares, [&](const Spare& spare) { return spare.url == url; });
  for (int copy = 0; copy < std::min(copies, kMostCopies); ++copy)
    _spares.push_back(
        {std::string(group), std::string(url), entry.file, entry.properties, nullptr, foreseen});
  // The groups of the last ones of the same sort, newest first.
  std::vector<std::string_view> groups;
  for (auto spare = _spares.rbegin(); spare != _spares.rend(); ++spare) {
    if (spare->foreseen == foreseen && std::ranges::find(groups, spare->group) == groups.end())
      groups.push_back(spare->group);
  }
  const std::size_t kept = foreseen ? kForeseenGroups : kSpareGroups;
  if (groups.size() <= kept) return;
  const std::vector<std::string> dropped(groups.begin() + kept, groups.end());
  std::erase_if(_spares, [&](const Spare& spare) {
    return spare.foreseen == foreseen && std::ranges::count(dropped, spare.group) > 0;
  });
}

bool Library::MakeSpare(bool foreseen) {
  const auto waits = [&](const Spare& spare) { return !spare.item && spare.foreseen == foreseen; };
  auto waiting = std::ranges::find_if(_spares, waits);
  if (waiting == _spares.end()) return false;
  // Of those foreseen, the newest group's, in order: the last to be foreseen are the likeliest next, and a
  // screen's own component comes before the rows in it.
  if (foreseen) {
    const std::string& newest = std::ranges::find_if(_spares | std::views::reverse, waits)->group;
    waiting = std::ranges::find_if(_spares,
                                   [&](const Spare& spare) { return waits(spare) && spare.group == newest; });
  }
  if (Fills(*waiting)) {
    const std::string group = waiting->group, url = waiting->url;
    std::erase_if(
        _spares, [&](const Spare& spare) { return !spare.item && spare.group == group && spare.url == url; });
    return true;
  }
  try {
    waiting->item.reset(Make(Compile(waiting->file), waiting->properties));
    MeasureGlyphs(waiting->item.get());
  } catch (const Error&) {
    // The copy that the screen makes when it opens will say so where it matters.
    _spares.erase(waiting);
  }
  return true;
}

bool Library::WaitingSpares(bool foreseen) const {
  return std::ranges::any_of(_spares,
                             [&](const Spare& spare) { return !spare.item && spare.foreseen == foreseen; });
}

bool Library::HasSpare(std::string_view url) const {
  return std::ranges::any_of(_spares, [&](const Spare& spare) { return spare.url == url; });
}

bool Library::HasSpareGroup(std::string_view group) const {
  return std::ranges::any_of(_spares, [&](const Spare& spare) { return spare.group == group; });
}

// Whether the copies of its address made for its group already reach down a stage.
bool Library::Fills(const Spare& waiting) const {
  double extent = 0;
  for (const Spare& spare : _spares) {
    if (spare.item && spare.group == waiting.group && spare.url == waiting.url)
      extent += spare.item->height();
  }
  return extent > 0 && extent >= backstage()->height();
}

int Library::ReadySpares() const {
  return static_cast<int>(
      std::ranges::count_if(_spares, [](const Spare& spare) { return spare.item != nullptr; }));
}

void Library::DropSpares() {
  _spares.clear();
}

void Library::CollectScripts() {
  _engine.collectGarbage();
}

QQuickItem* Library::MakeBare(std::string_view type) {
  return MakeFromSource(fmt::format("import Kit\n{} {{}}", type));
}

QQuickItem* Library::MakeFromSource(const std::string& qml) {
  return Make(Compile(qml, QByteArray::fromStdString(qml)));
}

QQuickItem* Library::Make(QQmlComponent& component, const JsonObject& properties) {
  QQmlContext* context = component.creationContext() ? component.creationContext() : _engine.rootContext();
  std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(context) : nullptr);
  if (!object) throw Error(component.errorString().trimmed().toStdString());

  QVariantMap initial;
  for (const auto& member : properties) {
    initial[ToQt(member.key())] = ToVariant(object.get(), member.key(), member.value());
  }
  component.setInitialProperties(object.get(), initial);
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) item->setParentItem(backstage());
  component.completeCreate();

  if (component.isError()) throw Error(component.errorString().trimmed().toStdString());
  if (!item) throw Error("the root of a component must be an item");
  return static_cast<QQuickItem*>(object.release());
}

QColor Library::Color(const QString& name) const {
  const QVariant themed = Read(ReadObject(backstage(), "theme"), name.toStdString());
  const QColor color = themed.typeId() == QMetaType::QColor ? themed.value<QColor>() : QColor(name);
  if (!color.isValid()) CLog::Warning(fmt::format("unknown colour \"{}\"", name.toStdString()));
  return color;
}

QString Library::Publish(const PicturePtr& picture) {
  return _pictures->Publish(picture);
}

void Library::SetSound(std::string wav, double volume) {
  _sound.reset();
  _soundFile.reset();
  _wav = std::move(wav);
  _volume = volume;
}

// The audio module loads at the first tap that will sound, not at start-up: with the sound off, or with
// nothing to play it on, it would cost 2.8 MiB for silence. Where it is missing, taps stay silent.
void Library::PlaySound() {
  if (_wav.empty() || !(_volume > 0) || !HasSoundOutput()) return;
  if (!_soundFile) {
    _soundFile = std::make_unique<QTemporaryFile>();
    if (!_soundFile->open() || _soundFile->write(_wav.data(), std::ssize(_wav)) < 0) return;
    _soundFile->flush();
    QQmlComponent& player = Compile("sound", "import QtMultimedia\nSoundEffect {}");
    if (!player.isReady()) return;
    _sound.reset(player.createWithInitialProperties(
        {{"source", QUrl::fromLocalFile(_soundFile->fileName())}, {"volume", _volume}}));
  }
  if (_sound) QMetaObject::invokeMethod(_sound.get(), "play");
}

}  // namespace domovane::ui
