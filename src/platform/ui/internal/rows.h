// A list's rows: which exist, where each lies, and the spare ones that wait to be reused.
#pragma once

#include <optional>

#include "platform/ui/list.h"

namespace domovane::ui {

class List::Rows : public Owner {
 public:
  // One index of the list. `start` and `end` are those of its line, along the list's axis.
  struct Slot {
    int kind = -1;
    double size = 0;
    double start = 0;
    double end = 0;
    Component* row = nullptr;
    bool drawn = false;
    bool addedByHand = false;
  };

  explicit Rows(List& list) : _list(list) {}

  const std::vector<Slot>& slots() const { return _slots; }
  // The first slot that ends after `position`.
  int SlotAt(double position) const;
  std::vector<Component*> Built() const;

  void SetCount(int count);
  Component& Append(std::string_view url);
  // Builds, draws and places the rows that should exist now.
  void Update();
  void Redraw(int index);
  void ShowSelection();

  Callback<Component&, int> renderer;
  Callback<int, std::string&> provider;
  bool recycling = false;

 private:
  // The rows of one component.
  struct Kind {
    std::string url;
    std::vector<Component*> spare = {};
    std::optional<double> size = {};
  };

  // The list's QML properties, and the width that they leave to a row.
  struct Layout {
    bool horizontal, flow, stretch;
    int columns;
    double spacing, columnSpacing, startPadding, endPadding, sidePadding, breadth, cell;

    bool operator==(const Layout&) const = default;
  };

  Layout ReadLayout() const;
  int KindOf(std::string_view url);
  void Assign(Slot& slot, int kind);
  Component& Make(const Kind& kind);
  void Acquire(int index);
  void Release(Slot& slot);
  void Draw(int index);
  double Measure(Component& row) const;
  void OnRowResized();
  bool Build();
  void Arrange();
  void Place();

  List& _list;
  std::vector<Slot> _slots;
  std::vector<Kind> _kinds;
  std::vector<std::shared_ptr<Component>> _made;
  Layout _layout{};
  // The slots that have a row lie within these.
  int _first = 0;
  int _last = 0;
  bool _stale = true;
  bool _updating = false;
  bool _selects = false;
  // A count that a renderer set while it ran.
  std::optional<int> _nextCount;
};

}  // namespace domovane::ui
