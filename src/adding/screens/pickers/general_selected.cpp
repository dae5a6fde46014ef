// The general device picker and its key picker. A caller names what to offer in a DeviceFilter and hears the
// answer on the bus; neither screen knows who asked.

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "framework/assets/tables.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/general_dev.h"
#include "home/screens/device_list/list_view.h"
#include "home/screens/device_list/picker_row.h"
#include "navigation/adding.h"

namespace domovane {
namespace {

using Names = std::vector<std::string>;

bool Lists(const Names& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

bool PassesFloor(const CDataGeneralDev& filter, const DModelRoomInfo& room) {
  if (!filter.layer_list.empty()) return Lists(filter.layer_list, room.layer);
  return !Lists(filter.layer_list_verse, room.layer);
}

// A device is taken by a kind, a kind that it is not, or a model; a filter that names none of these takes
// nothing. The rows keep the room's order.
bool Takes(const CDataGeneralDev& filter, const DModelMainDeviceInfo& device) {
  if (Lists(filter.id_list_verse, device._id)) return false;
  return Lists(filter.e_type_list, device.e_type) || Lists(filter.e_model_list, device.e_model) ||
         (!filter.e_type_list_verse.empty() && !Lists(filter.e_type_list_verse, device.e_type));
}

DeviceRows ChooseDevices(const DModelRoomInfo& room) {
  const CDataGeneralDev& filter = CDataGeneralDev::o();
  DeviceRows rows;
  if (!PassesFloor(filter, room)) return rows;
  std::ranges::copy_if(room.getDevices(), std::back_inserter(rows),
                       [&](const DModelMainDeviceItem& row) { return Takes(filter, *row.deviceInfo); });
  return rows;
}

bool ChoosesPanels() {
  return CDataGeneralDev::o().panel_extends == 1;
}

bool IsSwitchPanel(const DModelMainDeviceInfo& device) {
  return device.e_type == "switchPanel";
}

// "您没有 " and the table's name of each kind asked for, each followed by a blank, then "设备".
std::string NothingToPick() {
  std::string text = "您没有 ";
  for (const std::string& kind : CDataGeneralDev::o().e_type_list) {
    if (const MainDeviceTypeConfig* row = TableCenter::o().MainDeviceTypeTable.Find(kind)) {
      text += row->name + " ";
    }
  }
  return text + "设备";
}

// A switch panel leads on only where the caller asks for its keys.
class GeneralSelectedItem : public PickerDeviceItem {
 public:
  using PickerDeviceItem::PickerDeviceItem;

 private:
  void OnRowShown(BaseDeviceItemView& view) override {
    view.arrowImage.SetVisible(!IsSwitchPanel(*deviceInfo()) || ChoosesPanels());
  }

  void OnItemClick() override {
    const DevicePtr device = deviceInfo();
    if (!IsSwitchPanel(*device)) return Broadcast(CEventConsts::GeneralDevSelected, device);
    if (ChoosesPanels()) {
      Screens::Enter(screen::CModuleGeneralSecondSelected, {.id = device->_id, .e_model = device->e_model});
    }
  }
};

class GeneralMiddleView : public BaseMainDeviceView {
  void initRoomData() override {
    const HousePtr house = CDataMainData::o().currentHome();
    std::vector<RoomPtr> tabs;
    if (house) {
      std::ranges::copy_if(house->GetGrids(), std::back_inserter(tabs),
                           [](const RoomPtr& room) { return !ChooseDevices(*room).empty(); });
      if (tabs.empty() && !house->GetGrids().empty()) tabs.push_back(house->GetGrids().front());
    }
    // On its first drawing: a redraw keeps the tab that the user chose.
    if (!currentRoom) initCurrentRoomIndex(tabs);
    DrawRooms(tabs);
    if (tabs.empty()) c1.SetPage("noRoom");
  }

  void AddOutRoom() override {}

  void RefreshMiddleContent() override {
    DeviceRows rows = ChooseDevices(*currentRoom);
    if (rows.empty()) SetText("com_add_device/title", NothingToPick());
    showDevices(std::move(rows));
  }

  std::unique_ptr<MainDeviceListDeviceItem> CreateDeviceItem(BaseDeviceItemView& view) override {
    return std::make_unique<GeneralSelectedItem>(view);
  }

  // A room that the caller names comes first, when it holds what is asked for; otherwise the tab stays.
  void initCurrentRoomIndex(const std::vector<RoomPtr>& tabs) {
    const std::string& first = CDataGeneralDev::o().firstRoomId;
    if (first.empty()) return;
    currentRoomIndex = 0;
    const auto tab = std::ranges::find(tabs, first, &DModelRoomInfo::_id);
    if (tab == tabs.end()) return;
    const CDataGeneralDev& filter = CDataGeneralDev::o();
    const DeviceRows all = (*tab)->getDevices();
    const bool holds = std::ranges::any_of(all, [&](const DModelMainDeviceItem& row) {
      return Lists(filter.e_model_list, row.deviceInfo->e_model) ||
             Lists(filter.e_type_list, row.deviceInfo->e_type);
    });
    if (holds) currentRoomIndex = static_cast<int>(tab - tabs.begin());
  }
};

class GeneralSelectedView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::GeneralDevSelected, Bind(&GeneralSelectedView::Close));
  }

  void InitView() override {
    BuildContent("common", "通用设备选择");
    content().OnClick("backButton", Screens::Pop);
    const auto middle = ui::Create<GeneralMiddleView>("index", "设备列表页");
    middle->SetName("middle");
    content().Child<ui::Component>("middleBlankContent").AddChild(middle);
  }

  // The caller may have opened a screen of its own over the picker by now.
  void Close() { Screens::Remove(screen::CModuleGeneralSelected); }
};

// One key of the panel: "开关1" to "开关3".
class GeneralSecondSelectedItem : public ui::Component {
 public:
  void RefreshWithData(const DModelSwitchLight& key) {
    if (key.theIndex >= 1 && key.theIndex <= 3) SetText("title", "开关" + std::to_string(key.theIndex));
  }
};

class GeneralSecondSelectedView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override {
    _panel = ParamAs<SwitchPanelRef>(param);
    CLog::Debug("通用选择2 id:" + _panel.id + " e_model:" + _panel.e_model);
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataGetSwitchBindList,
                           Bind(&GeneralSecondSelectedView::_HandleSwitchBIndList));
    CModuleAndroidBack::o().AddListener(Bind(&GeneralSecondSelectedView::_OnClickBack));
  }

  void InitView() override {
    OnClick("backButton", Bind(&GeneralSecondSelectedView::_OnClickBack));
    _list.SetVirtual();
    _list.SetRenderer<GeneralSecondSelectedItem>(Bind(&GeneralSecondSelectedView::RenderListItem));
    _list.OnItemClick(Bind(&GeneralSecondSelectedView::_OnItemClick));
    _list.SetCount(0);
  }

  void InitData() override { CDataDev::o().GetSwitchBindList(_panel.id); }

  void OnDispose() override {
    CModuleAndroidBack::o().RemoveListener(Bind(&GeneralSecondSelectedView::_OnClickBack));
  }

  // The list says not whose keys it holds: one that comes late for a panel left behind is another's.
  void _HandleSwitchBIndList(const EventContext& event) {
    const auto* keys = event.DataIf<std::vector<DModelSwitchLight>>();
    if (!keys || CDataDev::o().switchBindListPanel() != _panel.id) return;
    _listLights = *keys;
    _list.SetCount(std::ssize(_listLights));
  }

  void RenderListItem(GeneralSecondSelectedItem& row, int index) {
    row.RefreshWithData(_listLights.at(index));
  }

  void _OnItemClick(int index) {
    const DModelSwitchLight& key = _listLights.at(index);
    CLog::Debug(fmt::format("==================={}==================", key.theIndex));
    Broadcast(CEventConsts::GeneralSecondSelected,
              SwitchKeyChoice{.switchID = _panel.id,
                              .switchIndex = key.theIndex,
                              .mainData = CDataMainData::o().GetDeviceByID(_panel.id)});
  }

  void _OnClickBack() { Screens::Pop(); }

  SwitchPanelRef _panel;
  std::vector<DModelSwitchLight> _listLights;
  ui::List& _list = Child<ui::List>("n259");
};

}  // namespace

void BindGeneralPickers() {
  BindScreen<GeneralSelectedView>(screen::CModuleGeneralSelected, {.data = ModuleOf<CDataGeneralDev>});
  BindScreen<GeneralSecondSelectedView>(screen::CModuleGeneralSecondSelected, {"voice", "通用选择2"});
}

}  // namespace domovane
