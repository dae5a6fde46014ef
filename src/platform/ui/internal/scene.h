// What ties objects to QML items: who drives each item, who holds whom, and when memory goes.
#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <unordered_map>

#include "platform/ui/internal/library.h"
#include "platform/ui/internal/tweens.h"
#include "platform/ui/internal/window.h"
#include "platform/ui/object.h"

namespace domovane::ui {

// All that the code keeps about one item. Several objects may share it: the kit's class for its primitive,
// and the classes that screens gave it.
struct Node {
  QQuickItem* item = nullptr;
  // Oldest first.
  std::vector<Object*> objects;
  // For an item made by the code, the object whose end is the item's. Other items end with their component.
  Object* maker = nullptr;
  bool madeByCode = false;
  // Keeps the maker while the item has a parent, and the other objects for as long as the item.
  std::shared_ptr<Object> attached;
  std::vector<std::shared_ptr<Object>> held;
  bool disposed = false;

  std::string url;
  QSizeF sourceSize;
  std::any data;
  int rowIndex = -1;
  std::optional<std::string> markup;
  // True while the code, not the user, changes the text.
  bool settingText = false;
  QQuickTransform* stretch = nullptr;
  std::optional<QPointF> pivot;
  std::vector<std::pair<std::string, Tween>> tweens;
  QHash<QString, QPointer<QQuickItem>> children;
  QObject connections;
};

// One to a process, owned by the Application; it outlives each Stage.
class Scene {
 public:
  using Maker = std::shared_ptr<Object> (*)();

  static Scene& Get();
  static Scene* existing() { return _current; }

  Scene(const std::string& kitFile, bool headless);
  ~Scene();

  Library& library() { return _library; }
  Window& window() { return _window; }
  Tweens& tweens() { return _tweens; }

  Node* Find(QQuickItem* item) const;
  // The named child within `scope`; with a primitive, only one of that kind.
  QQuickItem* FindChild(QQuickItem* scope, std::string_view name, std::string_view primitive = {});
  // The item's component and path, for messages.
  std::string Describe(QQuickItem* item) const;
  // A component's name, taken to be in the package of `item`, as an address.
  std::string ResolveUrl(QQuickItem* item, std::string_view name) const;

  // Gives a new item to the object that `make` constructs.
  std::shared_ptr<Object> Create(QQuickItem* item, std::string_view url,
                                 const std::function<Object*()>& make);
  std::shared_ptr<Component> Create(QQmlComponent& component);
  Object& ObjectOf(QQuickItem* item, const Object::Class& wanted, Object* keeper = nullptr);
  template <class T>
  T& As(QQuickItem* item) {
    return static_cast<T&>(ObjectOf(item, Object::Class::Of<T>()));
  }
  void SetLoaderMaker(Maker maker) { _loaderMaker = maker; }
  // Starts the loaders within `item` whose address needs the code.
  void WakeLoaders(QQuickItem* item);

  // The two ends of an object's memory.
  void Bind(Object& object, std::string_view bareType);
  void Unbind(Object& object);

  void Attach(Object& child, QQuickItem* holder, int index = -1);
  void Detach(Node& node);
  // Raises kAddedToStage or kRemovedFromStage on all within `item` that have not heard it yet.
  void Announce(QQuickItem* item, bool added);
  void Dispose(Node& node);
  void KeepUntilFrameEnd(std::shared_ptr<Object> object) { _kept.push_back(std::move(object)); }
  void FreeDisposed();

  void Emit(QQuickItem* item, EventContext& context);
  void Emit(QQuickItem* item, std::string_view type, std::any data = {});
  bool Listens(QQuickItem* item, std::string_view type) const;

 private:
  struct Pending {
    Node* node;
    bool makesItem;
  };

  Node& NodeOf(QQuickItem* item);
  void Forget(QQuickItem* item);
  void IndexChildren(Node& scope);
  void Collect(QQuickItem* item, std::vector<Node*>& nodes) const;
  std::shared_ptr<Object> Construct(Pending pending, const std::function<std::shared_ptr<Object>()>& make);
  Object* Match(const Node& node, const Object::Class& wanted) const;
  void Extend(Node& node, Maker make);
  Maker KitMaker(std::string_view primitive, const Object::Class& wanted) const;

  static inline Scene* _current = nullptr;

  Library _library;
  Window _window;
  Tweens _tweens;
  std::unordered_map<QQuickItem*, std::unique_ptr<Node>> _nodes;
  // The item for the object now being constructed.
  std::optional<Pending> _pending;
  Maker _loaderMaker = nullptr;
  std::vector<std::shared_ptr<Object>> _kept;
  std::vector<QPointer<QQuickItem>> _doomed;
};

}  // namespace domovane::ui
