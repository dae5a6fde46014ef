// A floor's or a room's temperature and humidity over one of the last ten days.
#include <fmt/format.h>

#include <cmath>

#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/time_convert.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/sensors.h"
#include "home/model/consts.h"
#include "home/model/history/monitor.h"
#include "home/model/setup/hardware_flows.h"
#include "home/screens/history/parts.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr int kTab = 2;
constexpr int kDates = CDataMonitor::kDaysKept;
// Dates are numbered from 0, the oldest, up to this one; DateAt() counts back from it.
constexpr int kToday = kDates - 1;
constexpr int kBlankItems = 2;  // At each end of the strip, so that every date can reach its centre.
constexpr int kAxisSteps = 5;
constexpr char kWholeHouse[] = "全部";

// A place whose history can be shown: a floor, measured by its hub, or a room, measured by its
// unit.
struct DMonitorRoom {
  std::string name;
  DMonitorRoomType roomType = DMonitorRoomType::CenterBox;
  std::string sensorID;  // Empty where there is no hub or unit.
  std::string layerId;
  std::string homeGridId;
  // Tells only that the room's floor has a hub. It matters once `sensorID` is empty, when it picks
  // the button that adds a unit over the one that adds a hub.
  bool lacksOnlyUnit = false;
};

// Never empty.
std::vector<DMonitorRoom> GetRoomList() {
  const HousePtr house = CDataMainData::o().currentHome();
  // One place without ids stands in for a missing house, so that room() has something to return.
  if (!house || house->layers.empty()) return {{.name = kWholeHouse}};

  std::vector<DMonitorRoom> places;
  for (const LayerPtr& layer : house->layers) {
    // Each floor is followed by its own rooms. With a single floor, that floor's entry takes the
    // name for the whole house.
    places.push_back({.name = house->layers.size() == 1 ? kWholeHouse : layer->name,
                      .sensorID = layer->centerBox ? layer->centerBox->_id : "",
                      .layerId = layer->_id});
    for (const RoomPtr& room : layer->homeGrids) {
      places.push_back({.name = room->name,
                        .roomType = DMonitorRoomType::Terminal,
                        .sensorID = room->terminal ? room->terminal->_id : "",
                        .layerId = layer->_id,
                        .homeGridId = room->_id,
                        .lacksOnlyUnit = layer->centerBox != nullptr});
    }
  }
  return places;
}

// Three choices drive the view: a place, a date and a quantity. A new place or date goes through
// RefreshMonitorList(), which draws what is cached and may request the rest; the answer comes back
// as an event and ends in OnHistory(). A new quantity only moves the highlight and relabels the
// axis, as both curves are drawn each time.
class MonitorView : public QELSubScene {
  // IfNeeded may send a request for an incomplete day; Never only draws what is there.
  enum class Fetch { IfNeeded, Never };

  // Readings and histories arrive in bursts, one event each: the view takes them in once a frame.
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataMonitor, Bind(&MonitorView::Soon, &MonitorView::OnHistory));
    AddGlobalEventListener(CDataConsts::KDataSensor,
                           Bind(&MonitorView::Soon, &MonitorView::RefreshBottomSensor));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse,
                           Bind(&MonitorView::Soon, &MonitorView::RefreshRooms));
  }

  // Ten events for one method within a frame leave one timer, because the equal callback is found
  // already waiting. Different methods wait separately.
  void Soon(void (MonitorView::*redraw)()) {
    const Callback<> call = Bind(redraw);
    if (!HasTimer(call)) CallInNextFrame(call);
  }

  void InitView() override {
    // With no tabs around it, it fills the screen and must leave a way back.
    const bool alone = parent() == &QELDirector::o().owner();
    if (alone) KeepFitted(Bind([this] { strenchToScreen(*this); }));
    SetVisible("back_btn", alone);
    OnClick("back_btn", Screens::Pop);

    for (const Quantity& quantity : kQuantities)
      Child<MonitorTypebutton>(quantity.button).OnClick(Bind(&MonitorView::SetSelectedType, &quantity));
    OnClick("addCenterBoxButton", Bind([this] { ScanCenterBox(room().layerId, room().homeGridId); }));
    OnClick("addTerminalButton", Bind([this] { ScanTerminal(room().layerId, room().homeGridId); }));

    _roomList.SetRenderer(Bind([this](ui::Component& row, int index) { row.SetText(_rooms[index].name); }));
    _roomList.OnItemClick(Bind([this](int index) {
      if (index != _roomSelectedIndex) SelectRoom(index);
      _roomList.ScrollToView(index, true);
    }));

    // The blank ends use a component of their own, which DrawDate() leaves untouched.
    _dateList.SetProvider(
        Bind([](int item) -> std::string { return IsDate(item) ? "监测日期item" : "监测日期空白item"; }));
    _dateList.SetRenderer(Bind(&MonitorView::DrawDate));
    _dateList.OnItemClick(Bind(&MonitorView::OnDateTap));
    _dateList.On(ui::kScroll, Bind(&MonitorView::FadeDates));
    // The scroll position divided by an item's width is the number of the date at the centre, as
    // the blank items make up for the half view before it. A position of 460 gives 460 / 150,
    // which rounds to date 3.
    _dateList.On(ui::kScrollEnd,
                 Bind([this] { SelectDate(std::lrint(_dateList.position() / MonitorDateItem::kWidth)); }));
  }

  void InitData() override {
    SetSelectedType(&kQuantities[0]);
    RefreshRooms();
  }

  // Each showing goes back to today. `_today` must be set first, since DateAt() counts from it,
  // both for the rows and for SelectDate().
  void OnSceneBeforeShow(bool) override {
    _today = TimeConvert::Now().date();
    _dateList.SetCount(kDates + 2 * kBlankItems);
    _dateList.ScrollToEnd();
    FadeDates();
    SelectDate(kToday);
  }

  const DMonitorRoom& room() const { return _rooms[_roomSelectedIndex]; }

  void RefreshRooms() {
    _rooms = GetRoomList();
    _roomList.SetCount(std::ssize(_rooms));
    // The selection is kept by its index, and falls back to the first place when the new list is
    // too short for it.
    SelectRoom(_roomSelectedIndex < std::ssize(_rooms) ? _roomSelectedIndex : 0);
  }

  void SelectRoom(int index) {
    _roomSelectedIndex = index;
    _roomList.SetSelectedIndex(index);
    RefreshBottomSensor();
    RefreshMonitorList(Fetch::IfNeeded);
  }

  static bool IsDate(int item) { return item >= kBlankItems && item < kBlankItems + kDates; }
  DateTime DateAt(int index) const { return _today.AddDays(index - kToday); }

  void DrawDate(ui::Component& row, int item) {
    if (!IsDate(item)) return;
    using enum MonitorDateItemType;
    const int index = item - kBlankItems;
    // The first and last dates are drawn differently because the dotted ruler starts and ends at
    // their centres.
    row.As<MonitorDateItem>().RefreshWithDate(DateAt(index), index == 0        ? Left
                                                             : index == kToday ? Right
                                                                               : Middle);
  }

  void FadeDates() {
    const double centre = _dateList.position() + _dateList.viewSize() / 2;
    // Starts at the first date and stops at the blank items after the last. Dates that have no row
    // at the moment are passed over.
    for (int item = kBlankItems; IsDate(item); ++item) {
      // The distance is signed, from the row's centre to the strip's. In a view 750 wide at
      // position 450 the centre is 825, so a row at 750 that is 150 wide gets 0.
      if (auto* row = _dateList.RowAt<MonitorDateItem>(item)) row->Fade(centre - row->x() - row->width() / 2);
    }
  }

  void OnDateTap(int item) {
    if (!IsDate(item)) return;
    // The row scrolled to is two before the tapped one, which brings the tapped date to the
    // centre: item 5 scrolls to row 3. When the scroll ends there, SelectDate() gets the same date
    // again and does nothing.
    _dateList.ScrollToRow(item - kBlankItems, true);
    SelectDate(item - kBlankItems);
  }

  // By the date and not by its place, which midnight moves.
  void SelectDate(int index) {
    // The exchange hands back the old date, and the comparison reads `_date` after it has been
    // replaced. An empty `_date` differs from any date, so the first call refreshes.
    if (std::exchange(_date, DateAt(index)) != _date) RefreshMonitorList(Fetch::IfNeeded);
  }

  // `type` must point into kQuantities, because the highlight is found by comparing addresses.
  void SetSelectedType(const Quantity* type) {
    if (std::exchange(_selectedType, type) == type) return;
    for (const Quantity& quantity : kQuantities) LineOf(quantity).SetHighlighted(&quantity == type);
    Child("typeButtonFrame").TweenX(Child(type->button).x(), 0.3).SetEase(ui::Ease::OutCubic);
    RefreshYAxis();
  }

  MonitorLineScript& LineOf(const Quantity& quantity) { return Child<MonitorLineScript>(quantity.line); }

  void RefreshYAxis() {
    // Labels 0 to 5 climb from the foot in equal steps: a curve scaled from 19 to 24 gets 19.0,
    // 20.0 and so on up to 24.0.
    for (int step = 0; step <= kAxisSteps; ++step) {
      const double value = LineOf(*_selectedType).ValueAt(1.0 * step / kAxisSteps);
      SetText(fmt::format("valueText{}", step), WithOneDecimal(value));
      SetText(fmt::format("unitText{}", step), _selectedType->unit);
    }
  }

  void OnHistory() {
    // Drawing must not request here: a history that is still incomplete would ask again on its own
    // answer. The buttons follow because their change is measured against today's history.
    RefreshMonitorList(Fetch::Never);
    RefreshBottomSensor();
  }

  void RefreshMonitorList(Fetch fetch) {
    // Places can be selected before the view has been shown, when there is no date yet.
    if (!_date) return;
    const bool measured = !room().sensorID.empty();
    const SensorList* hours = CDataMonitor::o().GetSensorDataList(*_date, room().sensorID);
    SetVisible("addTerminalButton", !measured && room().lacksOnlyUnit);
    SetVisible("addCenterBoxButton", !measured && !room().lacksOnlyUnit);
    SetVisible("bottom", measured);
    SetVisible("diagram", measured);
    if (!measured) return;

    // The chart goes only while its day is on its way; a redraw that asks for nothing keeps it up.
    if (!hours && fetch == Fetch::IfNeeded) SetVisible("diagram", false);
    // An empty history counts as an answer. It is not requested again, and the curves cannot be
    // drawn without at least one hour.
    if (hours && hours->empty()) return;

    if (hours) DrawCurves(*hours);
    // A cached day with fewer hours than have begun is drawn as it is, and then requested again to
    // fill the gap.
    const bool complete = hours && std::ssize(*hours) >= CDataMonitor::HoursBegun(*_date);
    if (!complete && fetch == Fetch::IfNeeded)
      CDataMonitor::o().RequestMonitorData(*_date, room().sensorID, room().roomType);
  }

  // Takes a copy, because the last hour may be replaced here and the cached history must keep its
  // own.
  void DrawCurves(SensorList hours) {
    const SensorPtr now = CDataSensor::o().GetSensorByCentBoxOrTerminalID(room().sensorID);
    // Only today's last hour gives way to the live reading, and only when that reading has a
    // humidity above 0.
    if (_date == TimeConvert::Now().date() && now && now->humidity > 0) hours.back() = *now;
    for (const Quantity& quantity : kQuantities) LineOf(quantity).RefreshWithData(hours, quantity);
    RefreshYAxis();
  }

  void RefreshBottomSensor() {
    if (room().sensorID.empty()) return;
    const SensorPtr now = CDataSensor::o().GetSensorByCentBoxOrTerminalID(room().sensorID);
    const SensorList* today = CDataMonitor::o().GetSensorDataList(TimeConvert::Now().date(), room().sensorID);
    const DModelSensor* lastHour = nullptr;
    // The last entry is the hour in progress, so the one before it is compared: index 3 of 5
    // entries. With a single entry the index stops at 0.
    if (today && !today->empty()) lastHour = &(*today)[std::max<int>(std::ssize(*today) - 2, 0)];
    for (const Quantity& quantity : kQuantities)
      Child<MonitorTypebutton>(quantity.button).RefreshWithSensor(quantity, now.get(), lastHour);
  }

  ui::List& _roomList = Child<ui::List>("roomList");
  ui::List& _dateList = Child<ui::List>("dateList");
  std::vector<DMonitorRoom> _rooms;
  // Indexes `_rooms`, so it must be brought back into range whenever that list is replaced, as
  // RefreshRooms() does.
  int _roomSelectedIndex = 0;
  DateTime _today;
  // Empty until the view is first shown.
  std::optional<DateTime> _date;
  const Quantity* _selectedType = nullptr;
};

class CModuleMonitor : public CSubSceneModule<CModuleMonitor, MonitorView> {
 public:
  CModuleMonitor() : CSceneModule("CModuleMonitor", "monitor", "监测数据") {}

 private:
  void Show() override {
    // Under the main director the view is pushed as a page of its own; under another it takes its
    // place among the tabs.
    if (director() == &QELDirector::o()) return PushView();
    director()->ReplaceWithNavigation(view(), kTab, ScreenTransitionNone);
  }
};

}  // namespace

void BindMonitor() {
  BindModule<CModuleMonitor>(screen::CModuleMonitor);
}

}  // namespace domovane
