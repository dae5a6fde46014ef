/*
 * Keeps a list's rows: a slot for every row, and a component for those in view, or for all when
 * the list does not recycle. SetCount() and Append() fill the slots, and Update() alternates
 * Arrange(), which gives slots their places, with Build(), which draws rows and learns their real
 * sizes, until no size changes. Components that leave the view are hidden and wait with their kind
 * for Acquire(). `_updating` guards against calls from the provider and renderer: a new count is
 * put off, and Append() throws.
 */
#include "platform/ui/internal/rows.h"

#include <QScopedValueRollback>

#include "base/log.h"
#include "platform/engine/timers.h"
#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

// Drawing a row can change its size, and so which rows are in view; this bounds the search for a fixed point.
constexpr int kMostPasses = 16;

}  // namespace

List::Rows::Layout List::Rows::ReadLayout() const {
  QQuickItem* item = _list.item();
  Layout layout{.horizontal = _list.horizontal(),
                .flow = ReadFlag(item, "flow"),
                .stretch = ReadFlag(item, "stretch"),
                .columns = std::max(1, Read(item, "columns").toInt()),
                .spacing = ReadNumber(item, "spacing"),
                .columnSpacing = ReadNumber(item, "columnSpacing"),
                .startPadding = ReadNumber(item, "startPadding"),
                .endPadding = ReadNumber(item, "endPadding"),
                .sidePadding = ReadNumber(item, "sidePadding")};
  layout.breadth = ReadNumber(item, layout.horizontal ? "height" : "width") - 2 * layout.sidePadding;
  // Columns share the breadth less the gaps between them: 320 with 3 columns and gaps of 10 gives
  // (320 + 10) / 3 - 10 = 100.
  layout.cell =
      std::max(0.0, (layout.breadth + layout.columnSpacing) / layout.columns - layout.columnSpacing);
  return layout;
}

// The first slot that ends beyond the position, or the count when none does. With ends of 100,
// 100, 210, 210, position 100 gives 2. The binary search needs the ends in ascending order, as
// Arrange() lays them.
int List::Rows::SlotAt(double position) const {
  return static_cast<int>(std::ranges::upper_bound(_slots, position, {}, &Slot::end) - _slots.begin());
}

std::vector<Component*> List::Rows::Built() const {
  std::vector<Component*> rows;
  for (int i = _first; i < _last; ++i) {
    if (_slots[i].row) rows.push_back(_slots[i].row);
  }
  return rows;
}

// Slots hold a kind by its index, so kinds are only added at the end.
int List::Rows::KindOf(std::string_view url) {
  const auto known = std::ranges::find(_kinds, url, &Kind::url);
  if (known != _kinds.end()) return static_cast<int>(known - _kinds.begin());
  _kinds.push_back({std::string(url)});
  return static_cast<int>(_kinds.size()) - 1;
}

// Until it is drawn, a row is taken to be as large as its component.
void List::Rows::Assign(Slot& slot, int kindIndex) {
  if (slot.kind == kindIndex) return;
  Kind& kind = _kinds[kindIndex];
  // The first component of a kind is made just to be measured, and then waits as a spare, so that
  // the first Acquire() uses it.
  if (!kind.size) {
    kind.spare.push_back(&Make(kind));
    kind.size = Measure(*kind.spare.back());
    kind.spare.back()->SetVisible(false);
  }
  // Must come before the slot is overwritten, as it returns the component to the spares of the old
  // kind.
  Release(slot);
  slot = {.kind = kindIndex, .size = *kind.size};
}

Component& List::Rows::Make(const Kind& kind) {
  Scene& scene = Scene::Get();
  auto* delegate = qobject_cast<QQmlComponent*>(ReadObject(_list.item(), "delegate"));
  if (kind.url.empty() && !delegate) throw Error(scene.Describe(_list.item()) + " names no row component");
  const auto row =
      kind.url.empty() ? scene.Create(*delegate) : CreateFromUrl(scene.ResolveUrl(_list.item(), kind.url));
  row->AddEventListener(kSizeChanged, Bind(&Rows::OnRowResized));
  // `_made` holds on to the component, while slots and spares have plain pointers to it.
  _made.push_back(row);
  return _list.AddChild(row);
}

void List::Rows::SetCount(int count) {
  // Reached when the provider or renderer sets the count. The last such count wins, and Update()
  // applies it when it is done.
  if (_updating) {
    _nextCount = count;
    return;
  }
  {
    const QScopedValueRollback updating(_updating, true);
    _layout = ReadLayout();
    const std::string defaultUrl = ReadText(_list.item(), "row");
    // From the back, so that rows come out of the spares in the order that they had.
    for (int i = _last - 1; i >= count; --i) Release(_slots[i]);
    _first = std::min(_first, count);
    _last = std::min(_last, count);

    // A missing component throws, and must leave no slot without a kind.
    _slots.resize(std::min<std::size_t>(count, _slots.size()));
    std::string url;
    for (int i = 0; i < count; ++i) {
      const bool isNew = i >= std::ssize(_slots);
      Slot added;
      Slot& slot = isNew ? added : _slots[i];
      url.clear();
      provider(i, url);
      // A row added by hand keeps its component, whatever the provider names for its index.
      if (!slot.addedByHand) Assign(slot, KindOf(url.empty() ? defaultUrl : url));
      // Every row is to be drawn again, though one out of view is drawn only when it comes into
      // view.
      slot.drawn = false;
      if (isNew) _slots.push_back(slot);
    }
    _stale = true;
    Write(_list.liveItem(), "count", count);
  }
  // Outside the block above, because Update() returns at once while `_updating` is set.
  Update();
}

Component& List::Rows::Append(std::string_view url) {
  if (recycling || _updating) throw Error(Scene::Get().Describe(_list.item()) + " cannot be added to now");
  Slot slot;
  _layout = ReadLayout();
  Assign(slot, KindOf(url.empty() ? ReadText(_list.item(), "row") : url));
  // Marked as drawn, so that the renderer is not called for it: its caller fills it in.
  slot.addedByHand = slot.drawn = true;
  _slots.push_back(slot);
  const int index = static_cast<int>(_slots.size()) - 1;
  Acquire(index);
  Component& row = *_slots[index].row;
  _last = index + 1;
  _stale = true;
  Write(_list.liveItem(), "count", _last);
  Update();
  return row;
}

// Spares are taken from the back. Rows 0, 1, 2 released from the last to the first leave 0 on top,
// so each index gets its former component again. Disposed ones are dropped first, lest one be
// shown.
void List::Rows::Acquire(int index) {
  Slot& slot = _slots[index];
  Kind& kind = _kinds[slot.kind];
  std::erase_if(kind.spare, std::mem_fn(&Component::isDisposed));
  if (kind.spare.empty()) kind.spare.push_back(&Make(kind));
  slot.row = kind.spare.back();
  kind.spare.pop_back();
  slot.row->SetVisible(true);
  // By this index the pointer code knows the item for a row and tells the list which one was
  // clicked.
  if (Node* node = Scene::Get().Find(slot.row->item())) node->rowIndex = index;
}

void List::Rows::Release(Slot& slot) {
  if (!slot.row) return;
  if (Node* node = Scene::Get().Find(slot.row->item())) node->rowIndex = -1;
  slot.row->SetVisible(false);
  _kinds[slot.kind].spare.push_back(std::exchange(slot.row, nullptr));
  slot.drawn = false;
}

void List::Rows::Draw(int index) {
  Component& row = *_slots[index].row;
  // Set before the renderer runs, so that a Redraw() of this row from inside it is not lost but
  // waits for the next Update().
  _slots[index].drawn = true;
  if (_selects && row.Has("selected")) row.SetSelected(std::ranges::count(_list.selection(), index) > 0);
  Guarded([&] { renderer(row, index); });
}

void List::Rows::ShowSelection() {
  // From now on Draw() sets the selection too, for rows that come into view later.
  _selects = true;
  for (int i = _first; i < _last; ++i) {
    Component* row = _slots[i].row;
    if (row && row->Has("selected")) row->SetSelected(std::ranges::count(_list.selection(), i) > 0);
  }
}

// Gives the row its breadth, on which its length may depend, and reads that length.
double List::Rows::Measure(Component& row) const {
  // In a flow each row keeps its own breadth, which decides how many fit on a line.
  if (_layout.stretch && !_layout.flow) row.Set(_layout.horizontal ? "height" : "width", _layout.cell);
  return _layout.horizontal ? row.width() : row.height();
}

void List::Rows::OnRowResized() {
  // Changes of size during an update are read by Build() itself; answering them here would ask for
  // another update each time.
  if (_updating) return;
  _stale = true;
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&Rows::Update));
}

void List::Rows::Update() {
  if (_updating || !_list.liveItem()) return;
  {
    const QScopedValueRollback updating(_updating, true);
    const Layout layout = ReadLayout();
    // A changed layout makes every built row stale, to be measured and placed again.
    _stale |= std::exchange(_layout, layout) != layout;
    bool resized = _stale;
    // Say rows are thought 50 long and the view is 200: rows 0 to 3 are built. If they prove to be
    // 25, Arrange() moves row 4 up to 100 and the next pass builds rows 4 and 5. The list is
    // checked each time, since a renderer may dispose of it.
    for (int pass = 0; pass < kMostPasses && _list.liveItem(); ++pass) {
      if (resized) Arrange();
      resized = Build();
      _stale = false;
      if (!resized) break;
    }
  }
  if (_nextCount) SetCount(*std::exchange(_nextCount, std::nullopt));
}

void List::Rows::Redraw(int index) {
  if (index < 0 || index >= std::ssize(_slots)) return;
  _slots[index].drawn = false;
  Update();
}

// Whether any row proved to have another size than was thought.
bool List::Rows::Build() {
  const int count = static_cast<int>(_slots.size());
  int first = 0;
  int last = count;
  if (recycling) {
    // With rows of 50, an offset of 120 and a view of 100, the first row is 2, which ends at 150,
    // and the last bound is 5, which starts at 250, beyond 220.
    const double viewEnd = _list.offset() + _list.viewSize();
    first = SlotAt(_list.offset());
    last = static_cast<int>(std::ranges::lower_bound(_slots, viewEnd, {}, &Slot::start) - _slots.begin());
    last = std::max(first, last);
  }
  // Rows that leave are released before new ones are acquired, so that their components can be
  // used again at once.
  for (int i = _last - 1; i >= _first; --i) {
    if (i < first || i >= last) Release(_slots[i]);
  }
  // The row that was first until now. If rows come in before it, it is the one to hold in place.
  const int anchor = std::clamp(_first, first, last);
  const bool scrolledBack = anchor > first && anchor < last;
  _first = first;
  _last = last;

  bool resized = false;
  bool changed = _stale;
  for (int i = first; i < last && _list.liveItem(); ++i) {
    // The reference stays good while the renderer runs, as nothing adds or removes slots during an
    // update.
    Slot& slot = _slots[i];
    if (slot.drawn && !_stale) continue;
    changed = true;
    if (!slot.row) Acquire(i);
    if (!slot.drawn) {
      // The row gets its breadth before it is drawn, and is measured again afterwards, when its
      // content may have changed its length.
      Measure(*slot.row);
      Draw(i);
    }
    const double size = Measure(*slot.row);
    resized |= std::exchange(slot.size, size) != size;
  }

  // What the user was looking at stays put when the rows that come in before it prove larger or smaller.
  if (resized && scrolledBack) {
    // If two rows before the anchor were thought 50 long and prove to be 80, its start goes from
    // 100 to 160, and the list shifts by 60.
    const double before = _slots[anchor].start;
    Arrange();
    _list.Shift(_slots[anchor].start - before);
  } else if (changed && !resized) {
    // With sizes as they were, lines keep their places and only the rows need positions. A flow is
    // arranged anew, since its line breaks depend on the breadths of rows just built.
    _layout.flow ? Arrange() : Place();
  }
  return resized;
}

void List::Rows::Arrange() {
  const auto breadthOf = [&](const Slot& slot) {
    return slot.row ? ReadNumber(slot.row->item(), _layout.horizontal ? "height" : "width") : 0;
  };
  double start = _layout.startPadding;
  double end = start;
  for (auto line = _slots.begin(); line != _slots.end(); start = end + _layout.spacing) {
    auto next = line + std::min<std::ptrdiff_t>(_layout.columns, _slots.end() - line);
    if (_layout.flow) {
      // A line takes at least one row, even one broader than the list, so the loop always moves
      // on. With a breadth of 300 and gaps of 10, rows of 120 and 150 use 280, and a third of 100
      // starts the next line.
      next = line + 1;
      for (double used = breadthOf(*line); next != _slots.end(); ++next) {
        used += _layout.columnSpacing + breadthOf(*next);
        if (used > _layout.breadth) break;
      }
    }
    // The longest row sets the length of its line, and all slots of a line share one start and
    // end, on which the searches in Build() and the line test in Place() rely.
    end = start + std::ranges::max_element(line, next, {}, &Slot::size)->size;
    for (; line != next; ++line) {
      line->start = start;
      line->end = end;
    }
  }
  Place();
  Write(_list.liveItem(), "extent", end + _layout.endPadding);
}

void List::Rows::Place() {
  double flowed = 0;
  for (int i = _first; i < _last; ++i) {
    const Slot& slot = _slots[i];
    if (!slot.row) continue;
    const double breadth = ReadNumber(slot.row->item(), _layout.horizontal ? "height" : "width");
    // A row is centred in its cell: index 4 of 3 columns is in column 1, at 110 with cells of 100
    // and gaps of 10, and a row 80 broad goes to 120.
    double across =
        i % _layout.columns * (_layout.cell + _layout.columnSpacing) + (_layout.cell - breadth) / 2;
    if (_layout.flow) {
      // The same start as the slot before means the same line, so the row goes on where that one
      // ended; otherwise it begins a line.
      across = i > 0 && _slots[i - 1].start == slot.start ? flowed : 0;
      flowed = across + breadth + _layout.columnSpacing;
    }
    across += _layout.sidePadding;
    slot.row->SetPosition(_layout.horizontal ? slot.start : across, _layout.horizontal ? across : slot.start);
  }
}

}  // namespace domovane::ui
