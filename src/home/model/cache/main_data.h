// The signed-in user's house tree, kept current by the server's pushes and indexed by id.
//
//   UPDATE_UserHouse                     HouseList, after every change
//   KDeviceUpdateTriggerByDevice         DevicePtr, when a device changed by itself
//   KDeviceUpdateTriggerByOthers         DevicePtr, when another user or SetSingleDeviceData() changed it
//   KDataCenterBoxOnLine                 std::string, the hub's id
//   UPDATE_HouseTerminalOnline, KDataSwitchHouse, KDataAccountChange
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/cache/flat_index.h"
#include "home/model/records/home_tree.h"

namespace domovane {

class CDataMainData : public CUserDataModule<CDataMainData> {
 public:
  CDataMainData() : CUserDataModule("CDataMainData") {}

  HouseList homeInfos();
  // Announces and saves the list, but does not index it.
  void SetHomeInfos(HouseList houses);
  // Takes a new tree: indexes it and returns to the house last looked at.
  void setUserHouseInfo(HouseList houses);
  void DealMainDataCacheDic();

  // An empty record for a user without houses, and null while a stored list waits for the server's tree.
  HousePtr currentHome();
  // Empty when there is no current house.
  std::string currentHomeId() { return currentHome() ? currentHome()->_id : ""; }
  void SetCurrentHome(HousePtr house) { _currentHome = std::move(house); }
  // An unknown id stands for the first house.
  void switchHouse(std::string homeId);

  // Null for an id that the tree does not have.
  HousePtr GetHouseByID(const std::string& id) const;
  LayerPtr GetLayerByID(const std::string& id) const;
  RoomPtr GetRoomByID(const std::string& id) const;
  CenterBoxPtr GetCenterBoxByID(const std::string& id) const;
  TerminalPtr GetTerminalByID(const std::string& id) const;
  DevicePtr GetDeviceByID(const std::string& id) const;
  LayerPtr GetLayerOfRoom(const std::string& roomId) const;
  // The hub of the room's floor.
  CenterBoxPtr GetCenterBoxOfRoom(const std::string& roomId) const;
  // Skips the ids that are unknown.
  DeviceList GetSubDevicesBySubId(const std::vector<std::string>& idList) const;

  // Writes a locally changed record, or a copy of one, back into the tree.
  void SetSingleDeviceData(const DevicePtr& data);

  // The room tab last chosen in a device list; the pickers open on it. Each list sets it when its tab
  // changes.
  int currentRoomIndex() const { return _currentRoomIndex; }
  void SetCurrentRoomIndex(int index) { _currentRoomIndex = index; }

  // A count of the changes of the houses, so that a list can redraw only what changed since it last drew: a
  // push of devices' states stamps the devices and the rooms that it changed with the count, and any other
  // announcement of the houses (UPDATE_UserHouse, whoever makes it) is a change of everything.
  unsigned revision() const { return _revision; }
  // The count at the latest change of more than devices' states.
  unsigned wholeRevision() const { return _wholeRevision; }
  // The count at the latest push that changed the device or a device of its branch; at the latest change
  // for an id that the tree does not have.
  unsigned DeviceChangedAt(const std::string& id) const;
  // The same for a room and the devices in it.
  unsigned RoomChangedAt(const std::string& id) const;

 private:
  enum class Trigger { Others, OwnCommand, Device };

  // A record, and the tree in which it was last found: a new tree takes over the entries of the ids that it
  // shares with the last, so that indexing a large home makes and frees next to nothing.
  // In this order, an entry and its id fill one line of the processor's cache (FlatIndex).
  template <class Record>
  struct Entry {
    void Replaced() { described = 0; }

    std::shared_ptr<Record> record;
    // For a device, the one of its room that it is or hangs under, which the tree holds as long as this.
    DModelMainDeviceInfo* top = nullptr;
    unsigned tree = 0;
    unsigned changed = 0;  // The revision of the latest push that changed it.
    // For a device: the digest of the description that it was last merged from, with the count of the
    // record's writes of its description then (Described()); 0 when it may hold another.
    std::uint64_t described = 0;
  };
  template <class Record>
  using ById = FlatIndex<Entry<Record>>;

  struct Index {
    ById<DModelHouseInfo> houses;
    ById<DModelLayerInfo> layers;
    ById<DModelRoomInfo> rooms;
    ById<DModelCenterbox> centerBoxes;
    ById<DModelTerminal> terminals;
    ById<DModelMainDeviceInfo> devices;
    unsigned tree = 0;
  };

  void OnEnter(const Param&) override;
  void OnExit() override;

  void OnReviewPush(const EventContext& event);
  void OnHousesAnnounced();
  void OnHomeInfo(const DModelHomeInfo& info);
  void OnDeviceStatus(const Json& body);
  void OnCenterBoxOnline(bool online, const Json& body);
  void OnTerminalOnline(bool online, const Json& body);
  void OnDetectionList(const Json& body);

  void IndexLayer(const LayerPtr& layer);
  void IndexRoom(DModelRoomInfo& room);
  void IndexBranch(const DevicePtr& top, const std::string& roomId);
  // A pushed record is the push's alone, and its properties can be taken over in place.
  enum class From { Push, Copy };
  void Merge(const DevicePtr& data, Trigger trigger, From from);
  DevicePtr CopyOntoCached(const DevicePtr& data, std::vector<std::string_view>& seen, From from);
  void Announce();
  void SaveStates();

  HouseList _homeInfos;
  HousePtr _currentHome;
  Index _index;
  int _currentRoomIndex = 0;
  bool _unsavedStates = false;  // Pushed states that the stored tree lacks.
  unsigned _revision = 0;
  unsigned _wholeRevision = 0;
  bool _announcingStates = false;  // While the houses are announced after a push of states alone.
};

}  // namespace domovane
