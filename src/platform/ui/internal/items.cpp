#include "platform/ui/internal/items.h"

#include <fmt/format.h>
#include <private/qqmldata_p.h>
#include <private/qqmlpropertycache_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <QColor>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSignalMapper>
#include <cassert>
#include <unordered_map>

#include "base/log.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

QVariant FromJson(const Json& value) {
  if (value.is_bool()) return value.get_bool();
  if (value.is_number()) return value.to_number<double>();
  if (value.is_string()) return ToQt(value.get_string());
  if (value.is_array()) {
    QVariantList list;
    for (const Json& element : value.get_array()) list.push_back(FromJson(element));
    return list;
  }
  if (value.is_object()) {
    QVariantMap map;
    for (const auto& member : value.get_object()) map[ToQt(member.key())] = FromJson(member.value());
    return map;
  }
  return QVariant::fromValue(nullptr);
}

struct PropertyIndices {
  QQmlPropertyCache::ConstPtr type;
  std::vector<std::pair<std::string, int>> names;
};

std::unordered_map<const QQmlPropertyCache*, PropertyIndices>& KnownIndices() {
  static std::unordered_map<const QQmlPropertyCache*, PropertyIndices> types;
  return types;
}

// A property that the item declares or that the code gave it (Object::SetTouchable and SetOpaque give one
// to an item that lacks it), as QObject::property() reads it.
QVariant ReadOwn(const QQuickItem* item, const char* name) {
  auto* object = const_cast<QQuickItem*>(item);
  if (const int index = PropertyIndex(object, name); index >= 0)
    return object->metaObject()->property(index).read(object);
  return item->dynamicPropertyNames().isEmpty() ? QVariant() : item->property(name);
}

}  // namespace

bool HasProperty(QObject* object, std::string_view name) {
  if (!object) return false;
  if (name.find('.') == name.npos) return PropertyIndex(object, name) >= 0;
  return QQmlProperty(object, ToQt(name)).isProperty();
}

int PropertyIndex(QObject* object, std::string_view name) {
  const QMetaObject* meta = object->metaObject();
  const QQmlData* data = QQmlData::get(object);
  if (!data || !data->propertyCache) return meta->indexOfProperty(std::string(name).c_str());
  // Every object of a QML type shares the type's property cache and lays its properties out alike, so a
  // name's index is looked up once for each type: the meta-object compares the name with every property of
  // every class down to QObject, some hundred of them, and a walk through the items asks each item several
  // names that most lack. The cache is held, so that no other type comes to stand at its address.
  PropertyIndices& known = KnownIndices()[data->propertyCache.data()];
  if (!known.type) known.type = data->propertyCache;
  for (const auto& [asked, index] : known.names) {
    // The debug builds hold every answer to the meta-object's own.
    assert(asked != name || index == meta->indexOfProperty(std::string(name).c_str()));
    if (asked == name) return index;
  }
  const int index = meta->indexOfProperty(std::string(name).c_str());
  known.names.emplace_back(name, index);
  return index;
}

std::string ReadText(QObject* object, std::string_view name) {
  if (!object) return {};
  if (name.find('.') == name.npos) {
    const int index = PropertyIndex(object, name);
    if (index < 0) return {};
    // A text is read straight into a string, as QMetaProperty::read() reads it into the variant that it
    // makes: every walk through the items reads each item's "name" and "primitive", and the variant and its
    // conversion cost as much again as the read.
    if (object->metaObject()->property(index).metaType() == QMetaType::fromType<QString>()) {
      QString text;
      QVariant any;
      int status = -1;
      void* argv[] = {&text, &any, &status};
      QMetaObject::metacall(object, QMetaObject::ReadProperty, index, argv);
      // A property may hand back a pointer to its own string in place of filling in the one given.
      return (argv[0] == &text ? text : *static_cast<const QString*>(argv[0])).toStdString();
    }
  }
  return Read(object, name).toString().toStdString();
}

QVariant Read(QObject* object, std::string_view name) {
  if (!object) return {};
  // A plain name by its index: every walk through the items reads each item's "primitive", and a QQmlProperty
  // costs many times as much to make. A dotted one (a group's, an attached one) needs it.
  QVariant value;
  if (name.find('.') == name.npos) {
    const int index = PropertyIndex(object, name);
    if (index < 0) return {};
    value = object->metaObject()->property(index).read(object);
  } else {
    value = QQmlProperty(object, ToQt(name)).read();
  }
  return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void Write(QObject* object, std::string_view name, const QVariant& value) {
  if (!object || QQmlProperty(object, ToQt(name)).write(value)) return;
  const std::string whose = Scene::Get().Describe(qobject_cast<QQuickItem*>(object));
  CLog::Warning(fmt::format("{} has no property \"{}\" that takes this value", whose, name));
}

QVariant ToVariant(QObject* object, std::string_view name, const Json& value) {
  const QVariant plain = FromJson(value);
  if (!object) return plain;
  switch (QQmlProperty(object, ToQt(name)).propertyType()) {
    case QMetaType::QColor:
      return Scene::Get().library().Color(plain.toString());
    case QMetaType::QStringList:
      return plain.toStringList();
    default:
      return plain;
  }
}

bool IsTouchable(const QQuickItem* item) {
  const QVariant touchable = item ? ReadOwn(item, "touchable") : QVariant(false);
  return !touchable.isValid() || touchable.toBool();
}

bool IsOpaque(const QQuickItem* item) {
  return item && ReadOwn(item, "opaque").toBool();
}

bool IsButton(std::string_view primitive) {
  return primitive == "button" || primitive == "dropdown";
}

bool IsWidget(std::string_view primitive) {
  return IsButton(primitive) || primitive == "widget" || primitive == "slider" || primitive == "progress";
}

QQuickItem* HolderOf(QQuickItem* item) {
  auto* holder = qobject_cast<QQuickItem*>(ReadObject(item, "holder"));
  return holder ? holder : item;
}

QJSValue CallAt(QObject* object, const char* function, QPointF point) {
  if (!object) return {};
  const QJSValue self = qmlEngine(object)->toScriptValue(object);
  const QJSValue result = self.property(function).callWithInstance(self, {point.x(), point.y()});
  if (!result.isError()) return result;
  CLog::Warning(fmt::format("{}: {}", function, result.toString().toStdString()));
  return {};
}

void Watch(QObject* object, const char* signal, QObject* context, Callback<> callback) {
  if (!object || object->metaObject()->indexOfSignal(signal) < 0) return;
  // A signal declared in QML can be connected only by name, and a name only to a slot.
  auto* relay = new QSignalMapper(context);
  relay->setMapping(object, 0);
  QObject::connect(object, fmt::format("{}{}", QSIGNAL_CODE, signal).c_str(), relay, SLOT(map()));
  QObject::connect(relay, &QSignalMapper::mappedInt, relay, [callback] { Guarded(callback); });
}

namespace {

std::vector<QQuickItem*>& ForeignFrames() {
  static std::vector<QQuickItem*> frames;
  return frames;
}

}  // namespace

void NoteForeignFrame(QQuickItem* frame, bool alive) {
  std::erase(ForeignFrames(), frame);
  if (alive) ForeignFrames().push_back(frame);
}

bool IsInsideForeignFrame(const QQuickItem* item) {
  return item && std::ranges::any_of(ForeignFrames(),
                                     [item](QQuickItem* frame) { return frame->isAncestorOf(item); });
}

void LayOutStage(QQuickItem* root) {
  // The window keeps the items that wait to lay themselves out, so that it lays out only those, as it would
  // before its next frame; a walk through every item of the stage would cost as much for each question.
  if (QQuickWindow* window = root ? root->window() : nullptr) {
    QQuickWindowPrivate::get(window)->polishItems();
  } else {
    LayOut(root);
  }
}

void LayOut(QQuickItem* item) {
  if (!item) return;
  if (!KeepsItsInsides(item)) {
    for (QQuickItem* child : item->childItems()) LayOut(child);
  }
  // A shape asks its window for the renderer, and crashes without one.
  if (!item->window() && item->inherits("QQuickShape")) return;
  if (QQuickItemPrivate::get(item)->polishScheduled) item->ensurePolished();
}

}  // namespace domovane::ui
