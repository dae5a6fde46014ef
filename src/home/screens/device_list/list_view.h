// The one room-tabbed device list: a strip of room tiles over the selected room's rows. The home's first tab
// and every device picker derive from it; a picker's component is "index/设备列表页".
#pragma once

#include "framework/view/scene.h"
#include "home/screens/device_list/device_row.h"

namespace domovane {

// It redraws after every change of the houses, the sensors or the weather: at most once a frame, in place,
// and not while it is off the stage. A list fills in only the hooks that it needs; the base's Init steps are
// final, so it never calls the base.
class BaseMainDeviceView : public QELSubScene {
 protected:
  // Once the base listens: the list's own listeners.
  virtual void InitListEvents() {}
  // Once the base has bound the strip and the rows: the list's own children.
  virtual void InitListView() {}

  // Builds the strip and shows its selected room. This one lists the current house's rooms; one that lists
  // others shows them through DrawRooms().
  virtual void initRoomData();
  // These append to `_userHouseList`, before the rooms and after them.
  virtual void AddAllRoom() {}
  virtual void AddOutRoom();
  // Shows the rows of `currentRoom`. This one is showDevices(currentRoom->getDevices()).
  virtual void RefreshMiddleContent();
  virtual void RenderDeviceListItem(ui::Component& row, int index);
  virtual std::unique_ptr<MainDeviceListDeviceItem> CreateDeviceItem(BaseDeviceItemView& view);

  // For an initRoomData() with rooms of its own: makes them the strip, and shows the one at
  // `currentRoomIndex`, or else the first. Without any, the page is "addRoom".
  void ShowRooms(const std::vector<RoomPtr>& rooms);
  // The same, but that when the strip shows these rooms already, only what changed since it last drew is
  // drawn again, as for the house's rooms: after pushes of states alone, the tiles and rows of the devices
  // that they changed.
  void DrawRooms(const std::vector<RoomPtr>& rooms);
  // While the rows are drawn again after pushes of states alone, which change no device's place: a list
  // whose rows show no states draws none.
  bool redrawingStates() const { return _redrawingStates; }
  // The page is "normal", or "addDevice" when there are no rows.
  void showDevices(DeviceRows rows);
  // The same, for a list whose rows are not devices.
  void ShowRowCount(int count);
  // Asks for initRoomData() in the next frame.
  void onRoomDataChanged();
  void AddDevice();

  ui::Controller& c1 = controller("c1");  // "normal", "addDevice", "addRoom" or "noRoom".
  ui::List& _houseListView = Child<ui::List>("list_house");
  ui::List& _deviceListView = Child<ui::List>("list_device");
  std::vector<RoomPtr> _userHouseList;
  DeviceRows _userHouseDeviceList;
  RoomPtr currentRoom;  // Null without rooms; never the outdoors.
  int currentRoomIndex = 0;

 private:
  // The base's steps, which no list replaces. Filling the list is initRoomData().
  void InitEvent() final;
  void InitView() final;
  void InitData() final { Draw(); }

  void OnClimateChanged();
  void RedrawIfStale();
  void Draw();
  int ShownIndex() const;
  bool ShowsRoomsOf(const DModelHouseInfo& house) const;
  void RedrawShown();
  void RedrawChanged();
  void OnTileClick(int index);
  void OnRoomChosen(const EventContext& event);
  void changeDeviceData(int index);
  void scrollToCenter();

  std::string _homeId;
  std::string _shownRoomId;
  // The rooms of the strip, besides a tab of them all and the outdoors. Only compared: the strip's own list
  // holds them, so no other room can take one's place in memory while it is listed.
  std::vector<const DModelRoomInfo*> _shownRooms;
  int _choices = 0;  // The tiles that show rooms, and a tab of them all.
  bool _stale = false;
  // Whether more than devices' states has changed since the list last drew: the climate, the weather or the
  // title, which the houses' revisions do not count.
  bool _staleWhole = false;
  // While a redraw may be one of what devices' pushes changed alone, and while it is.
  bool _statesOnly = false;
  bool _redrawingStates = false;
  // The houses' revision when the list last drew all that it shows, and 0 before.
  unsigned _drawnRevision = 0;
};

}  // namespace domovane
