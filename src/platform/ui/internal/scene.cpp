/*
 * Ties each QML item that the code deals with to the objects that drive it, through one Node per
 * item. Construct leaves the node in _pending, and the new object takes it in Bind. The end comes
 * in two steps: Dispose marks a branch and tells its objects, while _kept and _doomed hold the
 * memory until FreeDisposed, so a listener may dispose of its own sender. An item that is
 * destroyed arrives at Forget, which cuts the links to its objects.
 */
#include "platform/ui/internal/scene.h"

#include <fmt/format.h>

#include <QScopeGuard>
#include <deque>
#include <ranges>

#include "base/log.h"
#include "platform/ui/internal/accessible.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/ui.h"
#include "platform/ui/web_view.h"

namespace domovane::ui {
namespace {

// An item passes for a plainer primitive, but not the reverse: a list fits where scroll is wanted,
// a scroll does not fit where list is.
bool Fits(std::string_view primitive, std::string_view wanted) {
  return wanted.empty() || wanted == primitive || (wanted == "text" && primitive == "input") ||
         (wanted == "button" && primitive == "dropdown") || (wanted == "scroll" && primitive == "list");
}

QString ChildKey(std::string_view name, std::string_view primitive) {
  return primitive.empty() ? ToQt(name) : ToQt(primitive) + '/' + ToQt(name);
}

}  // namespace

Scene& Scene::Get() {
  if (!_current) throw Error("the UI needs an Application");
  return *_current;
}

Scene::Scene(const std::string& kitFile, bool headless) : _library(kitFile), _window(headless) {
  _current = this;
  InstallAccessibility();
}

// The pointer and the tweens go first, before the objects they may refer to. _current is cleared
// last, because the objects' Dispose still runs here and may ask for the scene.
Scene::~Scene() {
  _window.pointer() = {};
  _tweens.Clear();
  Dispose(NodeOf(_library.backstage()));
  // What is still alive was held by nothing on the stage, such as a covered screen whose holder let go of it
  // without disposing it. Qt frees an item with its parent object, and ours have none.
  std::vector<QPointer<QQuickItem>> made;
  // Copied out first, because Dispose runs object code that may add or remove nodes during a walk
  // over the map.
  for (const auto& [item, node] : _nodes) {
    if (node->madeByCode && !node->disposed) made.emplace_back(item);
  }
  for (const QPointer<QQuickItem>& item : made) {
    if (Node* node = item ? Find(item) : nullptr) Dispose(*node);
  }
  FreeDisposed();
  while (!_nodes.empty()) Forget(_nodes.begin()->first);
  FreeDisposed();
  _window.ReleaseDrawing();
  _current = nullptr;
}

Node* Scene::Find(QQuickItem* item) const {
  const auto found = _nodes.find(item);
  return found == _nodes.end() ? nullptr : found->second.get();
}

// The map holds nodes by pointer, so the reference that the resize handler captures survives a
// rehash. An item first met inside a disposed branch starts out disposed, as told by its
// ancestors' nodes.
Node& Scene::NodeOf(QQuickItem* item) {
  if (Node* known = Find(item)) return *known;
  Node& node = *_nodes.emplace(item, std::make_unique<Node>()).first->second;
  node.item = item;
  node.sourceSize = item->size();
  for (QQuickItem* above = item->parentItem(); above && !node.disposed; above = above->parentItem()) {
    if (const Node* holder = Find(above)) node.disposed = holder->disposed;
  }
  // The pivot is a fraction of the size: {0.5, 0.5} on an item of 200 by 100 puts the origin at
  // {100, 50}. It is applied before the listeners run.
  const auto resized = [this, &node] {
    if (node.pivot) {
      node.item->setTransformOriginPoint(
          {node.pivot->x() * node.item->width(), node.pivot->y() * node.item->height()});
    }
    Emit(node.item, kSizeChanged);
  };
  QObject::connect(item, &QQuickItem::widthChanged, &node.connections, resized);
  QObject::connect(item, &QQuickItem::heightChanged, &node.connections, resized);
  QObject::connect(item, &QObject::destroyed, &node.connections, [this, item] { Forget(item); });
  return node;
}

// The item is gone: freed by us, or by QML, as a Repeater frees its delegates.
void Scene::Forget(QQuickItem* item) {
  // The item must have a node. Once that is out of the map, Find cannot return it, and all links
  // are cleared before the first Dispose, so no object reaches the dying item through _node.
  const std::unique_ptr<Node> node = std::move(_nodes.extract(item).mapped());
  for (Object* object : node->objects) {
    object->_node = nullptr;
    KeepUntilFrameEnd(object->weak_from_this().lock());
  }
  for (Object* object : node->objects) {
    if (!object->_disposed) Guarded([&] { object->Dispose(); });
  }
}

void Scene::IndexChildren(Node& scope) {
  scope.children.clear();
  const auto offer = [&](const QString& key, QQuickItem* item) {
    if (!scope.children.contains(key)) scope.children.insert(key, item);
  };
  // The walk goes level by level and the first to take a key keeps it, so of two children with one
  // name the shallower wins.
  for (std::deque<QQuickItem*> open{scope.item}; !open.empty(); open.pop_front()) {
    for (QQuickItem* child : open.front()->childItems()) {
      const std::string primitive = PrimitiveOf(child);
      // Kept in Qt's text, which the key is in: a name is read of every item within.
      const QString name = Read(child, "name").toString();
      // A controller or a transition may share its name with a child.
      const bool apart = primitive == Controller::kPrimitive || primitive == Transition::kPrimitive;
      if (!name.isEmpty()) offer(apart ? ToQt(primitive) + '/' + name : name, child);
      const Node* node = Find(child);
      // The primitive says whether it keeps its insides, as KeepsItsInsides() would read it again.
      if (!IsWidget(primitive) && primitive != WebView::kPrimitive && !(node && node->madeByCode))
        open.push_back(child);
    }
  }
}

// The index may be out of date, so a hit counts only while the item is inside the scope and still
// has the name. Otherwise the index is rebuilt, even for a name that does not exist, so repeated
// misses are costly.
QQuickItem* Scene::FindChild(QQuickItem* scope, std::string_view name, std::string_view primitive) {
  Node& node = NodeOf(scope);
  const QString plain = ToQt(name);
  const QString key = primitive.empty() ? plain : ToQt(primitive) + '/' + plain;
  QQuickItem* known = node.children.value(key);
  if (known && scope->isAncestorOf(known) && Read(known, "name").toString() == plain) return known;
  IndexChildren(node);
  if (QQuickItem* found = node.children.value(key); found || !primitive.empty()) return found;
  QQuickItem* controller = node.children.value(ChildKey(name, Controller::kPrimitive));
  return controller ? controller : node.children.value(ChildKey(name, Transition::kPrimitive)).data();
}

std::string Scene::Describe(QQuickItem* item) const {
  std::string path;
  for (; item; item = item->parentItem()) {
    if (const Node* node = Find(item); node && !node->url.empty()) return node->url + path;
    if (const std::string name = ReadText(item, "name"); !name.empty()) path.insert(0, "/" + name);
  }
  return "a bare component" + path;
}

// Inside Shop/Main, the name Icon becomes Shop/Icon with the scheme in front: the search for the
// slash starts after the scheme, and all up to that slash is kept. A full address comes back
// unchanged.
std::string Scene::ResolveUrl(QQuickItem* item, std::string_view name) const {
  constexpr std::string_view kScheme = "ui://";
  for (; item && !name.starts_with(kScheme); item = item->parentItem()) {
    const Node* node = Find(item);
    if (!node || node->url.empty()) continue;
    return node->url.substr(0, node->url.find('/', kScheme.size()) + 1).append(name);
  }
  return std::string(name);
}

void Scene::Bind(Object& object, std::string_view bareType) {
  // Taken out of _pending at once, so that another object constructed within this one's
  // constructor does not get the same item. With nothing pending, the object becomes the maker of
  // a new bare item.
  const std::optional<Pending> given = std::exchange(_pending, std::nullopt);
  const auto [node, makesItem] = given ? *given : Pending{&NodeOf(_library.MakeBare(bareType)), true};
  object._node = node;
  if (!node || node->disposed) {
    object._disposed = true;
    object.EndLifetime();
  }
  if (!node) return;
  node->objects.push_back(&object);
  if (makesItem) {
    node->maker = &object;
    node->madeByCode = true;
  }
}

void Scene::Unbind(Object& object) {
  Node& node = *object._node;
  std::erase(node.objects, &object);
  if (node.maker != &object) return;
  node.maker = nullptr;
  Dispose(node);
}

std::shared_ptr<Object> Scene::Construct(Pending pending,
                                         const std::function<std::shared_ptr<Object>()>& make) {
  _pending = pending;
  // Clears what is left if make throws before Bind; the next object would otherwise take over this
  // item.
  const auto forget = qScopeGuard([this] { _pending.reset(); });
  return make();
}

std::shared_ptr<Object> Scene::Create(QQuickItem* item, std::string_view url,
                                      const std::function<Object*()>& make) {
  Node& node = NodeOf(item);
  node.url = url;
  const auto object = Construct({&node, true}, [&] { return std::shared_ptr<Object>(make()); });
  // Waits until a shared_ptr owns the object, since shared_from_this does not work inside a
  // constructor.
  object->OnConstructed();
  return object;
}

std::shared_ptr<Component> Scene::Create(QQmlComponent& component) {
  return Create(_library.Make(component), {}, [] { return new Component(); })->Shared<Component>();
}

Object* Scene::Match(const Node& node, const Object::Class& wanted) const {
  const auto youngestFirst = node.objects | std::views::reverse;
  const auto found = std::ranges::find_if(youngestFirst, wanted.matches);
  return found == youngestFirst.end() ? nullptr : *found;
}

// Whoever asks for one of the layer's own classes gets the fullest of them that suits the item, so that
// asking for an Object now and a List later gives the same list.
Scene::Maker Scene::KitMaker(std::string_view primitive, const Object::Class& wanted) const {
  using Class = Object::Class;
  static const Class kClasses[] = {Class::Of<Component>(),  Class::Of<Controller>(), Class::Of<Transition>(),
                                   Class::Of<Text>(),       Class::Of<Input>(),      Class::Of<Button>(),
                                   Class::Of<Slider>(),     Class::Of<Progress>(),   Class::Of<DropDown>(),
                                   Class::Of<Arc>(),        Class::Of<Polyline>(),   Class::Of<Loader>(),
                                   Class::Of<ScrollPane>(), Class::Of<List>(),       Class::Of<Object>()};
  // A class is recognised by its matches function. One outside the table gets nullptr, and
  // ObjectOf then turns to that class's own make.
  if (std::ranges::find(kClasses, wanted.matches, &Class::matches) == std::end(kClasses)) return nullptr;
  if (primitive == Loader::kPrimitive && _loaderMaker) return _loaderMaker;
  const Class* own = std::ranges::find(kClasses, primitive, &Class::primitive);
  // A primitive without a class of its own falls back to the first entry, so Component must stay
  // in front.
  return (own == std::end(kClasses) ? kClasses : own)->make;
}

// The new object shares the item without being its maker, so its end does not dispose of the item.
// The oldest object adopts it as well, which keeps it alive after the node is gone.
void Scene::Extend(Node& node, Maker make) {
  const std::shared_ptr<Object> object = Construct({&node, false}, make);
  node.held.push_back(object);
  if (node.objects.front() != object.get()) node.objects.front()->_adopted.push_back(object);
  if (object->_disposed) return;
  object->OnConstructed();
  // An object that joins an item already on stage has missed Announce, so it gets the event here,
  // once.
  if (!object->onStage() || std::exchange(object->_announced, true)) return;
  object->DispatchEvent(kAddedToStage);
}

Object& Scene::ObjectOf(QQuickItem* item, const Object::Class& wanted, Object* keeper) {
  // A missing item yields an object that is disposed from the start. Only the keeper owns it, so
  // this path needs a keeper.
  if (!item) {
    const Maker make = wanted.make ? wanted.make : KitMaker({}, wanted);
    if (!make) throw Error("the object is disposed");
    return *keeper->_adopted.emplace_back(Construct({nullptr, false}, make));
  }

  Node& node = NodeOf(item);
  if (!Match(node, wanted)) {
    const std::string primitive = PrimitiveOf(item);
    if (!Fits(primitive, wanted.primitive)) {
      throw Error(fmt::format("{} is not a {}", Describe(item), wanted.primitive));
    }
    // The second step serves a class outside the kit, or a kit class that the first object does
    // not satisfy.
    if (const Maker make = KitMaker(primitive, wanted)) Extend(node, make);
    if (!Match(node, wanted) && wanted.make) Extend(node, wanted.make);
  }
  Object* object = Match(node, wanted);
  if (!object) throw Error(Describe(item) + " cannot be given a class that has no default constructor");

  const std::shared_ptr<Object> shared = object->weak_from_this().lock();
  if (keeper && keeper->_node != &node && std::ranges::count(keeper->_adopted, shared) == 0) {
    keeper->_adopted.push_back(shared);
  }
  return *object;
}

void Scene::WakeLoaders(QQuickItem* item) {
  if (PrimitiveOf(item) == Loader::kPrimitive) {
    const std::string url = ReadText(item, "url");
    if (!url.empty() && !url.starts_with("icon:")) As<Loader>(item);
  } else if (item && !KeepsItsInsides(item)) {
    for (QQuickItem* child : item->childItems()) WakeLoaders(child);
  }
}

void Scene::Collect(QQuickItem* item, std::vector<Node*>& nodes) const {
  if (Node* node = Find(item)) nodes.push_back(node);
  // Most items hold none, and need not be asked what they keep.
  const QList<QQuickItem*> children = item->childItems();
  if (children.isEmpty() || KeepsItsInsides(item)) return;
  for (QQuickItem* child : children) Collect(child, nodes);
}

void Scene::Attach(Object& child, QQuickItem* holder, int index) {
  QQuickItem* item = child.liveItem();
  if (!item || !holder) return;
  if (item == holder || item->isAncestorOf(holder)) throw Error(Describe(item) + " cannot hold itself");
  Node& node = *child._node;
  if (node.maker) node.attached = node.maker->shared_from_this();
  // Announce does nothing for an item without a window, so removal is announced before the move
  // and arrival after it. Between two holders on stage neither event is raised, as the objects
  // already count as announced.
  if (!holder->window()) Announce(item, false);
  if (node.disposed) return;
  item->setParentItem(holder);

  QList<QQuickItem*> added = holder->childItems();
  // Setting the same parent again keeps the old order, so the item is put on top by hand. The
  // index counts only children made by the code: with a declared background, A and B, index 1
  // lands between A and B, and 2 leaves the item on top.
  if (added.back() != item) item->stackAfter(added.back());
  added.removeIf(
      [&](QQuickItem* other) { return other == item || !Find(other) || !Find(other)->madeByCode; });
  if (index >= 0 && index < added.size()) item->stackBefore(added[index]);
  if (holder->window()) Announce(item, true);
}

// The event must go out while the item still has its window. The maker moves to _kept, so an
// object can detach itself from within its own method.
void Scene::Detach(Node& node) {
  Announce(node.item, false);
  KeepUntilFrameEnd(std::move(node.attached));
  node.item->setParentItem(_library.backstage());
}

void Scene::Announce(QQuickItem* item, bool added) {
  if (!item->window()) return;
  std::vector<Node*> nodes;
  Collect(item, nodes);
  std::vector<std::shared_ptr<Object>> objects;
  for (const Node* node : nodes) {
    for (Object* object : node->objects) objects.push_back(object->weak_from_this().lock());
  }
  for (const auto& object : objects) {
    // An earlier listener may have taken this one off the stage again.
    if (!object || (added && !object->onStage()) || std::exchange(object->_announced, added) == added)
      continue;
    object->DispatchEvent(added ? kAddedToStage : kRemovedFromStage);
  }
}

// All nodes are marked before any object is told, so a call back into Dispose for this branch
// returns at once. Strong pointers are taken before attached is reset, as that may be the last
// hold on a maker.
void Scene::Dispose(Node& top) {
  if (top.disposed) return;
  std::vector<Node*> nodes;
  Collect(top.item, nodes);
  std::vector<std::shared_ptr<Object>> objects;
  // Inner items are freed first, while the parents that their bindings read are still there.
  for (Node* node : nodes | std::views::reverse) {
    node->disposed = true;
    if (node->madeByCode) _doomed.emplace_back(node->item);
  }
  for (Node* node : nodes) {
    for (Object* object : node->objects) objects.push_back(object->weak_from_this().lock());
    node->attached.reset();
  }
  _kept.insert(_kept.end(), objects.begin(), objects.end());

  // A declared item stays where it is, since the bindings of its siblings may name it.
  if (top.madeByCode) top.item->setParentItem(_library.backstage());
  Write(top.item, "visible", false);
  for (const auto& object : objects) {
    if (object && !object->_disposed) Guarded([&] { object->Dispose(); });
  }
}

// Deleting an item runs Forget, which adds to _kept, so the loop goes on until both lists stay
// empty. Each list is swapped out first, so that additions made meanwhile land in a fresh one.
void Scene::FreeDisposed() {
  while (!_kept.empty() || !_doomed.empty()) {
    for (const auto& item : std::exchange(_doomed, {})) delete item.data();
    std::exchange(_kept, {}).clear();
  }
}

// Objects hear the event from oldest to youngest and share one context, so a change made by one
// reaches the next. The initiator is the youngest living object, unless the context already names
// one.
void Scene::Emit(QQuickItem* item, EventContext& context) {
  const Node* node = Find(item);
  if (!node) return;
  std::vector<std::shared_ptr<Object>> objects;
  for (Object* object : node->objects) objects.push_back(object->weak_from_this().lock());
  for (const auto& object : objects | std::views::reverse) {
    if (object && !context.initiator) context.initiator = object.get();
  }
  for (const auto& object : objects) {
    if (!object || object->_disposed) continue;
    context.sender = object.get();
    object->DispatchEvent(context);
  }
}

void Scene::Emit(QQuickItem* item, std::string_view type, std::any data) {
  EventContext context{.type = type, .data = std::move(data)};
  Emit(item, context);
}

bool Scene::Listens(QQuickItem* item, std::string_view type) const {
  const Node* node = Find(item);
  return node && std::ranges::any_of(node->objects,
                                     [&](const Object* object) { return object->HasEventListener(type); });
}

}  // namespace domovane::ui
