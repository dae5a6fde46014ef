// The base of everything on screen: one QML item, its place and look, its
// events and its life.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/events.h"
#include "base/json.h"
#include "platform/ui/tween.h"

class QQuickItem;

namespace domovane::ui {

class Component;
struct Node;

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Point center() const { return {x + width / 2, y + height / 2}; }
};

// These four bubble, and carry the finger's Point on the stage. A touch's move
// and end go to the object on which it began, wherever the finger is by then.
inline constexpr char kTouchBegin[] = "touchBegin";
inline constexpr char kTouchMove[] = "touchMove";
inline constexpr char kTouchEnd[] = "touchEnd";
inline constexpr char kClick[] = "click";

inline constexpr char kAddedToStage[] = "addedToStage";
inline constexpr char kRemovedFromStage[] = "removedFromStage";
inline constexpr char kSizeChanged[] = "sizeChanged";
// A controller turned its page, or the user changed an input, a slider, a
// drop-down or a check button.
inline constexpr char kChanged[] = "changed";

// The code and the QML disagree: a missing package, component or child, or a
// child of another kind.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A colour for SetColor(), from parts between 0 and 1.
std::string Rgba(double red, double green, double blue, double alpha = 1);

class Object : public EventDispatcher, public Owner, public std::enable_shared_from_this<Object> {
 public:
  // The QML primitive that this class drives; empty for any item.
  static constexpr std::string_view kPrimitive = "";

  ~Object() override;

  // Takes this object and all in it off the stage and silences their callbacks.
  // It may be called twice, and from the object's own handler: the memory lasts
  // until the end of the frame, and setters do nothing.
  virtual void Dispose();
  bool isDisposed() const { return _disposed; }

  std::string name() const;
  void SetName(std::string_view name);
  Component* parent() const;
  void RemoveFromParent();
  bool onStage() const;

  // The same item as a T, made on first use: `row.As<DeviceRow>()`.
  template <class T>
  T& As();
  template <class T>
  std::shared_ptr<T> Shared() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  // Place and size, in stage units, within the item that holds this one in QML.
  double x() const;
  double y() const;
  double width() const;
  double height() const;
  // The size that the QML gave.
  double sourceWidth() const;
  double sourceHeight() const;
  void SetX(double x);
  void SetY(double y);
  void SetPosition(double x, double y);
  void SetWidth(double width);
  void SetHeight(double height);
  void SetSize(double width, double height);
  Point ToStage(Point local) const;
  Point FromStage(Point onStage) const;

  double scaleX() const;
  double scaleY() const;
  double rotation() const;
  void SetScale(double scale) { SetScale(scale, scale); }
  void SetScale(double x, double y);
  void SetRotation(double degrees);
  // The point that scaling and rotation leave in place, as parts of the size.
  // The centre by default.
  void SetPivot(double x, double y);
  // Higher orders are drawn above their siblings.
  void SetSortingOrder(int order);

  double alpha() const;
  bool visible() const;
  bool touchable() const;
  bool enabled() const;
  bool grayed() const;
  void SetAlpha(double alpha);
  void SetVisible(bool visible);
  // An untouchable object, with all in it, lets touches through and looks as
  // before.
  void SetTouchable(bool touchable);
  // A disabled object looks dimmed and swallows its taps.
  void SetEnabled(bool enabled);
  // Looks dimmed and still takes taps.
  void SetGrayed(bool grayed);
  // Catches touches even with no handler.
  void SetOpaque(bool opaque);

  // The item's `title`, or its `text`. It is shown as it is, never as markup.
  std::string text() const;
  void SetText(std::string_view text);
  // A loader's `url`, or the item's `icon`.
  std::string icon() const;
  void SetIcon(std::string_view url);
  // The item's `tint`, or its `color`: the name of a colour of the theme,
  // "#rrggbb" or Rgba().
  void SetColor(std::string_view color);
  bool selected() const;
  void SetSelected(bool selected);

  // Any other QML property. Like every setter, it replaces the property's
  // binding.
  void Set(std::string_view property, const Json& value);
  template <std::convertible_to<std::string_view> Text>
  void Set(std::string_view property, const Text& text) {
    const std::string_view view = text;
    Set(property, Json(boost::json::string_view(view.data(), view.size())));
  }
  Json Get(std::string_view property) const;
  bool Has(std::string_view property) const;

  // Whatever the code wants to find here again.
  const std::any& data() const;
  void SetData(std::any data);
  template <class T>
  const T* DataIf() const {
    return std::any_cast<T>(&data());
  }

  // Replaces the listener that the same owner gave here before, so a row can be
  // bound on every redraw. AddEventListener() adds a further one.
  void On(std::string_view type, EventListener listener);
  void OnClick(EventListener listener) { On(kClick, std::move(listener)); }
  void OnChanged(EventListener listener) { On(kChanged, std::move(listener)); }

  // Each replaces this object's running tween of the same property, and dies
  // with the object.
  Tween TweenX(double to, double seconds) { return TweenProperty("x", to, seconds); }
  Tween TweenY(double to, double seconds) { return TweenProperty("y", to, seconds); }
  Tween TweenAlpha(double to, double seconds) { return TweenProperty("opacity", to, seconds); }
  Tween TweenRotation(double to, double seconds) { return TweenProperty("rotation", to, seconds); }
  Tween TweenScale(double to, double seconds);
  Tween TweenProperty(std::string_view property, double to, double seconds);
  void KillTweens();

  // For the UI layer's own use. Null once the memory of a disposed object's
  // item is gone.
  QQuickItem* item() const;

 protected:
  // How to recognise and make a class; see Class::Of().
  struct Class {
    std::string_view primitive;
    bool (*matches)(Object*);
    std::shared_ptr<Object> (*make)();

    template <class T>
    static Class Of();
  };

  // Takes the item that is being given this class, or else makes a bare one of
  // the kit's `type`. Either way the item is there for constructors and member
  // initialisers to use.
  explicit Object(std::string_view type);

  // Runs once an object made from a package is whole, and before it reaches the
  // stage.
  virtual void OnConstructed() {}

  // The object of class `wanted` over `item`, kept alive for as long as this
  // one. With no item, a disposed one.
  Object& Adopt(QQuickItem* item, const Class& wanted);
  // Null once disposed: what setters write to.
  QQuickItem* liveItem() const;
  Node* node() const { return _node; }

 private:
  friend class Scene;

  Tween Track(std::string_view property, Tween tween);

  Node* _node = nullptr;
  bool _disposed = false;
  bool _announced = false;
  std::vector<std::shared_ptr<Object>> _adopted;
  std::vector<std::pair<std::string, EventListener>> _bound;
};

template <class T>
Object::Class Object::Class::Of() {
  Class result{T::kPrimitive, [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }, nullptr};
  if constexpr (std::is_default_constructible_v<T>) {
    result.make = [] { return std::shared_ptr<Object>(static_cast<Object*>(new T())); };
  }
  return result;
}

template <class T>
T& Object::As() {
  return static_cast<T&>(Adopt(item(), Class::Of<T>()));
}

// The object whose listener is running.
template <class T = Object>
T& Sender(const EventContext& context) {
  return static_cast<Object*>(context.sender)->As<T>();
}

}  // namespace domovane::ui
