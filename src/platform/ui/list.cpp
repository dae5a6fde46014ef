/*
 * Runs a scrolling list by leaving the building and placing of rows to Rows, whose slots hold each
 * row's start, end and component, while the selected indexes stay here in ascending order. Calls
 * that need built rows or true positions go through UpdateContent() first, which lays out the item
 * and then updates the slots. A click changes the selection before its event goes out.
 */
#include "platform/ui/list.h"

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/rows.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {

List::List() : ScrollPane("List"), _rows(std::make_unique<Rows>(*this)) {}

List::~List() = default;

void List::SetVirtual() {
  _rows->recycling = !ReadFlag(item(), "flow");
}

void List::SetRowRenderer(Callback<Component&, int> renderer) {
  _rows->renderer = std::move(renderer);
}

void List::SetRowProvider(Callback<int, std::string&> provider) {
  _rows->provider = std::move(provider);
}

void List::OnItemClick(Callback<int> handler) {
  // The wrapper keeps the handler's own key and owner, so that On() can recognise the same owner's
  // earlier listener and replace it.
  auto forward = [handler](const EventContext& context) { handler(context.Data<int>()); };
  On(kItemClick, Bound<decltype(forward)>{forward, handler.key(), handler.owner()});
}

int List::count() const {
  return static_cast<int>(_rows->slots().size());
}

void List::SetCount(int count) {
  if (!liveItem()) return;
  // Indexes past the new end go before the rows are drawn: {1, 4} with a count of 3 leaves {1}.
  std::erase_if(_selection, [&](int index) { return index >= count; });
  _rows->SetCount(std::max(count, 0));
}

void List::RedrawRow(int index) {
  if (liveItem()) _rows->Redraw(index);
}

Component& List::AppendRow(std::string_view url) {
  // Adopt() with no item gives a disposed object, so there is a reference to return even then.
  return liveItem() ? _rows->Append(url) : static_cast<Component&>(Adopt(nullptr, Class::Of<Component>()));
}

Component* List::BuiltRow(int index) {
  UpdateContent();
  return index >= 0 && index < count() ? _rows->slots()[index].row : nullptr;
}

std::vector<Component*> List::rows() {
  UpdateContent();
  return _rows->Built();
}

int List::IndexOf(const Object& object) const {
  const QQuickItem* holder = HolderOf(item());
  // The index is kept on the row's own node, so the climb stops at the holder's direct child,
  // however deep `object` lies.
  QQuickItem* row = object.item();
  while (row && row->parentItem() != holder) row = row->parentItem();
  const Node* node = Scene::Get().Find(row);
  return node ? node->rowIndex : -1;
}

int List::selectedIndex() const {
  return _selection.empty() ? -1 : _selection.front();
}

void List::SetSelectedIndex(int index) {
  Select(index >= 0 && index < count() ? std::vector{index} : std::vector<int>());
}

void List::AddSelection(int index) {
  if (index < 0 || index >= count() || std::ranges::count(_selection, index) > 0) return;
  // In single mode the new index replaces the old one. Otherwise it goes in by order, so {1, 4}
  // and 3 give {1, 3, 4}; selectedIndex() relies on this to return the lowest.
  std::vector<int> selection = ReadText(item(), "selection") == "single" ? std::vector<int>() : _selection;
  selection.insert(std::ranges::upper_bound(selection, index), index);
  Select(std::move(selection));
}

void List::RemoveSelection(int index) {
  std::erase(_selection, index);
  _rows->ShowSelection();
}

void List::Select(std::vector<int> selection) {
  _selection = std::move(selection);
  _rows->ShowSelection();
}

void List::ClickRow(int index) {
  if (!liveItem() || index >= count()) return;
  const std::string mode = ReadText(item(), "selection");
  // A second click keeps a single choice but undoes a multiple one. Other modes leave the
  // selection alone, and the event still goes out.
  if (mode == "single") SetSelectedIndex(index);
  if (mode == "multiple")
    std::ranges::count(_selection, index) > 0 ? RemoveSelection(index) : AddSelection(index);
  Scene::Get().Emit(item(), kItemClick, index);
}

void List::ScrollToView(int index, bool animated) {
  UpdateContent();
  if (index < 0 || index >= count()) return;
  if (index == count() - 1 && _rows->slots()[index].end > position() + viewSize())
    return ScrollToEnd(animated);
  const Rows::Slot slot = _rows->slots()[index];
  if (slot.start < position()) return ScrollToRow(index, animated);
  // A row longer than the view shows its start: from 100 to 500 in a view of 300, the smaller of
  // 100 and 200 wins.
  if (slot.end > position() + viewSize()) ScrollTo(std::min(slot.start, slot.end - viewSize()), animated);
}

void List::ScrollToRow(int index, bool animated) {
  UpdateContent();
  if (index < 0 || index >= count()) return;
  ScrollTo(_rows->slots()[index].start - ReadNumber(item(), "startPadding"), animated);
}

int List::firstRowInView() {
  UpdateContent();
  return std::min(_rows->SlotAt(position()), count() - 1);
}

void List::ResizeToFit(int rows) {
  // Twice, since a virtual list learns the true size of the rows that the first resize brings into view.
  for (int pass = 0; pass < 2; ++pass) {
    UpdateContent();
    const int shown = rows < 0 ? count() : std::min(rows, count());
    const double length = shown == 0 ? 0 : _rows->slots()[shown - 1].end + ReadNumber(item(), "endPadding");
    horizontal() ? SetWidth(length) : SetHeight(length);
  }
}

void List::UpdateContent() {
  // Rows that lay themselves out report their new size only when asked to.
  LayOut(liveItem());
  _rows->Update();
}

void List::OnViewMoved() {
  _rows->Update();
}

double List::RestingPlace(double position) {
  if (!ReadFlag(item(), "snap") || count() == 0) return ScrollPane::RestingPlace(position);
  const double padding = ReadNumber(item(), "startPadding");
  const Rows::Slot& slot = _rows->slots()[std::min(_rows->SlotAt(position + padding), count() - 1)];
  const double next = slot.end + ReadNumber(item(), "spacing");
  // With padding 10, a slot from 10 to 110 and spacing 20, `next` is 130 and the midpoint 70:
  // position 50 rests at 0, position 65 at 120.
  return (position + padding < (slot.start + next) / 2 ? slot.start : next) - padding;
}

}  // namespace domovane::ui
