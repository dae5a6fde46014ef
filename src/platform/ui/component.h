// An object with named children, controllers and transitions, and how to make
// one from a package.
#pragma once

#include "platform/ui/object.h"

namespace domovane::ui {

// A named state of a component. It raises kChanged when its page turns.
class Controller : public Object {
 public:
  static constexpr std::string_view kPrimitive = "controller";

  Controller();

  int index() const;
  std::string page() const;
  int pageCount() const;
  bool HasPage(std::string_view page) const;
  // Turns to a page by its name in the QML's `pages`. An index is for what a device reports; where the code
  // owns the state it names the page. An index out of range or an unknown name changes nothing, and logs a
  // warning.
  void SetIndex(int index);
  void SetPage(std::string_view page);
  // A flag is no page: name the two pages instead.
  void SetIndex(bool) = delete;
};

// A named animation of a component: a Motion in QML.
class Transition : public Object {
 public:
  static constexpr std::string_view kPrimitive = "transition";
  static constexpr int kForever = -1;

  Transition();

  // Starts over if it is playing; the earlier callback is then dropped.
  void Play(Callback<> onComplete = {}, int times = 1);
  // Stops where it is, without completing.
  void Stop();
  // Jumps to the end and completes, before returning.
  void Finish();
  bool playing() const { return _playing && !isDisposed(); }
  // Runs `hook` whenever the animation reaches the Cue of that name.
  void SetHook(std::string_view cue, Callback<> hook);
  void SetTimeScale(double scale) { Set("timeScale", scale); }

 private:
  void Poll();

  bool _playing = false;
  Callback<> _onComplete;
  std::vector<std::pair<std::string, Callback<>>> _hooks;
};

class Component : public Object {
 public:
  Component() : Object("Widget") {}

  // The child at `path` ("title", "content/title"), given the class T if it
  // does not have it yet. The reference is good for as long as this component's
  // memory. Throws Error when there is no such child.
  template <class T = Object>
  T& Child(std::string_view path) {
    return static_cast<T&>(Adopt(RequireItem(path), Class::Of<T>()));
  }

  // Null when there is no such child.
  template <class T = Object>
  T* FindChild(std::string_view path) {
    QQuickItem* found = FindItem(path);
    return found ? &static_cast<T&>(Adopt(found, Class::Of<T>())) : nullptr;
  }

  bool HasChild(std::string_view path) const { return FindItem(path) != nullptr; }
  Controller& controller(std::string_view path);
  Transition& transition(std::string_view path);

  // The commonest work on a child, in one call.
  using Object::OnChanged, Object::OnClick, Object::SetColor, Object::SetEnabled, Object::SetIcon,
      Object::SetSelected, Object::SetText, Object::SetVisible, Object::text;
  void OnClick(std::string_view path, EventListener listener);
  void OnChanged(std::string_view path, EventListener listener);
  std::string text(std::string_view path);
  void SetText(std::string_view path, std::string_view text);
  void SetIcon(std::string_view path, std::string_view url);
  void SetColor(std::string_view path, std::string_view color);
  void SetVisible(std::string_view path, bool visible);
  void SetEnabled(std::string_view path, bool enabled);
  void SetSelected(std::string_view path, bool selected);
  void SetPage(std::string_view controller, std::string_view page);
  void SetPage(std::string_view controller, const char* page) { SetPage(controller, std::string_view(page)); }
  // For an index that a device reports; see Controller.
  void SetPage(std::string_view controller, int index);
  void SetPage(std::string_view controller, bool) = delete;

  // Children made at run time. The component holds them, and disposes them with
  // itself. Adding one that is already here brings it to the front.
  template <class T>
  T& AddChild(const std::shared_ptr<T>& child) {
    AddChildAt(*child, -1);
    return *child;
  }
  // Index 0 is the back; one out of range is the front.
  void AddChildAt(Object& child, int index);
  void RemoveChild(Object& child);
  void DisposeChildren();
  // Those added at run time, back to front.
  std::vector<std::shared_ptr<Object>> children() const;

  // The "ui://package/component" that this was made from; empty for a nested or
  // a bare one.
  std::string url() const;

 protected:
  explicit Component(std::string_view type) : Object(type) {}

 private:
  QQuickItem* FindItem(std::string_view path, std::string_view primitive = {}) const;
  QQuickItem* RequireItem(std::string_view path, std::string_view primitive = {}) const;
};

std::string ItemUrl(std::string_view package, std::string_view component);

namespace detail {
std::shared_ptr<Object> Create(std::string_view url, const std::function<Object*()>& make);
}

// Makes a component of a mounted package as a T, constructed from `args`.
// Throws Error when it cannot.
template <class T = Component, class... Args>
std::shared_ptr<T> CreateFromUrl(std::string_view url, Args&&... args) {
  return std::static_pointer_cast<T>(
      detail::Create(url, [&]() -> Object* { return new T(std::forward<Args>(args)...); }));
}

template <class T = Component, class... Args>
std::shared_ptr<T> Create(std::string_view package, std::string_view component, Args&&... args) {
  return CreateFromUrl<T>(ItemUrl(package, component), std::forward<Args>(args)...);
}

}  // namespace domovane::ui
