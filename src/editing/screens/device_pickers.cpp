// The two pickers that begin with a room: of one device, and of a command for all devices of a kind.

#include <algorithm>

#include "editing/model/study_text.h"
#include "editing/screens/choice_list.h"
#include "editing/screens/editor_view.h"
#include "editing/screens/room_picker.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/screens/device_list/picker_row.h"
#include "home/screens/device_list/room_tile.h"

namespace domovane {
namespace {

// The device that an action will command, without its room, which the tabs above name.
class VoiceStudyDeviceItem : public PickerDeviceItem {
 public:
  using PickerDeviceItem::PickerDeviceItem;

 private:
  void OnRowShown(BaseDeviceItemView& view) override {
    view.c1.SetPage("pick");
    view.roomTextView.SetText("");
  }

  void OnItemClick() override { Screens::Enter(screen::CModuleFirstVoiceStudyCommand, deviceInfo()->_id); }
};

class VoiceStudyDeviceList : public RoomPickerList {
 public:
  static constexpr char kTitle[] = "选择设备";

 private:
  std::unique_ptr<MainDeviceListDeviceItem> CreateDeviceItem(BaseDeviceItemView& view) override {
    return std::make_unique<VoiceStudyDeviceItem>(view);
  }
};

bool SwitchesAsAKind(DModelMainDeviceInfo& device) {
  constexpr std::string_view kWallSwitches[] = {"light1", "light2", "light3", "switchPanel"};
  return std::ranges::count(kWallSwitches, device.e_type) == 0 && !device.getTypeName().empty() &&
         device.GetController().HasOpenButton();
}

// The first device of each kind that can be switched.
DeviceList OneOfEachKind(const std::vector<RoomPtr>& rooms) {
  DeviceList kinds;
  for (const RoomPtr& room : rooms) {
    for (const auto& [level, device] : room->getDevices()) {
      const bool listed = std::ranges::count(kinds, device->e_type, &DModelMainDeviceInfo::e_type) > 0;
      if (!listed && SwitchesAsAKind(*device)) kinds.push_back(device);
    }
  }
  return kinds;
}

// Two rows for each kind: all off, then all on. Its first tab is the whole home, which puts its tabs one
// further on than the remembered room index.
class VoiceStudyCommandList : public RoomPickerList {
 public:
  static constexpr char kTitle[] = "控制一类设备";

 private:
  static constexpr double kLineGap = 15;

  bool isHome() const { return currentRoomIndex == 0; }
  static bool SwitchesOn(int row) { return row % 2 == 1; }
  DModelMainDeviceInfo& KindAt(int row) const { return *_typeArr.at(row / 2); }

  void InitPickerView() override {
    ++currentRoomIndex;
    _deviceListView.SetDefaultRow(VoiceStudyCommandItem::kUrl);
    _deviceListView.Set("spacing", kLineGap);
    _deviceListView.OnItemClick(Bind(&VoiceStudyCommandList::OnClickItem));
    // A room of sensors and wall switches has devices, but none that switch as a kind.
    Set("noRowsText", "这里没有可以一起开关的设备");
  }

  static std::vector<RoomPtr> AllRooms() {
    const HousePtr house = CDataMainData::o().currentHome();
    return house ? house->GetGrids() : std::vector<RoomPtr>();
  }

  void AddAllRoom() override {
    const RoomPtr first = At(AllRooms(), 0);
    _userHouseList.push_back(std::make_shared<DModelRoomInfo>(
        DModelRoomInfo{._id = kAllRoomsId, .layer = first ? first->layer : "", .name = "全部"}));
  }

  void RefreshMiddleContent() override {
    // The whole home has no tab in the other lists, which start on their first room instead.
    CDataMainData::o().SetCurrentRoomIndex(std::max(currentRoomIndex - 1, 0));
    const std::vector<RoomPtr> rooms = isHome() ? AllRooms() : std::vector{currentRoom};
    DeviceList kinds = OneOfEachKind(rooms);
    // A row names a kind, which pushes of states leave as it was.
    if (redrawingStates() && kinds == _typeArr) return;
    _typeArr = std::move(kinds);
    ShowRowCount(2 * std::ssize(_typeArr));
    if (std::ranges::any_of(rooms, [](const RoomPtr& room) { return !room->devices.empty(); }))
      c1.SetPage("normal");
  }

  void RenderDeviceListItem(ui::Component& row, int index) override {
    const std::string place = isHome() ? "" : currentRoom->name;
    row.As<VoiceStudyCommandItem>().RefreshWithData(
        {SwitchAllText(SwitchesOn(index), place, KindAt(index).e_type)});
    row.SetIcon(KindAt(index).GetController().GetImgUrl());
    row.Set("muted", !SwitchesOn(index));
  }

  void OnClickItem(int index) {
    auto action = std::make_shared<DModelStudyItem>();
    action->deviceType = KindAt(index).e_type;
    action->props.push_back({.name = "status", .value = SwitchesOn(index) ? "1" : "0", .method = "set"});
    if (isHome()) {
      action->type = CStudyConsts::TYPE_ALL;
      action->homeId = CDataMainData::o().currentHomeId();
    } else {
      action->type = CStudyConsts::TYPE_ROOM;
      action->homeGridId = currentRoom->_id;
    }
    PickAction(action);
  }

  DeviceList _typeArr;
};

using VoiceStudyAddView = RoomPickerView<VoiceStudyDeviceList>;
using VoiceStudyAddMoreView = RoomPickerView<VoiceStudyCommandList>;

}  // namespace

void BindDevicePickers() {
  BindScreen<VoiceStudyAddView>(screen::CModuleVoiceStudyAdd);
  BindScreen<VoiceStudyAddMoreView>(screen::CModuleVoiceStudyAddMore);
}

}  // namespace domovane
