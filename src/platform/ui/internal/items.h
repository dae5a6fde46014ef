// Reading, writing and watching the properties of QML items. Every function accepts a null object.
#pragma once

#include <QJSValue>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/json.h"

namespace domovane::ui {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

bool HasProperty(QObject* object, std::string_view name);
// The index in the object's meta-object of a property that it declares (a plain name); -1 when it has none.
int PropertyIndex(QObject* object, std::string_view name);
// Invalid when there is no such property.
QVariant Read(QObject* object, std::string_view name);
// Replaces the property's binding. A missing property or an unfit value is a warning.
void Write(QObject* object, std::string_view name, const QVariant& value);
// `value` as the property wants it; for a colour, that may be the name of one in the theme.
QVariant ToVariant(QObject* object, std::string_view name, const Json& value);

inline double ReadNumber(QObject* object, std::string_view name) {
  return Read(object, name).toDouble();
}
inline bool ReadFlag(QObject* object, std::string_view name) {
  return Read(object, name).toBool();
}
std::string ReadText(QObject* object, std::string_view name);
inline QObject* ReadObject(QObject* object, std::string_view name) {
  return Read(object, name).value<QObject*>();
}
inline std::string PrimitiveOf(QObject* object) {
  return ReadText(object, "primitive");
}

// "touchable" and "opaque" hold for any item, whether or not its QML declares them.
bool IsTouchable(const QQuickItem* item);
bool IsOpaque(const QQuickItem* item);
bool IsButton(std::string_view primitive);
// A web view's insides are the web engine's own, whose types the UI layer cannot vouch for: every walk
// through the items stops at its frame.
inline bool KeepsItsInsides(QObject* item) {
  return Read(item, "primitive").toString() == QLatin1String("web");
}
// Such a frame, from its making to its end.
void NoteForeignFrame(QQuickItem* frame, bool alive);
// Whether the item lies inside such a frame; asked of the frames, so the item itself is never touched.
bool IsInsideForeignFrame(const QQuickItem* item);
// Whether the item is a Widget, and so keeps its children's names to itself.
bool IsWidget(std::string_view primitive);
// The item under which children made at run time go.
QQuickItem* HolderOf(QQuickItem* item);

// Calls a QML function that takes a point.
QJSValue CallAt(QObject* object, const char* function, QPointF point);
// Calls back on a signal such as "textChanged()", for as long as `context` lives.
void Watch(QObject* object, const char* signal, QObject* context, Callback<> callback);
// Runs the layouts in `item` that would otherwise wait for the end of the frame.
void LayOut(QQuickItem* item);
// Lays out all that waits to on the stage under `root`, before a position is read against it.
void LayOutStage(QQuickItem* root);

}  // namespace domovane::ui
