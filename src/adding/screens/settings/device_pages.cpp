// The small pages of a device's settings: its name, its room, its parent and sub-devices, a switch key's
// name, and the settings page of a set-top box. None changes the cache: each waits for the house update
// that the server pushes after its request.
//
// The success events of a rename and a move do not say which page asked. A page closes on one only once it
// has sent a request of its own, so that an answer that comes after its page was left does not close the
// next one with what the user has typed or chosen there: nor does it once that page has asked for the same
// edit while the first was still on its way, which was not sent.
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/device_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/name_editor.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"
#include "home/screens/parent_rows.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";
constexpr char kNone[] = "无";

// The one check of a device's name and of a switch key's: 1 to 16 units wide, a Chinese character 2.
constexpr int kNameCharacters = 8;
std::string DeviceNameFault(const std::string& name) {
  return NameFault(name, "设备名", kNameCharacters);
}

// The floor's and the room's names of a device, empty where the cache lacks them.
std::pair<std::string, std::string> PlaceOf(const DModelMainDeviceInfo& device) {
  const CDataMainData& cache = CDataMainData::o();
  const RoomPtr room = cache.GetRoomByID(device.homeGrid);
  const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;
  return {floor ? floor->name : "", room ? room->name : ""};
}

class DeviceUpdNameView : public NameEditorView {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataUpdateDeviceName, Bind([this] {
                             if (_renaming) Leave();
                           }));
  }

  void InitView() override {
    SetText("title", "设备名称");
    SetText("n14", "设备名");
  }

  void InitData() override {
    _data = EnterParam<DevicePtr>();
    if (!_data) return CallInNextFrame(Bind(&DeviceUpdNameView::Leave));
    Prefill(_data->getName());
  }

  std::string Fault(const std::string& name) const override { return DeviceNameFault(name); }

  void Submit(const std::string& name) override {
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return Tips::Show("操作成功");
    if (CDataDev::o().UpdateDeviceName(_data->_id, name)) _renaming = true;
  }

  void Leave() { QELDirector::o().RemoveScene(this); }

  DevicePtr _data;
  bool _renaming = false;  // Sent from this page.
};

// Its module keeps the name by which the system knows it.
class CModuleDeviceUpdNameView : public CSceneModule<CModuleDeviceUpdNameView, DeviceUpdNameView> {
 public:
  CModuleDeviceUpdNameView() : CSceneModule("CModuleDeviceUpdName", kPackage, "修改名称") {}
};

// A room of the room page, marked when chosen.
class DevicePositionItem : public QELButton {
 public:
  static constexpr char kComponent[] = "位置管理文字按钮";

  void RefreshWithData(const RoomPtr& shown) {
    room = shown;
    SetText("title", shown->name);
    SetSelected("n7", shown->isSelected);
  }

  RoomPtr room;
};

// A floor's name over its rooms.
class DevicePositionTopItem : public QELSprite {
 public:
  static constexpr char kComponent[] = "位置楼层_item";

  void RefreshWithData(const std::string& name) { SetText("title", name); }
};

// The rooms of the current house by floor, to move the device into one.
class DevicePositionView : public QELSuperScene {
  // A floor's name, or a room.
  using Entry = std::variant<std::string, RoomPtr>;

  void InitEvent() override {
    AddGlobalEventListener(CDataDeviceConsts::DeviceMoveSuc, Bind([this] {
                             if (_moving) QELDirector::o().RemoveScene(this);
                           }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("n67", Bind(&DevicePositionView::Confirm));
    _list.SetVirtual();
    _list.SetProvider(Bind([this](int index) {
      const bool header = std::holds_alternative<std::string>(_contentList[index]);
      return ui::ItemUrl(kPackage,
                         header ? DevicePositionTopItem::kComponent : DevicePositionItem::kComponent);
    }));
    _list.SetRenderer(Bind(&DevicePositionView::DrawRow));
    _list.OnItemClick(Bind(&DevicePositionView::Choose));
  }

  void InitData() override {
    _data = EnterParam<DevicePtr>();
    const HousePtr house = CDataMainData::o().currentHome();
    if (!_data || !house) return _list.SetCount(0);
    std::string lastFloor;
    for (const RoomPtr& room : house->GetGrids()) {
      if (room->layer != lastFloor) {
        const LayerPtr floor = CDataMainData::o().GetLayerByID(room->layer);
        _contentList.emplace_back(floor ? floor->name : "");
        lastFloor = room->layer;
      }
      room->isSelected = room->_id == _data->homeGrid;
      if (room->isSelected) _currentItem = room;
      _contentList.emplace_back(room);
    }
    _list.SetCount(std::ssize(_contentList));
  }

  void DrawRow(ui::Component& row, int index) {
    if (const auto* name = std::get_if<std::string>(&_contentList[index]))
      return row.As<DevicePositionTopItem>().RefreshWithData(*name);
    row.As<DevicePositionItem>().RefreshWithData(std::get<RoomPtr>(_contentList[index]));
  }

  void Choose(int index) {
    const auto* chosen = std::get_if<RoomPtr>(&_contentList[index]);
    if (!chosen) return;
    for (const Entry& entry : _contentList) {
      if (const auto* room = std::get_if<RoomPtr>(&entry))
        (*room)->isSelected = (*room)->_id == (*chosen)->_id;
    }
    _currentItem = *chosen;
    _list.Refresh();
  }

  void Confirm() {
    if (!_data) return;
    if (!_currentItem) return Tips::Show("请选择设备所在的房间");
    if (_currentItem->_id == _data->homeGrid) return Tips::Show("该设备已经在这个房间里面了");
    if (CDataDev::o().MoveDevice(_data->_id, _currentItem->_id)) _moving = true;
  }

  DevicePtr _data;
  bool _moving = false;  // Sent from this page.
  std::vector<Entry> _contentList;
  RoomPtr _currentItem;
  ui::List& _list = Child<ui::List>("list");
};

// A parent device over the devices that it carries, as they were when the page opened.
class DeviceParentInfoView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _list.SetVirtual();
    _list.SetProvider(Bind([](int index) {
      return ui::ItemUrl("common",
                         index == 0 ? DeviceParentTopItem::kComponent : DeviceParentSubItem::kComponent);
    }));
    _list.SetRenderer(Bind(&DeviceParentInfoView::DrawRow));
  }

  void InitData() override {
    const DevicePtr device = EnterParam<DevicePtr>();
    if (!device) return _list.SetCount(0);
    const bool hasChildren = !device->subDevices.empty() || !device->subDeviceIds.empty();
    _parentDevice = device;
    if (!device->parentDeviceId.empty() && !hasChildren) {
      // A parent that the cache has lost leaves the device at the top, alone.
      if (const DevicePtr parent = CDataMainData::o().GetDeviceByID(device->parentDeviceId))
        _parentDevice = parent;
    }
    _subDeviceList = CDataMainData::o().GetSubDevicesBySubId(_parentDevice->subDeviceIds);
    _list.SetCount(ParentRowCount(*_parentDevice, _subDeviceList));
  }

  // The rows only show here, so they point nowhere.
  void DrawRow(ui::Component& row, int index) {
    row.Set("accessory", "");
    row.Set("tappable", false);
    DrawParentRow(row, index, _parentDevice, _subDeviceList);
  }

  DevicePtr _parentDevice;
  DeviceList _subDeviceList;
  ui::List& _list = Child<ui::List>("list");
};

// Names one key of a switch panel.
class EditSwitchNameView : public NameEditorView {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataChangeSwitchName, Bind([this] {
                             if (_renaming) Leave();
                           }));
  }

  void InitView() override { SetText("n14", "按键名"); }

  void InitData() override {
    const auto param = EnterParam<SwitchNameParam>();
    switchId = param.switchId;
    theindex = param.index;
    currentName = param.name;
    if (switchId.empty() || theindex < 1) return CallInNextFrame(Bind(&EditSwitchNameView::Leave));
    Prefill(currentName);
  }

  std::string Fault(const std::string& name) const override { return DeviceNameFault(name); }
  void Submit(const std::string& name) override {
    if (CDataDev::o().ChangeSwitchName(switchId, theindex, name)) _renaming = true;
  }
  void Leave() { QELDirector::o().RemoveScene(this); }

  std::string switchId;
  int theindex = 0;
  std::string currentName;
  bool _renaming = false;  // Sent from this page.
};

// The settings page of a set-top box, in place of the device information page.
class SubDeviceView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&SubDeviceView::Update));
    AddGlobalEventListener(CDataConsts::KDataDelDevice, Bind([this] {
                             if (_deleting) Screens::PopTo(screen::CModuleMainIndex);
                           }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_devicename", Bind(&SubDeviceView::Open, &screen::CModuleDeviceUpdNameView));
    OnClick("btn_devicePosition", Bind(&SubDeviceView::Open, &screen::CModuleDevicePosition));
    OnClick("btn_parent", Bind(&SubDeviceView::OpenParent));
    // As the system does it: a set-top box goes without a question.
    OnClick("btn_delete", Bind([this] {
              if (!_data) return;
              _deleting = true;  // One on its way from a page left behind removes this box too.
              CDataDev::o().DelDevice(_data->_id, true);
            }));
    OnClick("btn_channel", Bind(&SubDeviceView::MatchChannels));
    OnClick("hw", Bind(&SubDeviceView::Open, &screen::CModuleMusicBoxIRLearning));
  }

  void InitData() override {
    _data = EnterParam<DevicePtr>();
    if (!_data) return CallInNextFrame(Bind(&SubDeviceView::Leave));
    Update();
  }

  void Update() {
    if (!_data) return;
    _data = CDataMainData::o().GetDeviceByID(_data->_id);
    if (!_data) {
      Tips::Show("该设备已被删除");
      return Leave();
    }
    const DModelMainDeviceInfo& box = *_data;
    _isNoneParent = false;
    bool apart = false;
    if (!box.parentDeviceId.empty()) {
      SetText("btn_parent/status", "子设备");
      const DevicePtr parent = CDataMainData::o().GetDeviceByID(box.parentDeviceId);
      apart = parent && parent->homeGrid != box.homeGrid;
    } else if (!box.subDevices.empty()) {
      SetText("btn_parent/status", "父设备");
    } else {
      SetText("btn_parent/status", kNone);
      _isNoneParent = true;
    }
    SetPage("c1", apart ? "apart" : "together");
    // Without either, it leads nowhere, and neither points nor darkens.
    ui::Object& row = Child("btn_parent");
    row.Set("accessory", _isNoneParent ? "" : "chevron");
    row.Set("tappable", !_isNoneParent);

    const auto [floor, room] = PlaceOf(box);
    SetIcon("iconLoader", DeviceManager::GetDeviceImgByType(box.e_type, 0));
    SetText("deviceName", box.getName());
    SetText("layName", floor);
    SetText("roomName", room);
    SetText("btn_devicePosition/status", room);
    SetText("btn_pinpai/status", box.pingpai);

    const DevicePtr& speaker = CDataDev::o().soundboxInfo();
    const bool underSpeaker = (speaker && speaker->e_type == "soundBox") || !CDataDev::o().isSoundboxSub;
    SetVisible("hw", (underSpeaker && box.e_model != "aircondition_irkukong") ||
                         _data->GetController().isNeedStudy());
  }

  void Open(const ScreenId<DevicePtr>* id) {
    if (_data) Screens::Enter(*id, _data);
  }

  void OpenParent() {
    if (_data && !_isNoneParent) Screens::Enter(screen::CModuleDeviceParentInfo, _data);
  }

  void MatchChannels() {
    if (!_data) return;
    if (!_data->GetProperty("epgId").empty()) return Tips::Show("频道已经匹配成功，无须匹配");
    const int provider = _data->GetPropertyInt("SPID", 0);
    if (provider == 0) return Tips::Show("机顶盒没有运营商，请删除后重新添加");
    Screens::Enter(screen::CModuleMatchChannel, {.deviceId = _data->_id, .spId = provider});
  }

  void Leave() { QELDirector::o().RemoveScene(this); }

  DevicePtr _data;
  bool _isNoneParent = false;
  bool _deleting = false;  // Asked for on this page.
};

}  // namespace

void BindDevicePages() {
  BindModule<CModuleDeviceUpdNameView>(screen::CModuleDeviceUpdNameView);
  BindScreen<DevicePositionView>(screen::CModuleDevicePosition, {kPackage, "位置管理"});
  BindScreen<DeviceParentInfoView>(screen::CModuleDeviceParentInfo,
                                   {.package = kPackage, .component = "父子关系", .alsoUses = "common"});
  BindScreen<EditSwitchNameView>(screen::CModuleEditSwitchNameView, {kPackage, "修改备注名"});
  BindScreen<SubDeviceView>(screen::CModuleSubDeviceView, {kPackage, "机顶盒设备属性"});
}

}  // namespace domovane
