#include "home/model/cache/main_data.h"

#include <algorithm>
#include <functional>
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

// Takes the pushed properties over. The cached object is written in place where the record alone holds it
// and it has the same keys in the same order, as a push of states mostly has: in a large home it is mostly
// out of the processor's caches, and freeing it would hand the allocator cold memory to tidy. A copy that
// shares it (a panel's), or properties that are not a push's own, have the pointer replaced as before.
void TakeProps(std::shared_ptr<JsonObject>& mine, const std::shared_ptr<JsonObject>& theirs, bool inPlace) {
  if (mine == theirs) return;
  const auto sameKeys = [&] {
    if (mine->size() != theirs->size()) return false;
    for (auto m = mine->begin(), t = theirs->begin(); m != mine->end(); ++m, ++t) {
      if (m->key() != t->key()) return false;
    }
    return true;
  };
  if (!inPlace || !mine || !theirs || mine.use_count() != 1 || !sameKeys()) {
    mine = theirs;
    return;
  }
  for (auto m = mine->begin(), t = theirs->begin(); m != mine->end(); ++m, ++t) {
    Json& value = m->value();
    if (value.kind() != t->value().kind() || value != t->value()) value = t->value();
  }
}

// Assigns `from` over `to` member by member as `to = from` would, but for the sub-devices, which the caller
// puts in, and the id, which is the same by how `to` was found; and it reads a text before it writes it, and
// leaves a list that is empty on both sides alone: in a large home the cached record is mostly out of the
// processor's caches, and a text that a push repeats, as most do, then costs one read and no write, and an
// empty table no look at its buckets. It goes by the record's description, which names every member that a
// copy carries over (the controller, which none does, is the one left out).
void TakeOver(DModelMainDeviceInfo& to, const DModelMainDeviceInfo& from, bool propsInPlace) {
  boost::mp11::mp_for_each<detail::MembersOf<DModelMainDeviceInfo>>([&](auto member) {
    auto& mine = to.*member.pointer;
    const auto& theirs = from.*member.pointer;
    using Member = std::decay_t<decltype(mine)>;
    if constexpr (std::is_same_v<Member, std::string>) {
      if (&mine != &to._id && mine != theirs) mine = theirs;
    } else if constexpr (std::is_same_v<Member, DeviceList>) {
      // The cached records of the sub-devices, which the caller has.
    } else if constexpr (std::is_same_v<Member, std::shared_ptr<JsonObject>>) {
      TakeProps(mine, theirs, propsInPlace);
    } else if constexpr (requires { mine.empty(); }) {
      if (!mine.empty() || !theirs.empty()) mine = theirs;
    } else {
      mine = theirs;
    }
  });
}

std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 30;
  value *= 0xbf58476d1ce4e5b9;
  value ^= value >> 27;
  value *= 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

// A digest of the record's description: every member that TakeOver() takes but the id and the states that a
// push carries (isInit, isOnline, props), with the count of the cached record's writes of its description.
// Zero, which no entry takes for a digest, for a record whose description it does not cover: one with
// sub-devices or learnt codes, which a push then takes over member by member. A record that gives the same
// digest as the one that the cached record was last merged from, and that has not been written since,
// holds the same description, but for a chance of one in 2^64.
std::uint64_t Described(const DModelMainDeviceInfo& record, std::uint32_t writes) {
  std::uint64_t digest = Mixed(writes);
  bool covered = true;
  const auto add = [&](std::uint64_t value) { digest = Mixed(digest ^ value) + 0x9e3779b97f4a7c15; };
  boost::mp11::mp_for_each<detail::MembersOf<DModelMainDeviceInfo>>([&](auto member) {
    const auto& mine = record.*member.pointer;
    using Member = std::decay_t<decltype(mine)>;
    if constexpr (std::is_same_v<Member, std::string>) {
      if (&mine != &record._id) add(std::hash<std::string_view>()(mine));
    } else if constexpr (std::is_same_v<Member, std::vector<std::string>>) {
      add(mine.size());
      for (const std::string& text : mine) add(std::hash<std::string_view>()(text));
    } else if constexpr (std::is_same_v<Member, bool>) {
      if (&mine != &record.isInit && &mine != &record.isOnline) add(mine);
    } else if constexpr (std::is_same_v<Member, int>) {
      add(static_cast<std::uint64_t>(mine));
    } else if constexpr (std::is_same_v<Member, std::shared_ptr<JsonObject>>) {
      // The properties, which every push takes over.
    } else {
      static_assert(
          requires { mine.empty(); }, "a member that the digest does not cover");
      covered = covered && mine.empty();
    }
  });
  return covered ? std::max<std::uint64_t>(digest, 1) : 0;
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
  static_assert(sizeof(Entry<DModelMainDeviceInfo>) <= 40, "an entry and its id fill one line of the cache");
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
  const auto place = [&](const DevicePtr& device, const DModelMainDeviceInfo* parent) {
    if (auto* entry = Put(_index.devices, device, _index.tree)) {
      entry->top = top.get();
      entry->changed = _revision;
    }
    // The links that the cache derives, which a push of states mostly leaves as they were.
    if (device->homeGrid != roomId) device->homeGrid = roomId;
    if (!parent) return;
    if (device->parentDeviceId != parent->_id) device->parentDeviceId = parent->_id;
    device->parentIsInit = top->isInit;
  };
  place(top, nullptr);
  for (const DevicePtr& second : top->subDevices) {
    place(second, top.get());
    for (const DevicePtr& third : second->subDevices) place(third, second.get());
  }
}

void CDataMainData::SetSingleDeviceData(const DevicePtr& data) {
  if (data) Merge(data, Trigger::Others, From::Copy);
  Announce();
}

void CDataMainData::Merge(const DevicePtr& data, Trigger trigger, From from) {
  auto* found = _index.devices.Find(data->_id);
  if (!found) return;

  const DevicePtr cached = found->record;
  const DevicePtr top = found->top == cached.get()
                            ? cached
                            : std::static_pointer_cast<DModelMainDeviceInfo>(found->top->shared_from_this());
  const std::string roomId = top->homeGrid;
  // A push of states alone, as most are, writes the states and the properties, in the record's first two
  // lines of the processor's cache, and reads no other member of the cached record, which in a large home
  // is mostly out of the caches.
  const std::uint64_t described =
      data->subDevices.empty() ? Described(*data, cached->descriptionWrites()) : 0;
  const bool statesAlone = described != 0 && found->described == described;
  if (statesAlone) {
    cached->isInit = data->isInit;
    cached->isOnline = data->isOnline;
    TakeProps(cached->props, data->props, from == From::Push);
  } else {
    std::vector<std::string_view> seen;
    CopyOntoCached(data, seen, from);
    // The record holds the description of `data` now. The entry holds until the branch is indexed again.
    found->described = described;
  }
  ++_revision;
  if (statesAlone && top == cached) {
    // A device of the room without sub-devices, as the digest says, whose links are as they were.
    found->changed = _revision;
  } else {
    // The copy cleared the links that the cache derives, and listeners rely on them. Only this branch has
    // changed, so a push costs the same however large the room or the home. Indexing it stamps it.
    IndexBranch(top, roomId);
  }
  if (auto* room = _index.rooms.Find(roomId)) room->changed = _revision;

  if (trigger == Trigger::Device) Broadcast(CEventConsts::KDeviceUpdateTriggerByDevice, cached);
  if (trigger == Trigger::Others) Broadcast(CEventConsts::KDeviceUpdateTriggerByOthers, cached);
}

// Returns the record that stands for `data` in the tree. An id that comes a second time is left out, or
// a device could end up beneath itself. The cached record is assigned over member by member, so that its
// texts keep their buffers: a push then neither makes nor frees them, which in a large home would mostly
// touch memory that is long out of the cache.
DevicePtr CDataMainData::CopyOntoCached(const DevicePtr& data, std::vector<std::string_view>& seen,
                                        From from) {
  if (!data->_id.empty()) {
    if (std::ranges::find(seen, data->_id) != seen.end()) return nullptr;
    seen.push_back(data->_id);
  }

  DeviceList subDevices;
  subDevices.reserve(data->subDevices.size());
  for (const DevicePtr& sub : data->subDevices) {
    if (DevicePtr kept = CopyOntoCached(sub, seen, from)) subDevices.push_back(std::move(kept));
  }

  const DevicePtr cached = GetDeviceByID(data->_id);
  const DevicePtr& kept = cached ? cached : data;
  if (kept != data) TakeOver(*kept, *data, from == From::Push);
  if (!kept->subDevices.empty() || !subDevices.empty()) kept->subDevices = std::move(subDevices);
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
  for (const DevicePtr& device : FromJson<DeviceList>(devices)) Merge(device, trigger, From::Push);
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
