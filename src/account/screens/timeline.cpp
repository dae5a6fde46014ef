#include "account/screens/timeline.h"

#include "framework/widgets/pull_edges.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

constexpr double kDaySpacer = 20;
// Below the card, to the next row or to the day's spacer.
constexpr double kBelowCard = 16;
// The text of a card is one line below this height.
constexpr double kOneLine = 45;
constexpr std::string_view kMarkPages[] = {"red", "yellow", "green", "blue", "purple"};

bool SameDay(const DateTime& day, const std::optional<DateTime>& other) {
  return other && other->Format("MM-dd") == day.Format("MM-dd");
}

}  // namespace

TimelineShape ShapeOf(const DateTime& day, const std::optional<DateTime>& above,
                      const std::optional<DateTime>& below, bool oneLine) {
  TimelineShape shape{};
  const bool joinedAbove = SameDay(day, above);
  shape.dateText = !joinedAbove;
  shape.lineTopLong = joinedAbove;
  shape.lineTopShort = shape.pointTopUp = !joinedAbove && !oneLine;
  const bool joinedBelow = SameDay(day, below);
  shape.lineBottomLong = joinedBelow;
  shape.lineBottomShort = shape.pointBottomDown = !joinedBelow;
  shape.spacer = joinedBelow ? 0 : kDaySpacer;
  return shape;
}

Timeline::Timeline(ui::List& list, Hooks hooks)
    : _list(list), _hooks(std::move(hooks)), _height(list.height()) {
  _list.SetVirtual();
  _list.SetRenderer(Bind(&Timeline::Draw));
  _list.OnItemClick(Bind([this](int index) { _hooks.tap(index); }));
  if (ui::Component* header = _list.header()) header->As<ListHeader>().SetList(_list);
  if (ui::Component* footer = _list.footer()) footer->As<ListFooter>().SetList(_list);
  // In edit mode a pull does nothing.
  _list.On(ui::kPullDownRelease, Bind([this] {
             if (_editing) return;
             if (ui::Component* header = _list.header()) header->As<ListHeader>().Refreshing();
             _hooks.load(true);
           }));
  _list.On(ui::kPullUpRelease, Bind([this] {
             if (_editing) return;
             if (ui::Component* footer = _list.footer()) footer->As<ListFooter>().Refreshing();
             _hooks.load(false);
           }));
}

void Timeline::Show(std::vector<TimelineRow> rows, bool editing) {
  _rows = std::move(rows);
  _editing = editing;
  _list.SetCount(std::ssize(_rows));
}

void Timeline::LoadEnded() {
  if (ui::Component* header = _list.header()) header->As<ListHeader>().RefreshOver();
  if (ui::Component* footer = _list.footer()) footer->As<ListFooter>().RefreshOver();
}

void Timeline::SetCovered(double height) {
  _list.SetHeight(_height - height);
}

void Timeline::Draw(ui::Component& row, int index) {
  const TimelineRow& data = _rows[index];
  row.Set("dayWidth", _hooks.dayWidth);
  row.SetText("titleText", data.title);
  row.SetText("contentText", data.text);
  row.SetVisible("notReadView", data.unread);
  row.SetText("dateText", data.time.Format(_hooks.dayFormat));
  row.SetText("tagText", data.tag);
  row.SetText("timeText", data.time.Format("HH:mm"));
  row.SetPage("c1", kMarkPages[static_cast<int>(data.mark)]);

  const bool oneLine =
      json::AsNumber(row.Child<ui::Text>("contentText").Get("implicitHeight")).value_or(0) < kOneLine;
  const auto near = [this](int at) -> std::optional<DateTime> {
    if (at < 0 || at >= std::ssize(_rows)) return std::nullopt;
    return _rows[at].time;
  };
  const TimelineShape shape = ShapeOf(data.time, near(index - 1), near(index + 1), oneLine);
  for (const char* part : {"timeText", "circleLayout", "pointBottomUp", "pointTopDown"})
    row.SetVisible(part, !_editing);
  row.SetVisible("dateText", !_editing && shape.dateText);
  row.SetVisible("lineTopLong", !_editing && shape.lineTopLong);
  row.SetVisible("lineTopShort", !_editing && shape.lineTopShort);
  row.SetVisible("pointTopUp", !_editing && shape.pointTopUp);
  row.SetVisible("lineBottomLong", !_editing && shape.lineBottomLong);
  row.SetVisible("lineBottomShort", !_editing && shape.lineBottomShort);
  row.SetVisible("pointBottomDown", !_editing && shape.pointBottomDown);
  row.SetVisible("selectBtn", _editing);
  row.SetSelected("selectBtn", data.selected);
  row.SetVisible("selectbackground", _editing && data.selected);
  row.Child<ui::Component>("heightView").SetHeight(_editing ? 0 : shape.spacer);
  // The card grows with its text, and the row with the card.
  const double cardBottom = json::AsNumber(row.Get("cardBottom")).value_or(0);
  row.SetHeight(cardBottom + kBelowCard + (_editing ? 0 : shape.spacer));
}

}  // namespace domovane
