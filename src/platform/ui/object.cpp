/*
 * Drives one QML item through a node that the scene binds in the constructor and unbinds in the
 * destructor. Getters mostly read the item's properties, while setters write through liveItem(),
 * which turns null on disposal, so late calls change nothing. The scale, the pivot, running
 * tweens, markup and the caller's data are kept on the node, beside the item. Listeners given
 * through On() are also recorded in the object, so that a later one can replace them.
 */
#include "platform/ui/object.h"

#include <private/qquickitem_p.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMatrix4x4>
#include <QScopedValueRollback>

#include "platform/ui/component.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"
#include "platform/ui/stage.h"

namespace domovane::ui {
namespace {

// The code's own scale: one factor for each axis, and apart from any that the QML binds for a pressed look.
class Stretch : public QQuickTransform {
 public:
  // The item is also the QObject parent, so it deletes the transform along with itself.
  explicit Stretch(QQuickItem* item) : QQuickTransform(item), _item(item) { appendToItem(item); }

  QPointF factors() const { return _factors; }

  void SetFactors(QPointF factors) {
    if (std::exchange(_factors, factors) != factors) update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D origin(_item->transformOriginPoint());
    // The last step applies to a point first. With the origin at 50 and a factor of 2, 60 becomes
    // 10, then 20, then 70, while 50 stays where it is.
    matrix->translate(origin);
    matrix->scale(_factors.x(), _factors.y());
    matrix->translate(-origin);
  }

 private:
  QQuickItem* _item;
  QPointF _factors{1, 1};
};

QPointF ScaleOf(const Node* node) {
  return node && node->stretch ? static_cast<Stretch*>(node->stretch)->factors() : QPointF(1, 1);
}

std::string_view Either(QQuickItem* item, std::string_view preferred, std::string_view other) {
  return HasProperty(item, preferred) ? preferred : other;
}

// Some widgets have both, with `text` as the smaller print.
std::string_view TextProperty(QQuickItem* item) {
  return Either(item, "title", "text");
}

std::string_view IconProperty(QQuickItem* item) {
  return PrimitiveOf(item) == "loader" ? "url" : "icon";
}

bool SameOwner(const Lifetime& a, const Lifetime& b) {
  // Compares ownership, not the object pointed at, so the answer holds even after the owner has
  // expired.
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::string Rgba(double red, double green, double blue, double alpha) {
  // Parts out of range are clamped, and alpha comes first in the text: Rgba(1.5, 0, 0) gives
  // "#ffff0000".
  const auto part = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
  return QColor::fromRgbF(part(red), part(green), part(blue), part(alpha))
      .name(QColor::HexArgb)
      .toStdString();
}

Object::Object(std::string_view type) {
  Scene::Get().Bind(*this, type);
}

Object::~Object() {
  EndLifetime();
  if (_node) Scene::Get().Unbind(*this);
}

void Object::Dispose() {
  // Set before anything else, so a handler that disposes of the object again returns here, and
  // setters called during the removal do nothing.
  if (std::exchange(_disposed, true)) return;
  // Holds the object until this function returns, even if a step below drops the last other
  // reference.
  const std::shared_ptr<Object> self = weak_from_this().lock();
  // Must come before the listeners are silenced and removed, or they would not hear that the
  // object leaves the stage.
  if (_node && !_node->disposed) Scene::Get().Announce(item(), false);
  EndLifetime();
  RemoveEventListeners();
  _bound.clear();
  if (_node) Scene::Get().Dispose(*_node);
}

QQuickItem* Object::item() const {
  return _node ? _node->item : nullptr;
}

QQuickItem* Object::liveItem() const {
  return _disposed ? nullptr : item();
}

Object& Object::Adopt(QQuickItem* item, const Class& wanted) {
  return Scene::Get().ObjectOf(item, wanted, this);
}

std::string Object::name() const {
  return ReadText(item(), "name");
}

void Object::SetName(std::string_view name) {
  Set("name", name);
}

Component* Object::parent() const {
  if (!liveItem()) return nullptr;
  Scene& scene = Scene::Get();
  for (QQuickItem* above = item()->parentItem(); above; above = above->parentItem()) {
    const Node* node = scene.Find(above);
    // An ancestor with objects of its own counts only if it or this item was made by code; a
    // widget counts either way. Plain items that QML puts in between are passed over.
    const bool holdsIt = node && !node->objects.empty() && (_node->madeByCode || node->madeByCode);
    if (holdsIt || IsWidget(PrimitiveOf(above))) return &scene.As<Component>(above);
  }
  return nullptr;
}

void Object::RemoveFromParent() {
  if (liveItem()) Scene::Get().Detach(*_node);
}

bool Object::onStage() const {
  return liveItem() && item()->window();
}

double Object::x() const {
  return ReadNumber(item(), "x");
}

double Object::y() const {
  return ReadNumber(item(), "y");
}

double Object::width() const {
  // Runs any pending layout first, so a size that follows from a fresh change of content is up to
  // date.
  LayOut(item());
  return ReadNumber(item(), "width");
}

double Object::height() const {
  LayOut(item());
  return ReadNumber(item(), "height");
}

double Object::sourceWidth() const {
  return _node ? _node->sourceSize.width() : 0;
}

double Object::sourceHeight() const {
  return _node ? _node->sourceSize.height() : 0;
}

void Object::SetX(double x) {
  Write(liveItem(), "x", x);
}

void Object::SetY(double y) {
  Write(liveItem(), "y", y);
}

void Object::SetPosition(double x, double y) {
  SetX(x);
  SetY(y);
}

void Object::SetWidth(double width) {
  Write(liveItem(), "width", width);
}

void Object::SetHeight(double height) {
  Write(liveItem(), "height", height);
}

void Object::SetSize(double width, double height) {
  SetWidth(width);
  SetHeight(height);
}

Point Object::ToStage(Point local) const {
  if (!onStage()) return local;
  QQuickItem* root = Stage::o().root().item();
  // The item's place depends on the layouts above it too, so the whole stage is laid out before
  // the point is mapped.
  LayOutStage(root);
  const QPointF mapped = item()->mapToItem(root, QPointF(local.x, local.y));
  return {mapped.x(), mapped.y()};
}

Point Object::FromStage(Point point) const {
  if (!onStage()) return point;
  const QPointF mapped = item()->mapFromItem(Stage::o().root().item(), QPointF(point.x, point.y));
  return {mapped.x(), mapped.y()};
}

double Object::scaleX() const {
  return ScaleOf(_node).x();
}

double Object::scaleY() const {
  return ScaleOf(_node).y();
}

double Object::rotation() const {
  return ReadNumber(item(), "rotation");
}

void Object::SetScale(double x, double y) {
  if (!liveItem()) return;
  // Made at the first call and reused after that; until then ScaleOf() answers 1 for both axes.
  if (!_node->stretch) _node->stretch = new Stretch(item());
  static_cast<Stretch*>(_node->stretch)->SetFactors({x, y});
}

void Object::SetRotation(double degrees) {
  Write(liveItem(), "rotation", degrees);
}

void Object::SetPivot(double x, double y) {
  if (!liveItem()) return;
  _node->pivot = QPointF(x, y);
  // Qt takes a null point to mean that the named origin holds.
  item()->setTransformOrigin(QQuickItem::TopLeft);
  // The parts become a point by the present size: (0.5, 1) on 200 by 100 gives (100, 100). The
  // point does not follow a later resize by itself, while the parts on the node still hold.
  item()->setTransformOriginPoint({x * item()->width(), y * item()->height()});
}

void Object::SetSortingOrder(int order) {
  Write(liveItem(), "z", order);
}

double Object::alpha() const {
  return ReadNumber(item(), "opacity");
}

bool Object::visible() const {
  // Reads the item's own flag. QQuickItem::isVisible() would also be false when only a parent is
  // hidden.
  return liveItem() && QQuickItemPrivate::get(item())->explicitVisible;
}

bool Object::touchable() const {
  return IsTouchable(item());
}

bool Object::enabled() const {
  return item() && QQuickItemPrivate::get(item())->explicitEnable;
}

bool Object::grayed() const {
  return ReadFlag(item(), "grayed");
}

void Object::SetAlpha(double alpha) {
  Write(liveItem(), "opacity", alpha);
}

void Object::SetVisible(bool visible) {
  Write(liveItem(), "visible", visible);
}

void Object::SetTouchable(bool touchable) {
  // An item whose QML declares no such property gets it as a dynamic one. A disposed object takes
  // the other branch, with a null item.
  if (liveItem() && !Has("touchable")) {
    item()->setProperty("touchable", touchable);
  } else {
    Write(liveItem(), "touchable", touchable);
  }
}

void Object::SetEnabled(bool enabled) {
  Write(liveItem(), "enabled", enabled);
}

void Object::SetGrayed(bool grayed) {
  Write(liveItem(), "grayed", grayed);
}

void Object::SetOpaque(bool opaque) {
  if (liveItem() && !Has("opaque")) {
    item()->setProperty("opaque", opaque);
  } else {
    Write(liveItem(), "opaque", opaque);
  }
}

std::string Object::text() const {
  return _node && _node->markup ? *_node->markup : ReadText(item(), TextProperty(item()));
}

void Object::SetText(std::string_view text) {
  if (!liveItem()) return;
  // Text that replaces markup goes back to the plain format, so that "<b>" shows as those three
  // characters.
  if (std::exchange(_node->markup, std::nullopt)) Write(item(), "textFormat", Qt::PlainText);
  // Raised only while the text is written, so that whatever reacts to the change can tell the
  // code's writes from the user's typing.
  const QScopedValueRollback byCode(_node->settingText, true);
  Write(item(), TextProperty(item()), ToQt(text));
}

std::string Object::icon() const {
  return ReadText(item(), IconProperty(item()));
}

void Object::SetIcon(std::string_view url) {
  Write(liveItem(), IconProperty(item()), ToQt(url));
  if (url.starts_with("icon:")) return;
  Scene::Get().WakeLoaders(liveItem());
  // A picture from memory has no address, so an empty one changes nothing in QML.
  if (url.empty() && ReadFlag(liveItem(), "hasPicture")) QMetaObject::invokeMethod(item(), "urlChanged");
}

void Object::SetColor(std::string_view color) {
  Set(Either(item(), "tint", "color"), color);
}

bool Object::selected() const {
  return ReadFlag(item(), "selected");
}

void Object::SetSelected(bool selected) {
  QObject* controller = IsButton(PrimitiveOf(liveItem())) ? ReadObject(item(), "controller") : nullptr;
  if (!controller) return Write(liveItem(), "selected", selected);
  // A button with a controller is selected by turning the controller to the button's page. Passing
  // false does nothing here, since it names no other page to turn to.
  if (selected) Write(controller, "index", Read(item(), "page"));
}

void Object::Set(std::string_view property, const Json& value) {
  Write(liveItem(), property, ToVariant(liveItem(), property, value));
}

Json Object::Get(std::string_view property) const {
  const QVariant value = Read(item(), property);
  // A QJsonDocument holds only an array or an object at its top, so the value travels in an array
  // of one: 5 becomes [5], and at(0) takes it out again.
  const QByteArray text = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson();
  return json::Parse(text.toStdString()).value().at(0);
}

bool Object::Has(std::string_view property) const {
  return HasProperty(item(), property);
}

const std::any& Object::data() const {
  // The function returns a reference, so the empty answer has to outlive the call.
  static const std::any kNone;
  return _node ? _node->data : kNone;
}

void Object::SetData(std::any data) {
  if (liveItem()) _node->data = std::move(data);
}

void Object::On(std::string_view type, EventListener listener) {
  if (_disposed) return;
  // Drops the same owner's listener of this type both from the record and from the dispatcher;
  // those of other owners or types stay. The copy recorded below is what makes the next removal
  // possible.
  std::erase_if(_bound, [&](const auto& earlier) {
    const bool replaced = earlier.first == type && SameOwner(earlier.second.owner(), listener.owner());
    if (replaced) RemoveEventListener(type, earlier.second);
    return replaced;
  });
  _bound.emplace_back(type, listener);
  AddEventListener(type, std::move(listener));
}

Tween Object::Track(std::string_view property, Tween tween) {
  if (!_node) return tween;
  // Kills the earlier tween of this property and, in the same pass, forgets those that have ended.
  // The new tween has already read its starting value by now, so it goes on from where the old one
  // got to.
  std::erase_if(_node->tweens, [&](const auto& earlier) {
    if (earlier.first == property) earlier.second.Kill();
    return !earlier.second.running();
  });
  _node->tweens.emplace_back(property, tween);
  return tween;
}

Tween Object::TweenScale(double to, double seconds) {
  // Starts from the horizontal factor and sets both axes, so an uneven scale becomes even at the
  // first step.
  return Track("scale", Tween::Start(scaleX(), to, seconds, Bind([this](double scale) { SetScale(scale); })));
}

Tween Object::TweenProperty(std::string_view property, double to, double seconds) {
  // The name is copied, since the caller's view may be gone by the time the tween writes.
  const auto apply = [this, name = std::string(property)](double value) { Write(liveItem(), name, value); };
  return Track(property, Tween::Start(ReadNumber(item(), property), to, seconds, Bind(apply)));
}

void Object::KillTweens() {
  if (!_node) return;
  // The node's list is emptied before the loop, so a callback that starts or kills tweens does not
  // change what is being walked.
  for (const auto& [property, tween] : std::exchange(_node->tweens, {})) tween.Kill();
}

}  // namespace domovane::ui
