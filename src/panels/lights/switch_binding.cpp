// The binding of V2 switch panels' keys to V2 lights, which the server keeps: a panel's keys, one key with
// the lights that it drives, and one light with the keys that drive it. Binding and unbinding change no page
// directly: each page follows the house data that the server pushes after.

#include <charconv>
#include <memory>

#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "panels/lights/switch_keys.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";
constexpr char kList[] = "list";

// The rows, by the names of the rows that the system knows.
constexpr char kLightRow[] = "Item_灯";
constexpr char kAddLightRow[] = "Item_添加";
constexpr char kKeyRow[] = "Item_面板";
constexpr char kAddKeyRow[] = "Item_面板添加";

using KeyEntry = std::shared_ptr<DModelSwitchLight>;

// The floor and the room of a device, or empty texts for a place that the cache lacks.
void ShowPlace(ui::Component& view, const std::string& roomId, std::string_view floorText,
               std::string_view roomText) {
  // The floor is reached only through the room, so a missing room blanks both texts, while a room
  // whose floor is missing still shows its own name.
  const CDataMainData& cache = CDataMainData::o();
  const RoomPtr room = cache.GetRoomByID(roomId);
  const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;
  view.SetText(floorText, floor ? floor->name : "");
  view.SetText(roomText, room ? room->name : "");
}

// The picker of devices on the floor of `roomId`, which starts at that room.
DeviceFilter NearbyDevices(const std::string& roomId, std::string model, std::vector<std::string> leftOut) {
  const CDataMainData& cache = CDataMainData::o();
  const RoomPtr room = cache.GetRoomByID(roomId);
  DeviceFilter filter{.e_model_list = std::vector{std::move(model)}, .id_list_verse = std::move(leftOut)};
  // Without a cached room the filter carries only the model and the ids left out, with no floor
  // and no room to start at.
  if (room) {
    filter.layer_list = std::vector{room->layer};
    filter.first_room = room->_id;
  }
  return filter;
}

// A partner of the binding: a light on a key's page, or a panel's key on a light's page.
class SwitchLightItemView : public QELSprite {
 public:
  // type 1
  void ShowLight(const std::string& lightId, const KeyEntry& key, const DevicePtr& panel) {
    // The id may outlive its light in the cache. Such a row says so and blanks its place, so that
    // a row drawn earlier for another light does not keep that light's floor and room.
    const DevicePtr light = CDataMainData::o().GetDeviceByID(lightId);
    if (light) {
      Child<ui::Loader>("loader_icon").SetUrl(light->GetController().GetImgUrl());
      SetText("text_switch_name", light->getName());
      ShowPlace(*this, light->homeGrid, "text_layer", "text_room");
    } else {
      SetText("text_switch_name", "该灯已被删除");
      SetText("text_layer", "");
      SetText("text_room", "");
    }
    SetVisible("text_default", light && lightId == key->originLight);
    // Bound for a deleted light too, so that its leftover binding can still be removed.
    OnUnbind(panel->_id, key->theIndex, lightId);
  }

  // type 2
  void ShowKey(const DModelSwitchPanel& key, const std::string& lightId) {
    const DevicePtr panel = CDataMainData::o().GetDeviceByID(key.deviceId);
    SetVisible("text_default", panel && key.isDefault);
    SetText("text_default", panel && key.isDefault ? "默认" : "");
    // The key's number arrives as text: "2" becomes 2, and text that does not start with a number
    // leaves 0.
    int index = 0;
    std::from_chars(key.theIndex.data(), key.theIndex.data() + key.theIndex.size(), index);
    // This comes before the early return below, so a key of a deleted panel keeps a working delete
    // button.
    OnUnbind(key.deviceId, index, lightId);
    if (!panel) {
      SetText("text_switch_name", "绑定的开关面板已删除");
      SetText("text_layer", "");
      SetText("text_room", "");
      return;
    }
    const bool numbered = key.theIndex == "1" || key.theIndex == "2" || key.theIndex == "3";
    SetText("text_switch_name", panel->getName() + "-" + (numbered ? "开关" + key.theIndex : ""));
    // The key's text is appended to the picture's name: key "2" gives "anniu2" on a zpk panel and
    // "设备类型_灯32" on the others. Where no icon has that name the url is empty, and the panel's own
    // picture is used.
    const std::string picture = (panel->IsControl_zpk() ? "anniu" : "设备类型_灯3") + key.theIndex;
    const std::string url = DeviceManager::IconUrl(picture);
    Child<ui::Loader>("loader_icon").SetUrl(url.empty() ? panel->GetController().GetImgUrl() : url);
    ShowPlace(*this, panel->homeGrid, "text_layer", "text_room");
  }

 private:
  // The ids are taken by value and copied into both callbacks, and neither touches the row. A
  // question that is still open therefore unbinds the pair it was asked about, even if the row has
  // since been drawn for another partner.
  void OnUnbind(std::string switchId, int index, std::string lightId) {
    OnClick("btn_delete", Bind([switchId, index, lightId] {
              QuestionDialog::PopWithMessage("确定要删除开关和灯的绑定关系吗？",
                                             Unowned([switchId, index, lightId] {
                                               CDataDev::o().UnbindSwitchToLight(switchId, index, lightId);
                                             }));
            }));
  }
};

// The row that adds: a light to a key (type 0), or a key to a light (type 1).
class SwitchLightAddItemView : public QELButton {
 public:
  // The picker gets no callback: the page beneath hears the choice as a global event, a light on
  // the key's page and a panel's key on the light's page.
  void OpensPicker(DeviceFilter filter) {
    OnClick(Bind([filter] { Screens::Enter(screen::CModuleGeneralSelected, filter); }));
  }
};

// The head of the key's page and of the light's page.
void ShowHead(ui::Component& page, std::string_view icon, const std::string& name,
              const std::string& roomId) {
  page.Child<ui::Loader>("iconLoader").SetUrl(icon);
  page.SetText("deviceName", name);
  ShowPlace(page, roomId, "layName", "roomName");
}

// The overview of a panel's keys. Entering asks the server for the bind list, the answer fills
// _listLights and draws the names, and a tap hands the key's entry on to the page of that key.
class ControlLightEditView : public QELSuperScene {
  void OnSetEnterParam(const Param&) override {
    if (const auto panel = EnterParam<DevicePtr>()) conrtolLight = panel;
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataGetSwitchBindList,
                           Bind(&ControlLightEditView::_HandleSwitchBIndList));
    AddGlobalEventListener(CDataConsts::KDataUpdateDeviceName, Bind(&ControlLightEditView::_RefreshData));
  }

  void InitView() override {
    // Chosen once, from the record as entered; later refreshes replace the record but not the
    // layout. Without a layout no key is bound and _RefreshData() draws nothing.
    _layout = LayoutFor(PlateOf(*conrtolLight), conrtolLight->lightCount);
    ShowPlate(*this, _layout);
    OnClick("back_btn", Screens::Pop);
    if (!_layout) return;
    for (int key = 1; key <= _layout->keys; ++key) {
      // Keys count from 1 and the handler from 0: key 3 passes 2, and _UpdateName() adds the one
      // back before it searches.
      OnClick(_layout->KeyPath(key), Bind(&ControlLightEditView::_UpdateName, key - 1));
    }
  }

  void InitData() override { CDataDev::o().GetSwitchBindList(conrtolLight->_id); }

  // Whichever page asked, the list replaces the one held, unless it came late for another panel.
  void _HandleSwitchBIndList(const EventContext& event) {
    if (CDataDev::o().switchBindListPanel() != conrtolLight->_id) return;
    // Cleared before the payload is looked at, so an event without a list leaves no entries. New
    // entries are made instead of overwriting the old, so a key's page opened earlier keeps the
    // entry it holds.
    _listLights.clear();
    if (const auto* list = event.DataIf<std::vector<DModelSwitchLight>>()) {
      for (const DModelSwitchLight& key : *list)
        _listLights.push_back(std::make_shared<DModelSwitchLight>(key));
    }
    _RefreshData();
  }

  void _RefreshData() {
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(conrtolLight->_id)) conrtolLight = cached;
    if (!_layout) return;
    for (const KeyEntry& key : _listLights) {
      // The list may name keys that this layout lacks, and those have no path to draw at: with two
      // keys, an entry for key 3 is skipped.
      if (key->theIndex < 1 || key->theIndex > _layout->keys) continue;
      SetText(_layout->NamePath(key->theIndex), getSwitchName(*conrtolLight, *key));
      SetPage(_layout->KeyPath(key->theIndex) + "/c1", "修改");
    }
  }

  void _UpdateName(int index) {
    // Before the first list arrives a tap does nothing; the tip below is for a list that came
    // without this key.
    if (_listLights.empty()) return;
    const auto key = std::ranges::find(_listLights, index + 1, &DModelSwitchLight::theIndex);
    // The server's list lacks the key: there is nothing to bind it by.
    if (key == _listLights.end()) return Tips::Show("这个按键暂时不能绑定，请稍后再试");
    // The entry is passed as a shared pointer, so what the key's page writes into it shows here
    // too, until a new list replaces the entries.
    Screens::Enter(screen::CModuleControlLightEdit2View, {.data = conrtolLight, .light = *key});
  }

  DevicePtr conrtolLight = std::make_shared<DModelMainDeviceInfo>();
  std::vector<KeyEntry> _listLights;
  const PlateLayout* _layout = nullptr;
};

// The page of one key with its lights. Choosing a light or confirming an unbind only sends a
// request; the rows change when the house data arrives and _OnUpdateHouse() reads the lights from
// the panel's record again.
class ControlLightEdit2View : public QELSuperScene {
  void OnSetEnterParam(const Param&) override {
    const auto param = EnterParam<SwitchKeyParam>();
    // A missing part leaves the empty default in place, so neither pointer is ever null in the
    // methods below.
    if (param.data) conrtolLight = param.data;
    if (param.light) switchLight = param.light;
  }

  void InitEvent() override {
    AddGlobalEventListener(CEventConsts::GeneralDevSelected,
                           Bind(&ControlLightEdit2View::_OnCallBackBindSelect));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ControlLightEdit2View::_OnUpdateHouse));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_edit", Bind([this] {
              Screens::Enter(screen::CModuleEditSwitchNameView, {.switchId = conrtolLight->_id,
                                                                 .index = switchLight->theIndex,
                                                                 .name = text("deviceName")});
            }));
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) {
      // This test and the one in DrawRow() must agree, since DrawRow() casts the row to the class
      // that goes with the name returned here. With two lights _listData holds three entries: rows
      // 0 and 1 are lights and row 2 adds.
      return std::string(index + 1 == std::ssize(_listData) ? kAddLightRow : kLightRow);
    }));
    _list.SetRenderer(Bind(&ControlLightEdit2View::DrawRow));
  }

  void InitData() override {
    ListLights();
    refresh();
  }

  void refresh() {
    const std::string key = std::to_string(switchLight->theIndex);
    ShowHead(*this, DeviceManager::GetDeviceImgByType("light" + key, conrtolLight->lightCount),
             getSwitchName(*conrtolLight, *switchLight), conrtolLight->homeGrid);
  }

  // The key's lights, then the add row.
  void ListLights() {
    _listData = switchLight->lightList;
    // A placeholder for the add row, known by its position at the end and not by its value.
    _listData.emplace_back();
    _list.SetCount(static_cast<int>(_listData.size()));
  }

  void DrawRow(ui::Component& row, int index) {
    if (index + 1 == std::ssize(_listData)) {
      return row.As<SwitchLightAddItemView>().OpensPicker(
          NearbyDevices(conrtolLight->homeGrid, "light_v2", switchLight->lightList));
    }
    row.As<SwitchLightItemView>().ShowLight(_listData[static_cast<std::size_t>(index)], switchLight,
                                            conrtolLight);
  }

  // The overview's entry changes with the panel's record.
  void _OnUpdateHouse() {
    // The record has to be replaced first, because the light ids below are read from it. A panel
    // that has left the cache keeps its last record.
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(conrtolLight->_id)) conrtolLight = cached;
    switchLight->lightList = LightIdsOf(*conrtolLight, switchLight->theIndex);
    ListLights();
    refresh();
  }

  void _OnCallBackBindSelect(const EventContext& event) {
    const auto* light = event.DataIf<DevicePtr>();
    // The event may carry no device or a null one; neither is sent on.
    if (!light || !*light) return;
    CDataDev::o().BindSwitchToLight(conrtolLight->_id, switchLight->theIndex, (*light)->_id);
  }

  DevicePtr conrtolLight = std::make_shared<DModelMainDeviceInfo>();
  KeyEntry switchLight = std::make_shared<DModelSwitchLight>();
  std::vector<std::string> _listData;
  ui::List& _list = Child<ui::List>(kList);
};

// The page of one light with the keys that drive it. Unlike the key's page, it takes its rows from
// a list that the server sends on request, so each change of the house data makes it ask again.
class ControlLightEdit3View : public QELSuperScene {
  void OnSetEnterParam(const Param&) override {
    if (const auto light = EnterParam<DevicePtr>()) _data = light;
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataGetLightBindList,
                           Bind(&ControlLightEdit3View::_OnCallBackBindSelect));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ControlLightEdit3View::_OnUpdateHouse));
    AddGlobalEventListener(CEventConsts::GeneralSecondSelected, Bind(&ControlLightEdit3View::_onSwitchChose));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_edit", Bind([this] { Screens::Enter(screen::CModuleDeviceUpdNameView, _data); }));
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) {
      // The add row comes right after the last key: with two keys it is row 2. DrawRow() makes the
      // same choice and must stay in step.
      return std::string(_dataList && index == std::ssize(*_dataList) ? kAddKeyRow : kKeyRow);
    }));
    _list.SetRenderer(Bind(&ControlLightEdit3View::DrawRow));
  }

  void InitData() override {
    // The answer comes later as an event; until then the head is drawn from the record at hand and
    // the list gets no rows.
    CDataDev::o().GetLightBindingPanel(_data->_id);
    refresh();
  }

  void refresh() { ShowHead(*this, _data->GetController().GetImgUrl(), _data->getName(), _data->homeGrid); }

  // A list that comes late for a light left behind is not this one's.
  void _OnCallBackBindSelect(const EventContext& event) {
    if (CDataDev::o().lightBindListLight() != _data->_id) return;
    const auto* list = event.DataIf<std::vector<DModelSwitchPanel>>();
    _dataList = list ? std::optional(*list) : std::nullopt;
    // One more than the keys, for the add row, so a light without any key still shows that row.
    if (_dataList) _list.SetCount(static_cast<int>(_dataList->size()) + 1);
  }

  void DrawRow(ui::Component& row, int index) {
    // An event without a list drops the held one but leaves the row count as it was, so a row may
    // still be drawn with nothing behind it.
    if (!_dataList) return;
    if (index == std::ssize(*_dataList)) {
      DeviceFilter filter = NearbyDevices(_data->homeGrid, "switchPanel_v2", {_data->_id});
      filter.panel_extends = 1;
      return row.As<SwitchLightAddItemView>().OpensPicker(std::move(filter));
    }
    row.As<SwitchLightItemView>().ShowKey((*_dataList)[static_cast<std::size_t>(index)], _data->_id);
  }

  void _OnUpdateHouse() {
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) _data = cached;
    // The name can be shown at once from the record, while the keys wait for the answer to the
    // request below.
    SetText("deviceName", _data->getName());
    CDataDev::o().GetLightBindingPanel(_data->_id);
  }

  // Both pickers close once the key is bound.
  void _onSwitchChose(const EventContext& event) {
    const auto* chosen = event.DataIf<SwitchKeyChoice>();
    if (!chosen) return;
    // The choice names the panel and its key; the light is this page's own. The new row appears
    // only after the server's push leads to a fresh list.
    CDataDev::o().BindSwitchToLight(chosen->switchID, chosen->switchIndex, _data->_id);
    Screens::PopTo(screen::CModuleControlLightEdit3View);
  }

  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  // Empty until a list has arrived, which differs from a list with no keys: that one still gets
  // its add row.
  std::optional<std::vector<DModelSwitchPanel>> _dataList;
  ui::List& _list = Child<ui::List>(kList);
};

}  // namespace

// The first two pages form a path from a panel to one of its keys; the third is entered with a
// light, and _onSwitchChose() returns to it by the id bound here.
void BindSwitchBinding() {
  BindScreen<ControlLightEditView>(screen::CModuleControlLightEditView, {kPackage, "5：开关2.0编辑面板"});
  BindScreen<ControlLightEdit2View>(screen::CModuleControlLightEdit2View, {kPackage, "6：二代面板开关编辑"});
  BindScreen<ControlLightEdit3View>(screen::CModuleControlLightEdit3View, {kPackage, "7：编辑灯与面板"});
}

}  // namespace domovane
