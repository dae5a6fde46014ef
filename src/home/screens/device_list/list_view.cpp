#include "home/screens/device_list/list_view.h"

#include "framework/consts/data_consts.h"
#include "framework/core/screens.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/screens/device_list/room_tile.h"
#include "navigation/adding.h"
#include "navigation/home.h"

namespace domovane {
namespace {

// The key that adds a device to an empty room, and the way back when there is no device to pick.
constexpr char kAddDeviceKey[] = "com_add_device/n222";
constexpr char kPromptKey[] = "n228/confirmButton";

}  // namespace

void BaseMainDeviceView::InitEvent() {
  AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&BaseMainDeviceView::onRoomDataChanged));
  for (const char* event :
       {CDataConsts::KDataSensor, CDataConsts::KDataWeatherRealTime, CDataConsts::KDataTitleName}) {
    AddGlobalEventListener(event, Bind(&BaseMainDeviceView::OnClimateChanged));
  }
  AddGlobalEventListener(CDataConsts::KChangeRoom, Bind(&BaseMainDeviceView::OnRoomChosen));
  AddGlobalEventListener(CDataConsts::KDataWifi485Add,
                         Bind([] { Screens::PopTo(screen::CModuleMainIndex); }));
  AddEventListener(ui::kAddedToStage, Bind(&BaseMainDeviceView::RedrawIfStale));
  InitListEvents();
}

void BaseMainDeviceView::InitView() {
  _homeId = CDataMainData::o().currentHomeId();

  _houseListView.SetVirtual();
  _houseListView.SetRenderer<BaseHouseItemView>(
      Bind([this](BaseHouseItemView& tile, int index) { tile.RefreshWithData(*_userHouseList.at(index)); }));
  _houseListView.OnItemClick(Bind(&BaseMainDeviceView::OnTileClick));
  _deviceListView.SetVirtual();
  _deviceListView.SetRenderer(Bind(&BaseMainDeviceView::RenderDeviceListItem));

  OnClick(kAddDeviceKey, Bind(&BaseMainDeviceView::AddDevice));
  OnClick("com_add_room", [] { Screens::Enter(screen::CModuleRoomTypeView); });
  OnClick(kPromptKey, Screens::Pop);
  InitListView();
}

void BaseMainDeviceView::onRoomDataChanged() {
  _stale = true;
  if (std::string homeId = CDataMainData::o().currentHomeId(); homeId != _homeId) {
    _homeId = std::move(homeId);
    CDataMainData::o().SetCurrentRoomIndex(currentRoomIndex = 0);
  }
  // Scheduling it anew would put it off for as long as pushes keep coming.
  const Callback<> redraw = Bind(&BaseMainDeviceView::RedrawIfStale);
  if (onStage() && !HasTimer(redraw)) CallInNextFrame(redraw);
}

void BaseMainDeviceView::OnClimateChanged() {
  _staleWhole = true;
  onRoomDataChanged();
}

void BaseMainDeviceView::RedrawIfStale() {
  if (!std::exchange(_stale, false)) return;
  _statesOnly = !std::exchange(_staleWhole, false) && _drawnRevision > 0 &&
                CDataMainData::o().wholeRevision() <= _drawnRevision;
  Draw();
  _statesOnly = false;
}

void BaseMainDeviceView::Draw() {
  const unsigned revision = CDataMainData::o().revision();
  initRoomData();
  _drawnRevision = revision;
}

void BaseMainDeviceView::initRoomData() {
  const HousePtr house = CDataMainData::o().currentHome();
  if (!house) return;
  // Pushes of states leave the rooms as they were, so they need not be compared.
  if (std::exchange(_statesOnly, false) && currentRoom && !_shownRooms.empty()) {
    RedrawChanged();
  } else if (ShowsRoomsOf(*house)) {
    RedrawShown();
  } else {
    ShowRooms(house->GetGrids());
  }
}

void BaseMainDeviceView::DrawRooms(const std::vector<RoomPtr>& rooms) {
  const bool same =
      currentRoom && !_shownRooms.empty() && std::ranges::equal(rooms, _shownRooms, {}, &RoomPtr::get);
  if (std::exchange(_statesOnly, false) && same) {
    RedrawChanged();
  } else if (same) {
    RedrawShown();
  } else {
    ShowRooms(rooms);
  }
}

// A device's push merges into the records of the tree that is shown, and leaves its rooms as they were.
bool BaseMainDeviceView::ShowsRoomsOf(const DModelHouseInfo& house) const {
  if (!currentRoom || _shownRooms.empty()) return false;
  auto shown = _shownRooms.begin();
  for (const LayerPtr& floor : house.layers) {
    for (const RoomPtr& room : floor->homeGrids) {
      if (shown == _shownRooms.end() || *shown++ != room.get()) return false;
    }
  }
  return shown == _shownRooms.end();
}

int BaseMainDeviceView::ShownIndex() const {
  return currentRoomIndex >= 0 && currentRoomIndex < _choices ? currentRoomIndex : 0;
}

// What a redraw of the whole strip would do to it, for the tiles that are built: the strip's length and
// every other tile stay as they are, so that a push costs the same however many rooms the home has.
void BaseMainDeviceView::RedrawShown() {
  for (ui::Component* tile : _houseListView.rows()) {
    const int index = _houseListView.IndexOf(*tile);
    if (index >= 0 && index < std::ssize(_userHouseList))
      tile->As<BaseHouseItemView>().RefreshWithData(*_userHouseList[index]);
  }
  changeDeviceData(ShownIndex());
}

// What RedrawShown() would change after pushes of devices' states alone: the tiles of the rooms that they
// changed, and the rows when they changed the room shown or a device of a row, so that a push of a device
// off the screen redraws nothing.
void BaseMainDeviceView::RedrawChanged() {
  const CDataMainData& cache = CDataMainData::o();
  for (ui::Component* tile : _houseListView.rows()) {
    const int index = _houseListView.IndexOf(*tile);
    if (index >= 0 && index < std::ssize(_userHouseList) &&
        cache.RoomChangedAt(_userHouseList[index]->_id) > _drawnRevision)
      tile->As<BaseHouseItemView>().RefreshWithData(*_userHouseList[index]);
  }
  bool changed = cache.RoomChangedAt(currentRoom->_id) > _drawnRevision;
  for (ui::Component* row : _deviceListView.rows()) {
    if (changed) break;
    const int index = _deviceListView.IndexOf(*row);
    changed = index >= 0 && index < std::ssize(_userHouseDeviceList) &&
              cache.DeviceChangedAt(_userHouseDeviceList[index].deviceInfo->_id) > _drawnRevision;
  }
  if (!changed) return;
  struct Redrawing {
    bool& flag;
    ~Redrawing() { flag = false; }
  } const redrawing{_redrawingStates = true};
  changeDeviceData(ShownIndex());
}

void BaseMainDeviceView::AddOutRoom() {
  _userHouseList.push_back(
      std::make_shared<DModelRoomInfo>(DModelRoomInfo{._id = kOutdoorsId, .name = "外出"}));
}

void BaseMainDeviceView::ShowRooms(const std::vector<RoomPtr>& rooms) {
  _shownRooms.clear();
  _userHouseList.clear();
  AddAllRoom();
  _userHouseList.insert(_userHouseList.end(), rooms.begin(), rooms.end());
  const int choices = _choices = std::ssize(_userHouseList);
  AddOutRoom();
  _houseListView.SetCount(std::ssize(_userHouseList));
  if (choices > 0) {
    changeDeviceData(currentRoomIndex >= 0 && currentRoomIndex < choices ? currentRoomIndex : 0);
    _shownRooms.reserve(rooms.size());
    for (const RoomPtr& room : rooms) _shownRooms.push_back(room.get());
    return;
  }

  currentRoom = nullptr;
  _shownRoomId.clear();
  _houseListView.ClearSelection();
  showDevices({});
  c1.SetPage("addRoom");
}

void BaseMainDeviceView::OnTileClick(int index) {
  const RoomPtr entry = At(_userHouseList, index);
  if (!entry) return;
  if (entry->_id == kOutdoorsId) return Screens::Enter(screen::CModuleOutDoor);
  _shownRoomId.clear();
  changeDeviceData(index);
}

void BaseMainDeviceView::OnRoomChosen(const EventContext& event) {
  RedrawIfStale();  // The room may have been added since the strip was last drawn.
  const RoomPtr room = event.Data<RoomPtr>();
  const auto entry = std::ranges::find_if(
      _userHouseList, [&](const RoomPtr& listed) { return room && listed->_id == room->_id; });
  OnTileClick(entry - _userHouseList.begin());
}

void BaseMainDeviceView::changeDeviceData(int index) {
  CDataMainData::o().SetCurrentRoomIndex(currentRoomIndex = index);
  currentRoom = _userHouseList[index];
  _houseListView.SetSelectedIndex(index);
  RefreshMiddleContent();

  // A redraw of the same room leaves both lists where the user's finger has them.
  if (std::exchange(_shownRoomId, currentRoom->_id) == currentRoom->_id) return;
  scrollToCenter();
  _deviceListView.ScrollToStart();
}

// The selected tile comes second. The first cannot, and moves only as far as it must to be seen whole.
void BaseMainDeviceView::scrollToCenter() {
  if (currentRoomIndex > 0) return _houseListView.ScrollToRow(currentRoomIndex - 1, onStage());
  if (_houseListView.position() > 0) _houseListView.ScrollToStart(onStage());
}

void BaseMainDeviceView::RefreshMiddleContent() {
  showDevices(currentRoom->getDevices());
}

void BaseMainDeviceView::showDevices(DeviceRows rows) {
  const auto same = [](const DModelMainDeviceItem& a, const DModelMainDeviceItem& b) {
    return a.deviceInfo == b.deviceInfo && a.level == b.level;
  };
  // After pushes of states, the rows that show the same devices as before are drawn again only where their
  // device changed.
  if (_redrawingStates && std::ranges::equal(rows, _userHouseDeviceList, same)) {
    const CDataMainData& cache = CDataMainData::o();
    for (ui::Component* row : _deviceListView.rows()) {
      const int index = _deviceListView.IndexOf(*row);
      if (index >= 0 && index < std::ssize(_userHouseDeviceList) &&
          cache.DeviceChangedAt(_userHouseDeviceList[index].deviceInfo->_id) > _drawnRevision)
        _deviceListView.RedrawRow(index);
    }
    return;
  }
  _userHouseDeviceList = std::move(rows);
  ShowRowCount(std::ssize(_userHouseDeviceList));
}

void BaseMainDeviceView::ShowRowCount(int count) {
  // The count comes first: a page may resize the list, which then draws its rows.
  _deviceListView.SetCount(count);
  c1.SetPage(count > 0 ? "normal" : "addDevice");
}

void BaseMainDeviceView::RenderDeviceListItem(ui::Component& row, int index) {
  auto& view = row.As<BaseDeviceItemView>();
  if (!view.viewLogic) view.viewLogic = CreateDeviceItem(view);
  view.viewLogic->RefreshWithData(_userHouseDeviceList.at(index), currentRoom);
}

std::unique_ptr<MainDeviceListDeviceItem> BaseMainDeviceView::CreateDeviceItem(BaseDeviceItemView& view) {
  return std::make_unique<MainDeviceListDeviceItem>(view);
}

void BaseMainDeviceView::AddDevice() {
  currentRoom ? Screens::Enter(screen::CModuleAddDevice, currentRoom) : Tips::Show("请先添加房间！");
}

}  // namespace domovane
