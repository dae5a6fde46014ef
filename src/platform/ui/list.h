// A scroll pane of rows, which it makes, places and, when virtual, recycles.
#pragma once

#include "platform/ui/scroll_pane.h"

namespace domovane::ui {

// Carries the row's index as an int. It follows the row's own kClick, and the
// change of selection.
inline constexpr char kItemClick[] = "itemClick";

class List : public ScrollPane {
 public:
  static constexpr std::string_view kPrimitive = "list";

  List();
  ~List() override;

  // From now on only the rows in view exist, and are reused as the list
  // scrolls.
  void SetVirtual();

  // Draws a row, as `(Row& row, int index)`. It may change the row's size.
  template <class Row = Component>
  void SetRenderer(std::type_identity_t<Callback<Row&, int>> renderer) {
    SetRowRenderer(Unowned([renderer](Component& row, int index) { renderer(row.As<Row>(), index); }));
  }

  // Chooses each row's component, as `std::string(int index)`: a name in the
  // list's own package or a "ui://" address. Empty is the list's default row.
  template <class Function>
  void SetProvider(Bound<Function> provider) {
    auto ask = [choose = std::move(provider.function)](int index, std::string& url) { url = choose(index); };
    SetRowProvider(Bound<decltype(ask)>{std::move(ask), provider.key, provider.owner});
  }
  void SetDefaultRow(std::string_view url) { Set("row", Json(url)); }

  // As `(int index)`. Like OnClick(), it replaces the same owner's earlier
  // handler.
  void OnItemClick(Callback<int> handler);

  int count() const;
  // Draws the rows anew, in place, before returning.
  void SetCount(int count);
  void Refresh() { SetCount(count()); }
  // Draws one row anew, in place, as Refresh() draws them all: a row that is not built is drawn as it comes
  // into view anyway.
  void RedrawRow(int index);

  // Appends a row to a plain list that is filled by hand, with no renderer.
  // SetCount(0) empties it.
  template <class Row = Component>
  Row& AddRow(std::string_view url = {}) {
    return AppendRow(url).As<Row>();
  }

  // Null for an index out of range, or out of view in a virtual list. A row
  // lives as long as its list.
  template <class Row = Component>
  Row* RowAt(int index) {
    Component* row = BuiltRow(index);
    return row ? &row->As<Row>() : nullptr;
  }
  // The rows that exist, in order. Their x() and y() are within the content,
  // like position().
  std::vector<Component*> rows();
  // The index of the row that is, or holds, `object`; -1 when there is none.
  int IndexOf(const Object& object) const;

  // The selection shows as the rows' `selected`. -1 is none.
  int selectedIndex() const;
  const std::vector<int>& selection() const { return _selection; }
  void SetSelectedIndex(int index);
  void AddSelection(int index);
  void RemoveSelection(int index);
  void ClearSelection() { SetSelectedIndex(-1); }

  // Scrolls the least that shows the row whole.
  void ScrollToView(int index, bool animated = false);
  // Brings the row to the start of the view, as far as the content allows.
  void ScrollToRow(int index, bool animated = false);
  int firstRowInView();
  // Makes the list as long as its first `rows` rows; by default, all of them.
  void ResizeToFit(int rows = -1);

 protected:
  void UpdateContent() override;
  void OnViewMoved() override;
  double RestingPlace(double position) override;

 private:
  friend class Pointer;
  class Rows;

  void SetRowRenderer(Callback<Component&, int> renderer);
  void SetRowProvider(Callback<int, std::string&> provider);
  Component& AppendRow(std::string_view url);
  Component* BuiltRow(int index);
  void ClickRow(int index);
  void Select(std::vector<int> selection);

  std::unique_ptr<Rows> _rows;
  std::vector<int> _selection;
};

}  // namespace domovane::ui
