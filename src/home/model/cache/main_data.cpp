#include "home/model/cache/main_data.h"

#include <type_traits>

#include "account/model/auth.h"
#include "base/log.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/store/preferences.h"
#include "home/model/cache/security_modes.h"
#include "home/model/cache/sensors.h"
#include "home/model/consts.h"

namespace domovane {
namespace {

constexpr char kCurrentHomeKey[] = "currentHome";

template <class Index>
auto Find(const Index& records, const std::string& id) -> decltype(records.Find(id)->record) {
  const auto* found = records.Find(id);
  return found ? found->record : nullptr;
}

// Gives the entry, or null for a record without an id.
template <class Index, class Record>
auto* Put(Index& records, const std::shared_ptr<Record>& record, unsigned tree) {
  auto* entry = record->_id.empty() ? nullptr : &records.Put(record);
  if (entry) entry->tree = tree;
  return entry;
}

// Drops what the latest tree no longer has.
template <class Index>
void Sweep(Index& records, unsigned tree) {
  records.Sweep([tree](const auto& entry) { return entry.tree == tree; });
}

// Assigns `from` over `to` member by member as `to = from` would, but for the sub-devices, which the caller
// puts in, and the id, which is the same by how `to` was found; and it reads a text before it writes it, and
// leaves a list that is empty on both sides alone: in a large home the cached record is mostly out of the
// processor's caches, and a text that a push repeats, as most do, then costs one read and no write, and an
// empty table no look at its buckets. It goes by the record's description, which names every member that a
// copy carries over (the controller, which none does, is the one left out).
void TakeOver(DModelMainDeviceInfo& to, const DModelMainDeviceInfo& from) {
  boost::mp11::mp_for_each<detail::MembersOf<DModelMainDeviceInfo>>([&](auto member) {
    auto& mine = to.*member.pointer;
    const auto& theirs = from.*member.pointer;
    using Member = std::decay_t<decltype(mine)>;
    if constexpr (std::is_same_v<Member, std::string>) {
      if (&mine != &to._id && mine != theirs) mine = theirs;
    } else if constexpr (std::is_same_v<Member, DeviceList>) {
      // The cached records of the sub-devices, which the caller has.
    } else if constexpr (requires { mine.empty(); }) {
      if (!mine.empty() || !theirs.empty()) mine = theirs;
    } else {
      mine = theirs;
    }
  });
}

// The server lists a unit from the moment its binding begins.
bool IsBound(const DModelTerminal& unit) {
  return !unit.serialno.empty() && (unit.isInit || !unit.isSorVik());
}

}  // namespace

void CDataMainData::OnEnter(const Param&) {
  _homeInfos.clear();
  homeInfos();

  AddNetListener(CNetMsgConsts::onCenterBoxOnline, Bind(&CDataMainData::OnCenterBoxOnline, true));
  AddNetListener(CNetMsgConsts::onCenterBoxOffline, Bind(&CDataMainData::OnCenterBoxOnline, false));
  AddNetListener(CNetMsgConsts::onTerminalOnline, Bind(&CDataMainData::OnTerminalOnline, true));
  AddNetListener(CNetMsgConsts::onTerminalOffline, Bind(&CDataMainData::OnTerminalOnline, false));
  AddNetListener(CNetMsgConsts::onDeviceStatusData, Bind(&CDataMainData::OnDeviceStatus));
  AddLargeNetListener<DModelHomeInfo>(CNetMsgConsts::onHomeInfo, Bind(&CDataMainData::OnHomeInfo));
  AddNetListener(CNetMsgConsts::onDetectionList, Bind(&CDataMainData::OnDetectionList));
  AddGlobalEventListener(CNetMsgConsts::onHomeInfo, Bind(&CDataMainData::OnReviewPush));
  AddGlobalEventListener(CNetMsgConsts::onDetectionList, Bind(&CDataMainData::OnReviewPush));
  AddGlobalEventListener(CEventConsts::KDeactivate, Bind(&CDataMainData::SaveStates));
  AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&CDataMainData::OnHousesAnnounced));
}

// Some screens change the tree themselves and announce it: all that is announced but a push of states is
// taken for a change of everything.
void CDataMainData::OnHousesAnnounced() {
  if (!_announcingStates) _wholeRevision = ++_revision;
}

unsigned CDataMainData::DeviceChangedAt(const std::string& id) const {
  const auto* found = _index.devices.Find(id);
  return found ? found->changed : _revision;
}

unsigned CDataMainData::RoomChangedAt(const std::string& id) const {
  const auto* found = _index.rooms.Find(id);
  return found ? found->changed : _revision;
}

void CDataMainData::OnExit() {
  _homeInfos.clear();
  _currentHome = nullptr;
  _index = {};
  _currentRoomIndex = 0;
  _unsavedStates = false;
}

HouseList CDataMainData::homeInfos() {
  if (_homeInfos.empty())
    _homeInfos = LoadData<HouseList>(CDataConsts::UPDATE_UserHouse).value_or(HouseList());
  return _homeInfos;
}

void CDataMainData::SetHomeInfos(HouseList houses) {
  _homeInfos = std::move(houses);
  Announce();
}

// Saving comes first: a listener that reads an emptied list must not get the stored houses back.
void CDataMainData::Announce() {
  SaveData(_homeInfos, CDataConsts::UPDATE_UserHouse);
  _unsavedStates = false;
  Broadcast(CDataConsts::UPDATE_UserHouse, _homeInfos);
}

// The list that is saved holds the records themselves, so whatever saves it next takes the states along.
void CDataMainData::SaveStates() {
  if (std::exchange(_unsavedStates, false)) SaveData(_homeInfos, CDataConsts::UPDATE_UserHouse, true);
}

void CDataMainData::setUserHouseInfo(HouseList houses) {
  _homeInfos = std::move(houses);
  DealMainDataCacheDic();
  switchHouse(Preferences::o().GetString(kCurrentHomeKey));
}

HousePtr CDataMainData::currentHome() {
  if (_currentHome) return _currentHome;
  if (homeInfos().empty()) return std::make_shared<DModelHouseInfo>();
  _currentHome = GetHouseByID(Preferences::o().GetString(kCurrentHomeKey, _homeInfos.front()->_id));
  return _currentHome;
}

void CDataMainData::switchHouse(std::string homeId) {
  _currentHome = GetHouseByID(homeId);
  if (!_currentHome) _currentHome = At(_homeInfos, 0);
  if (_currentHome) Preferences::o().SetString(kCurrentHomeKey, _currentHome->_id);
  Announce();
  Broadcast(CDataConsts::KDataSwitchHouse);
}

HousePtr CDataMainData::GetHouseByID(const std::string& id) const {
  return Find(_index.houses, id);
}

LayerPtr CDataMainData::GetLayerByID(const std::string& id) const {
  return Find(_index.layers, id);
}

RoomPtr CDataMainData::GetRoomByID(const std::string& id) const {
  return Find(_index.rooms, id);
}

CenterBoxPtr CDataMainData::GetCenterBoxByID(const std::string& id) const {
  return Find(_index.centerBoxes, id);
}

TerminalPtr CDataMainData::GetTerminalByID(const std::string& id) const {
  return Find(_index.terminals, id);
}

DevicePtr CDataMainData::GetDeviceByID(const std::string& id) const {
  return Find(_index.devices, id);
}

LayerPtr CDataMainData::GetLayerOfRoom(const std::string& roomId) const {
  const RoomPtr room = GetRoomByID(roomId);
  return room ? GetLayerByID(room->layer) : nullptr;
}

CenterBoxPtr CDataMainData::GetCenterBoxOfRoom(const std::string& roomId) const {
  const LayerPtr layer = GetLayerOfRoom(roomId);
  return layer ? layer->centerBox : nullptr;
}

DeviceList CDataMainData::GetSubDevicesBySubId(const std::vector<std::string>& idList) const {
  DeviceList devices;
  for (const std::string& id : idList) {
    if (DevicePtr device = GetDeviceByID(id)) devices.push_back(std::move(device));
  }
  return devices;
}

void CDataMainData::DealMainDataCacheDic() {
  ++_index.tree;
  for (const HousePtr& house : _homeInfos) {
    Put(_index.houses, house, _index.tree);
    for (const LayerPtr& layer : house->layers) {
      layer->home = house->_id;
      IndexLayer(layer);
    }
  }
  Sweep(_index.houses, _index.tree);
  Sweep(_index.layers, _index.tree);
  Sweep(_index.rooms, _index.tree);
  Sweep(_index.centerBoxes, _index.tree);
  Sweep(_index.terminals, _index.tree);
  Sweep(_index.devices, _index.tree);
}

void CDataMainData::IndexLayer(const LayerPtr& layer) {
  Put(_index.layers, layer, _index.tree);
  const CenterBoxPtr& hub = layer->centerBox;
  if (hub) {
    Put(_index.centerBoxes, hub, _index.tree);
    hub->layer = layer->_id;
  }
  for (const RoomPtr& room : layer->homeGrids) {
    Put(_index.rooms, room, _index.tree);
    room->layer = layer->_id;
    if (room->terminal && hub) room->terminal->centerBox = hub->_id;
    IndexRoom(*room);
  }
}

void CDataMainData::IndexRoom(DModelRoomInfo& room) {
  if (room.terminal && !IsBound(*room.terminal)) room.terminal = nullptr;
  if (room.terminal) {
    Put(_index.terminals, room.terminal, _index.tree);
    room.terminal->homeGrid = room._id;
  }
  for (const DevicePtr& top : room.devices) IndexBranch(top, room._id);
}

void CDataMainData::IndexBranch(const DevicePtr& top, const std::string& roomId) {
  const auto place = [&](const DevicePtr& device, const DevicePtr& parent) {
    if (auto* entry = Put(_index.devices, device, _index.tree)) {
      if (entry->top != top) entry->top = top;
      entry->changed = _revision;
    }
    device->homeGrid = roomId;
    if (!parent) return;
    device->parentDeviceId = parent->_id;
    device->parentIsInit = top->isInit;
  };
  place(top, nullptr);
  for (const DevicePtr& second : top->subDevices) {
    place(second, top);
    for (const DevicePtr& third : second->subDevices) place(third, second);
  }
}

void CDataMainData::SetSingleDeviceData(const DevicePtr& data) {
  if (data) Merge(data, Trigger::Others);
  Announce();
}

void CDataMainData::Merge(const DevicePtr& data, Trigger trigger) {
  const auto* found = _index.devices.Find(data->_id);
  if (!found) return;

  const DevicePtr cached = found->record;
  const DevicePtr top = found->top;
  const std::string roomId = top->homeGrid;
  std::vector<std::string_view> seen;
  CopyOntoCached(data, seen);
  // The copy cleared the links that the cache derives, and listeners rely on them. Only this branch has
  // changed, so a push costs the same however large the room or the home. Indexing it stamps it.
  ++_revision;
  IndexBranch(top, roomId);
  if (auto* room = _index.rooms.Find(roomId)) room->changed = _revision;

  if (trigger == Trigger::Device) Broadcast(CEventConsts::KDeviceUpdateTriggerByDevice, cached);
  if (trigger == Trigger::Others) Broadcast(CEventConsts::KDeviceUpdateTriggerByOthers, cached);
}

// Returns the record that stands for `data` in the tree. An id that comes a second time is left out, or
// a device could end up beneath itself. The cached record is assigned over member by member, so that its
// texts keep their buffers: a push then neither makes nor frees them, which in a large home would mostly
// touch memory that is long out of the cache.
DevicePtr CDataMainData::CopyOntoCached(const DevicePtr& data, std::vector<std::string_view>& seen) {
  if (!data->_id.empty()) {
    if (std::ranges::find(seen, data->_id) != seen.end()) return nullptr;
    seen.push_back(data->_id);
  }

  DeviceList subDevices;
  subDevices.reserve(data->subDevices.size());
  for (const DevicePtr& sub : data->subDevices) {
    if (DevicePtr kept = CopyOntoCached(sub, seen)) subDevices.push_back(std::move(kept));
  }

  const DevicePtr cached = GetDeviceByID(data->_id);
  const DevicePtr& kept = cached ? cached : data;
  if (kept != data) TakeOver(*kept, *data);
  kept->subDevices = std::move(subDevices);
  return kept;
}

// The store-review mode has no server, and raises its pushes on the bus as JSON text.
void CDataMainData::OnReviewPush(const EventContext& event) {
  const Json body = json::Parse(event.Data<std::string>()).value_or(Json());
  event.type == CNetMsgConsts::onHomeInfo ? OnHomeInfo(FromJson<DModelHomeInfo>(body))
                                          : OnDetectionList(body);
}

void CDataMainData::OnHomeInfo(const DModelHomeInfo& info) {
  if (!info.homes) return;

  CDataAuth::o().SetMainMobile(info.uid);
  Broadcast(CDataConsts::KDataAccountChange);
  setUserHouseInfo(*info.homes);
  CDataSensor::o().SetSensorFromMainData(*info.homes);
}

void CDataMainData::OnDeviceStatus(const Json& body) {
  const Json& devices = json::Get(body, "devices");
  if (!devices.is_array()) return;

  const std::string origin = json::Text(body, "originUid");
  const Trigger trigger = origin == CDataAuth::o().mobile() ? Trigger::OwnCommand
                          : origin.empty()                  ? Trigger::Device
                                                            : Trigger::Others;
  for (const DevicePtr& device : FromJson<DeviceList>(devices)) Merge(device, trigger);
  // The states are saved with the next tree, or as the app goes to the background. A large home's tree
  // takes a third of a second to encipher and write, which a stream of pushes would otherwise cost at
  // every flush of the store, and the stored tree stands in only until the server's comes.
  _unsavedStates = true;
  _announcingStates = true;
  Broadcast(CDataConsts::UPDATE_UserHouse, _homeInfos);
  _announcingStates = false;
}

void CDataMainData::OnCenterBoxOnline(bool online, const Json& body) {
  const CenterBoxPtr hub = GetCenterBoxByID(json::Text(body, "centerBoxId"));
  if (!hub) return;

  hub->isOnline = online;
  Announce();
  Broadcast(CDataConsts::KDataCenterBoxOnLine, hub->_id);
}

void CDataMainData::OnTerminalOnline(bool online, const Json& body) {
  const TerminalPtr unit = GetTerminalByID(json::Text(body, "terminalId"));
  if (!unit) return;

  unit->isOnline = online;
  if (online) unit->code = json::Text(body, "terminalCode", unit->code);
  Announce();
  Broadcast(CDataConsts::UPDATE_HouseTerminalOnline);
}

void CDataMainData::OnDetectionList(const Json& body) {
  if (!body.is_array()) return;
  CLog::Debug("==============onDetectionList================");
  CLog::DebugJson(json::Write(body));

  const auto modes = FromJson<std::vector<DetectionModePtr>>(body);
  SecurityModes::o().updateDetectionModel(modes);
  if (!modes.empty()) Broadcast(CDataConsts::UPDATE_UserHouse, homeInfos());
}

}  // namespace domovane
