/*
 * Finds the item under a finger and follows the touch as a slide, a drag of a scroll pane or a
 * tap. Press() fills `_touch`, Move() and Release() do nothing while its samples are empty, and
 * End(), reached from Release() and Cancel(), empties it. Items hear of the touch along a chain,
 * from the innermost outwards, until a handler stops it. A handler may end the touch or destroy
 * items, so chains hold QPointers and are copied or moved out of `_touch` before they are bubbled.
 */
#include "platform/ui/internal/pointer.h"

#include <private/qquickitem_p.h>

#include <cmath>

#include "platform/engine/clock.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"
#include "platform/ui/stage.h"
#include "platform/ui/ui.h"
#include "platform/ui/web_view.h"

namespace domovane::ui {
namespace {

// How far a finger moves, in stage units, before it scrolls instead of tapping.
constexpr double kTouchSlop = 16;
// A fling has the speed of the finger's last moments.
constexpr double kVelocityWindow = 0.1;

QQuickItem* Root() {
  return Stage::existing() ? Stage::o().root().item() : nullptr;
}

// Gives the point back unchanged while there is no root to map it into.
QPointF ToStage(QPointF point) {
  return Root() ? Root()->mapFromScene(point) : point;
}

double Along(const ScrollPane& pane, QPointF vector) {
  return pane.horizontal() ? vector.x() : vector.y();
}

bool Scrolls(std::string_view primitive) {
  return primitive == "scroll" || primitive == "list";
}

bool IsRow(QQuickItem* item) {
  const Node* node = Scene::Get().Find(item);
  return node && node->rowIndex >= 0;
}

bool Listens(QQuickItem* item) {
  return std::ranges::any_of(std::array{kClick, kTouchBegin, kTouchMove, kTouchEnd},
                             [&](const char* type) { return Scene::Get().Listens(item, type); });
}

// Asks the listeners of the node's own objects, which spares Catches() a second search of the
// scene for a node that it already has.
bool Listens(const Node* node) {
  return node && std::ranges::any_of(node->objects, [](const Object* object) {
           return std::ranges::any_of(std::array{kClick, kTouchBegin, kTouchMove, kTouchEnd},
                                      [&](const char* type) { return object->HasEventListener(type); });
         });
}

std::string LinkAt(const Node* node, QQuickItem* item, QPointF local) {
  return node && node->markup ? CallAt(item, "linkAt", local).toString().toStdString() : std::string();
}

std::string LinkAt(QQuickItem* item, QPointF local) {
  return LinkAt(Scene::Get().Find(item), item, local);
}

// The margin widens the area on all four sides: with a margin of 10, an item 40 wide catches from
// -10 to 50. The link is asked for last, since it takes a call into the item, and only when
// nothing cheaper has decided.
bool Catches(QQuickItem* item, std::string_view primitive, QPointF local) {
  const double margin = ReadNumber(item, "touchMargin");
  if (!QRectF(QPointF(), item->size()).adjusted(-margin, -margin, margin, margin).contains(local))
    return false;
  if (IsButton(primitive) || Scrolls(primitive) || primitive == "input" || primitive == "slider" ||
      IsOpaque(item))
    return true;
  const Node* node = Scene::Get().Find(item);
  return (node && node->rowIndex >= 0) || Listens(node) || ReadFlag(item, "rawInput") ||
         !LinkAt(node, item, local).empty();
}

// `toWindow` is the item's own transform to the window, which its children's build on: the one that
// mapFromScene() works out again from the root for every item, composed in the same order.
QQuickItem* Hit(QQuickItem* item, QPointF point, const QTransform& toWindow) {
  // Returning here leaves out the whole subtree, so children of a hidden or untouchable item are
  // not hit either.
  if (!item->isVisible() || !IsTouchable(item)) return nullptr;
  const QPointF local = toWindow.inverted().map(point);
  // Children that reach outside a clipping item cannot be touched there, as they do not show
  // there.
  if (item->clip() && !item->contains(local)) return nullptr;
  const std::string primitive = PrimitiveOf(item);
  // A web view's insides are the engine's own (KeepsItsInsides()).
  if (primitive != WebView::kPrimitive) {
    // Walked backwards, the paint order gives the child painted last, and so the topmost one, the
    // first chance.
    const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      // Each child needs its own copy, because itemToParentTransform() composes into the transform
      // it is given; a shared one would carry one sibling's position over to the next.
      QTransform toWindowOfChild = toWindow;
      QQuickItemPrivate::get(*child)->itemToParentTransform(toWindowOfChild);
      if (QQuickItem* hit = Hit(*child, point, toWindowOfChild)) return hit;
    }
  }
  return Catches(item, primitive, local) ? item : nullptr;
}

// The item that shows a press on `target`: the one that will act on the click.
QQuickItem* Pressable(QQuickItem* target) {
  // The search stops at the first item that acts, even if that one has no `pressed` to show, so an
  // outer button never lights up for a click meant for an inner item. Touch listeners count on the
  // target alone; further out it takes a click listener.
  for (QQuickItem* item = target; item; item = item->parentItem()) {
    const std::string primitive = PrimitiveOf(item);
    const bool acts = IsButton(primitive) || primitive == "slider" || IsRow(item) ||
                      Scene::Get().Listens(item, kClick) || (item == target && Listens(item));
    if (acts) return HasProperty(item, "pressed") ? item : nullptr;
  }
  return nullptr;
}

// What a button does of itself, before the click's handlers run.
void Activate(QQuickItem* button) {
  // A button with a controller only selects its page, and is not toggled even if it is checkable.
  // The new state is written before kChanged and `clicked` go out, so that their handlers read it.
  Scene& scene = Scene::Get();
  if (QObject* controller = ReadObject(button, "controller")) {
    Write(controller, "index", Read(button, "page"));
  } else if (ReadFlag(button, "checkable")) {
    Write(button, "selected", !ReadFlag(button, "selected"));
    scene.Emit(button, kChanged);
  }
  QMetaObject::invokeMethod(button, "clicked");
  if (PrimitiveOf(button) == "dropdown") scene.As<DropDown>(button).Open();
}

// What a text does of itself: an input takes the keyboard, a link is followed.
void TapText(QQuickItem* item, QPointF point) {
  const QPointF local = item->mapFromScene(point);
  if (PrimitiveOf(item) == "input" && !ReadFlag(item, "readOnly")) {
    Scene::Get().As<Input>(item).Focus();
    CallAt(item, "placeCursor", local);
  } else if (std::string link = LinkAt(item, local); !link.empty()) {
    Scene::Get().Emit(item, kLinkClick, std::move(link));
  }
}

EventContext TouchEvent(const char* type, QPointF onStage) {
  return {.type = type, .data = Point{onStage.x(), onStage.y()}};
}

}  // namespace

// A point that no item catches gives the root itself, so a press on empty stage still has a
// target.
QQuickItem* Pointer::HitTest(QPointF point) {
  if (!IsTouchable(Root())) return nullptr;
  Scene::Get().window().Polish();
  QQuickItem* hit = Hit(Root(), point, QQuickItemPrivate::get(Root())->itemToWindowTransform());
  return hit ? hit : Root();
}

Pointer::Chain Pointer::ChainOf(QQuickItem* item) {
  Chain chain;
  for (; item; item = item->parentItem()) chain.emplace_back(item);
  return chain;
}

// One context serves the whole chain, so that a stop set by one handler is seen before the next
// item's turn.
void Pointer::Bubble(const Chain& chain, const char* type, QPointF onStage) {
  EventContext context = TouchEvent(type, onStage);
  for (auto item = chain.begin(); item != chain.end() && !context.stopped; ++item) {
    Scene::Get().Emit(*item, context);
  }
}

// The button sound plays once, however many items of the chain ask for it. The innermost item
// alone gets the text's own action; after that each item acts, then its handlers run, then the
// list is told of its row.
void Pointer::Click(const Chain& chain, QPointF point) {
  Scene& scene = Scene::Get();
  if (std::ranges::any_of(chain, [](QQuickItem* item) { return ReadFlag(item, "sound"); })) {
    Stage::o().PlayButtonSound();
  }
  TapText(chain.front(), point);

  EventContext context = TouchEvent(kClick, ToStage(point));
  for (QQuickItem* item : chain) {
    // An item can be gone by its turn, destroyed by a handler further in; the click ends there.
    if (!item || context.stopped) return;
    const Node* node = scene.Find(item);
    if (node && node->disposed) return;
    if (IsButton(PrimitiveOf(item))) Activate(item);
    // The row's own handlers may redraw the list.
    const int row = node ? node->rowIndex : -1;
    // A row's parent is the item that holds the list's rows, and the parent of that is the list.
    // Both are looked up before the handlers run, which may move the row.
    QQuickItem* list = row >= 0 ? item->parentItem()->parentItem() : nullptr;
    scene.Emit(item, context);
    if (list && !context.stopped) scene.As<List>(list).ClickRow(row);
  }
}

void Pointer::Press(QPointF point) {
  // A touch still in progress gets its kTouchEnd before the new one starts.
  Cancel();
  QQuickItem* target = HitTest(point);
  if (!target) return;
  _touch.target = target;
  _touch.start = ToStage(point);
  _touch.samples = {{Clock::o().Now(), _touch.start}};
  // For a disabled target the chain stays empty, so no item hears of the touch and its release is
  // no tap, yet the target and samples are set and a drag can still scroll an enabled pane around
  // it.
  if (CatchMovingPane(ChainOf(target)) || !target->isEnabled()) return;

  // A button inside a slider keeps the press to itself, unless it is the grip, which belongs to
  // the sliding.
  for (QQuickItem* item = target; item && !_touch.slider; item = item->parentItem()) {
    if (PrimitiveOf(item) == "slider") _touch.slider = item;
    if (IsButton(PrimitiveOf(item)) && ReadText(item, "name") != "grip") break;
  }
  QQuickItem* grip = _touch.slider ? Scene::Get().FindChild(_touch.slider, "grip") : nullptr;
  _touch.chain = ChainOf(grip ? grip : target);
  _touch.pressed = _touch.slider ? _touch.slider.data() : Pressable(target);
  ShowPressed(true);
  Bubble(Chain(_touch.chain), kTouchBegin, _touch.start);
  // The slider goes to the finger at the press already, without waiting for a move. If a handler
  // of kTouchBegin ended the touch, Slide() finds no slider and does nothing.
  Slide(point);
}

// A finger on content in flight stops it, and is no tap.
bool Pointer::CatchMovingPane(const Chain& chain) {
  // The chain is cut to start at the pane, so what lies inside it hears nothing of this touch, and
  // with the pane set Release() takes it for no tap.
  for (QQuickItem* item : chain) {
    if (!Scrolls(PrimitiveOf(item))) continue;
    ScrollPane& pane = Scene::Get().As<ScrollPane>(item);
    if (!pane.Halt()) continue;
    _touch.pane = pane.Shared<ScrollPane>();
    _touch.chain = ChainOf(item);
    pane.BeginDrag();
    Bubble(Chain(_touch.chain), kTouchBegin, _touch.start);
    return true;
  }
  return false;
}

void Pointer::Move(QPointF point) {
  if (_touch.samples.empty()) return;
  const QPointF onStage = ToStage(point);
  const QPointF step = onStage - _touch.samples.back().onStage;
  const double now = Clock::o().Now();
  // The new sample goes in before the old ones are dropped, so the deque never runs empty: its
  // last time is `now`, where the loop stops.
  _touch.samples.push_back({now, onStage});
  while (_touch.samples.front().time < now - kVelocityWindow) _touch.samples.pop_front();

  if (_touch.slider) {
    Slide(point);
  } else if (const auto pane = _touch.pane) {
    // Content follows the finger: a step of -10, upwards, drags a vertical pane by +10.
    pane->Drag(-Along(*pane, step));
  } else {
    // The slop is measured from where the touch began, so slow moves add up to a scroll. The
    // pressed look goes once a pane takes over, and comes and goes as the finger leaves the target
    // and returns.
    StartScroll(onStage - _touch.start);
    ShowPressed(!_touch.pane && IsOverTarget(point));
  }
  Bubble(Chain(_touch.chain), kTouchMove, onStage);
}

// The larger part of the movement picks the direction, a tie counting as vertical. Moved by (5,
// -20), the finger is past the slop of 16, and the innermost enabled vertical pane that takes a
// drag gets Drag(20): the whole way so far, so that the content catches up. If no pane takes it,
// the next move tries again.
void Pointer::StartScroll(QPointF moved) {
  const bool sideways = std::abs(moved.x()) > std::abs(moved.y());
  const double distance = sideways ? moved.x() : moved.y();
  if (std::abs(distance) < kTouchSlop) return;
  for (QQuickItem* item : ChainOf(_touch.target)) {
    if (!Scrolls(PrimitiveOf(item)) || !item->isEnabled()) continue;
    ScrollPane& pane = Scene::Get().As<ScrollPane>(item);
    if (pane.horizontal() != sideways || !pane.TakesDrag()) continue;
    _touch.pane = pane.Shared<ScrollPane>();
    pane.BeginDrag();
    pane.Drag(-distance);
    return;
  }
}

// The fraction runs between the slider's bounds: 0.34 of 0 to 10 is 3.4, or 3 with `wholeNumbers`.
// A fraction that is no finite number is dropped. The value is compared after SetValue(), so that
// kChanged tells only of a real change.
void Pointer::Slide(QPointF point) {
  if (!_touch.slider) return;
  Slider& slider = Scene::Get().As<Slider>(_touch.slider);
  const double fraction = CallAt(slider.item(), "fractionAt", slider.item()->mapFromScene(point)).toNumber();
  if (!std::isfinite(fraction)) return;
  const double before = slider.value();
  const double value = std::lerp(slider.min(), slider.max(), fraction);
  slider.SetValue(ReadFlag(slider.item(), "wholeNumbers") ? std::round(value) : value);
  if (slider.value() != before) Scene::Get().Emit(slider.item(), kChanged);
}

void Pointer::Release(QPointF point) {
  if (_touch.samples.empty()) return;
  // All that depends on the touch is read before End(), which empties it.
  const bool tapped = !_touch.pane && !_touch.chain.empty() && IsOverTarget(point);
  const QPointer<QQuickItem> target = _touch.target;
  const bool onInput =
      std::ranges::any_of(_touch.chain, [](QQuickItem* item) { return PrimitiveOf(item) == "input"; });
  End(ToStage(point));
  // Handlers of kTouchEnd have run by now, and may have destroyed the target, taken it off the
  // window or disabled it.
  if (!tapped || !target || !target->window() || !target->isEnabled()) return;
  if (!onInput) Scene::Get().window().ClearFocus();
  // The chain is built anew from the target, since a slider's touch chain may start at its grip
  // and handlers may have moved items.
  Click(ChainOf(target), point);
}

void Pointer::Tap(QQuickItem* item) {
  if (!item || !Root() || !item->window() || !item->isVisible() || !item->isEnabled()) return;
  // Qt's isVisible() and isEnabled() already account for the ancestors; being touchable is asked
  // of each one here.
  for (QQuickItem* above = item; above; above = above->parentItem()) {
    if (!IsTouchable(above)) return;
  }
  Cancel();
  Scene::Get().window().ClearFocus();
  Click(ChainOf(item), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Pointer::Cancel() {
  if (!_touch.samples.empty()) End(_touch.samples.back().onStage);
}

// The pressed look is cleared while `_touch` still knows its item. `_touch` is emptied before the
// handlers run, so that one that cancels or starts a touch does not end this one twice.
void Pointer::End(QPointF onStage) {
  ShowPressed(false);
  const Touch touch = std::exchange(_touch, {});
  Bubble(touch.chain, kTouchEnd, onStage);
  if (touch.pane) touch.pane->EndDrag(-Velocity(touch));
}

// Measured up to now, not up to the last sample, so a pause before lifting slows the fling, and a
// finger at rest for longer than the window gives 0. A move from 100 to 60 in 0.05 s is -800 a
// second. A first sample taken at this very moment would divide by zero.
double Pointer::Velocity(const Touch& touch) {
  const double now = Clock::o().Now();
  const auto first = std::ranges::find_if(
      touch.samples, [&](const Sample& sample) { return sample.time >= now - kVelocityWindow; });
  if (first == touch.samples.end() || first->time >= now) return 0;
  return Along(*touch.pane, touch.samples.back().onStage - first->onStage) / (now - first->time);
}

// A pane that has no movement along its direction, or takes no drag, passes the wheel on to the
// next one outwards.
void Pointer::Wheel(QPointF point, QPointF distance) {
  for (QQuickItem* item : ChainOf(HitTest(point))) {
    if (!Scrolls(PrimitiveOf(item)) || !item->isEnabled()) continue;
    ScrollPane& pane = Scene::Get().As<ScrollPane>(item);
    if (Along(pane, distance) != 0 && pane.TakesDrag()) return pane.Wheel(Along(pane, distance));
  }
}

void Pointer::ShowPressed(bool pressed) {
  Write(_touch.pressed, "pressed", pressed);
}

// An item inside the target counts as the target; one that covers it does not.
bool Pointer::IsOverTarget(QPointF point) const {
  QQuickItem* hit = HitTest(point);
  return hit && _touch.target && (hit == _touch.target || _touch.target->isAncestorOf(hit));
}

}  // namespace domovane::ui
