/*
 * Drives QML items from C++ by the names of their properties and methods. Component walks a
 * slash-separated path to an item and has Adopt give it an object of the wanted class, on which
 * the calls that take a path then act. Controller reads its index and pages from the item at each
 * call and keeps no copy. Transition does keep state: Play stores the callback and adds a frame
 * poll, which notices the end of the animation and calls Finish, while Stop undoes both.
 */
#include "platform/ui/component.h"

#include <fmt/format.h>

#include "base/log.h"
#include "platform/engine/timers.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

QObject* AnimationOf(QQuickItem* motion) {
  return ReadObject(motion, "animation");
}

void Command(QQuickItem* motion, const char* method) {
  if (motion) QMetaObject::invokeMethod(AnimationOf(motion), method);
}

}  // namespace

Controller::Controller() : Object("Controller") {
  if (!node()) return;
  Watch(item(), "indexChanged()", &node()->connections, Bind([this] { DispatchEvent(kChanged); }));
}

int Controller::index() const {
  return Read(item(), "index").toInt();
}

std::string Controller::page() const {
  return ReadText(item(), "page");
}

int Controller::pageCount() const {
  return Read(item(), "count").toInt();
}

bool Controller::HasPage(std::string_view page) const {
  return Read(item(), "pages").toStringList().contains(ToQt(page));
}

// A page that the controller lacks is our own fault, so it is said aloud; the controller stays as it is.
void Controller::SetIndex(int index) {
  if (!liveItem()) return;
  if (index >= 0 && index < pageCount()) return Write(item(), "index", index);
  CLog::Warning(fmt::format("{} has no page {}", Scene::Get().Describe(item()), index));
}

void Controller::SetPage(std::string_view page) {
  if (!liveItem()) return;
  const int index = static_cast<int>(Read(item(), "pages").toStringList().indexOf(ToQt(page)));
  if (index >= 0 && index < pageCount()) return Write(item(), "index", index);
  CLog::Warning(fmt::format("{} has no page \"{}\"", Scene::Get().Describe(item()), page));
}

Transition::Transition() : Object("Motion") {}

void Transition::Play(Callback<> onComplete, int times) {
  if (!liveItem()) return;
  // Comes first because it clears the flag and the callback that the next lines set, and takes
  // away the poll of an earlier run.
  Stop();
  _playing = true;
  _onComplete = std::move(onComplete);
  Timers::o().AddFrame(Bind(&Transition::Poll));
  Write(AnimationOf(item()), "loops", times);
  Command(item(), "start");
}

void Transition::Stop() {
  _playing = false;
  _onComplete = {};
  Timers::o().Remove(Bind(&Transition::Poll));
  Command(liveItem(), "stop");
}

void Transition::Finish() {
  if (!playing()) return;
  // Copied because Stop() empties the member. The call comes last, so a callback that plays this
  // transition again is not undone by that Stop().
  const Callback<> onComplete = _onComplete;
  // An endless run has loops of -1 and no end to jump to, so it is only stopped where it is,
  // though its callback still runs.
  if (Read(AnimationOf(item()), "loops").toInt() > 0) Command(item(), "complete");
  Stop();
  onComplete();
}

// Completion is noticed from outside the animation's own tick, so the callback is free to do anything.
void Transition::Poll() {
  if (!ReadFlag(item(), "playing")) Finish();
}

void Transition::SetHook(std::string_view cue, Callback<> hook) {
  if (!liveItem()) return;
  // A cue that is already known gets the new hook in its old place; the watches made for it look
  // the hook up by index and need no renewal.
  for (auto& [name, known] : _hooks) {
    if (name != cue) continue;
    known = std::move(hook);
    return;
  }
  // The index is where emplace_back below will put the hook, such as 2 when two are known. A
  // reference into the vector would dangle once it grew.
  const auto run = Bind([this, index = _hooks.size()] { _hooks[index].second(); });
  bool found = false;
  for (QObject* step : item()->findChildren<QObject*>()) {
    if (ReadText(step, "name") != cue) continue;
    Watch(step, "reached()", &node()->connections, run);
    found = true;
  }
  // Thrown before the hook is stored, so a failed call leaves _hooks as it was.
  if (!found) throw Error(fmt::format("{} has no cue \"{}\"", Scene::Get().Describe(item()), cue));
  _hooks.emplace_back(cue, std::move(hook));
}

QQuickItem* Component::FindItem(std::string_view path, std::string_view primitive) const {
  QQuickItem* scope = item();
  // For "content/title" the loop steps into "content" and leaves "title" for the last lookup, the
  // only one that asks for the primitive. A missing step makes the scope null and ends the walk.
  for (std::size_t slash; scope && (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
    scope = Scene::Get().FindChild(scope, path.substr(0, slash));
  }
  return scope ? Scene::Get().FindChild(scope, path, primitive) : nullptr;
}

QQuickItem* Component::RequireItem(std::string_view path, std::string_view primitive) const {
  QQuickItem* found = FindItem(path, primitive);
  // A disposed component yields null in place of an error, and the callers hand that null on to
  // Adopt.
  if (found || isDisposed()) return found;
  throw Error(fmt::format("{} has no {} \"{}\"", Scene::Get().Describe(item()),
                          primitive.empty() ? "child" : primitive, path));
}

Controller& Component::controller(std::string_view path) {
  return static_cast<Controller&>(Adopt(RequireItem(path, Controller::kPrimitive), Class::Of<Controller>()));
}

Transition& Component::transition(std::string_view path) {
  return static_cast<Transition&>(Adopt(RequireItem(path, Transition::kPrimitive), Class::Of<Transition>()));
}

void Component::OnClick(std::string_view path, EventListener listener) {
  Child(path).OnClick(std::move(listener));
}

void Component::OnChanged(std::string_view path, EventListener listener) {
  Child(path).OnChanged(std::move(listener));
}

std::string Component::text(std::string_view path) {
  return Child(path).text();
}

void Component::SetText(std::string_view path, std::string_view text) {
  Child(path).SetText(text);
}

void Component::SetIcon(std::string_view path, std::string_view url) {
  Child(path).SetIcon(url);
}

void Component::SetColor(std::string_view path, std::string_view color) {
  Child(path).SetColor(color);
}

void Component::SetVisible(std::string_view path, bool visible) {
  Child(path).SetVisible(visible);
}

void Component::SetEnabled(std::string_view path, bool enabled) {
  Child(path).SetEnabled(enabled);
}

void Component::SetSelected(std::string_view path, bool selected) {
  Child(path).SetSelected(selected);
}

void Component::SetPage(std::string_view path, int index) {
  controller(path).SetIndex(index);
}

void Component::SetPage(std::string_view path, std::string_view page) {
  controller(path).SetPage(page);
}

void Component::AddChildAt(Object& child, int index) {
  Scene::Get().Attach(child, HolderOf(liveItem()), index);
}

void Component::RemoveChild(Object& child) {
  // isAncestorOf looks at any depth, so a child of a child is removed too, while one that lives
  // elsewhere is left alone.
  if (item() && item()->isAncestorOf(child.item())) child.RemoveFromParent();
}

void Component::DisposeChildren() {
  // children() returns its own vector of shared pointers, so the loop is steady while disposal
  // changes the item's child list.
  for (const auto& child : children()) child->Dispose();
}

std::vector<std::shared_ptr<Object>> Component::children() const {
  std::vector<std::shared_ptr<Object>> added;
  if (!item()) return added;
  for (QQuickItem* child : HolderOf(item())->childItems()) {
    const Node* node = Scene::Get().Find(child);
    if (node && node->attached) added.push_back(node->attached);
  }
  return added;
}

std::string Component::url() const {
  return node() ? node()->url : std::string();
}

std::string ItemUrl(std::string_view package, std::string_view component) {
  return fmt::format("ui://{}/{}", package, component);
}

std::shared_ptr<Object> detail::Create(std::string_view url, const std::function<Object*()>& make) {
  Scene& scene = Scene::Get();
  return scene.Create(scene.library().MakeFromUrl(url), url, make);
}

}  // namespace domovane::ui
