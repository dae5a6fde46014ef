// The drying racks of the morvela edition: radio racks that are added under a radio bridge with the keys
// that they have, and their panel, which shows those keys and sends one only once its code is learnt.

#include "base/text.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/store/data_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/review_homes.h"
#include "home/model/consts.h"
#include "home/model/control/commands.h"
#include "home/model/records/added_devices.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "navigation/speakers.h"
#include "panels/base/consts.h"
#include "panels/base/control_base_view.h"
#include "panels/base/learning_service.h"
#include "panels/base/learnt_code_gate.h"
#include "panels/bath/install.h"
#include "platform/ui/packages.h"

namespace domovane::bath {
namespace {

constexpr char kPackage[] = "elections-morvela";
// Stands for having no room: it is passed over in the room table and among the rooms in use, and
// is what remains when no free room is found.
constexpr char kNoRoom[] = "无";
constexpr char kSucceeded[] = "操作成功";

// The bridge under which a rack is being added, from the first page of the adding until it closes.
class CDataAddMorvela : public CUserDataModule<CDataAddMorvela> {
 public:
  // The code families that a rack's remote may speak.
  static constexpr int TYPE_DUYA = 1;
  static constexpr int TYPE_ZHONGXIN = 2;
  static constexpr int TYPE_FALCARO = 3;

  CDataAddMorvela() : CUserDataModule("CDataAddMorvela") {}

  const DevicePtr& parentDevice() const { return _parentDevice; }

 private:
  // The second page reads the bridge from here when the room is chosen, and adds nothing if it is
  // null.
  void OnEnter(const Param& param) override { _parentDevice = ParamAs<DevicePtr>(param); }
  void OnExit() override { _parentDevice = nullptr; }

  DevicePtr _parentDevice;
};

// What follows from the family chosen on the first page: the frequency that is sent with the new
// rack, and the keys that cannot be deselected.
struct CodeFamily {
  int type;
  std::string_view frequency;
  std::vector<std::string_view> fixedKeys;  // Always chosen.
};

// The answer points into a static table and stays valid for the life of the process. A type
// without a row, such as the 0 that the second page starts with, gives null.
const CodeFamily* FamilyOf(int type) {
  static const CodeFamily families[] = {
      {CDataAddMorvela::TYPE_DUYA, "duyacode", {"照明"}},
      {CDataAddMorvela::TYPE_ZHONGXIN, "corvane", {"照明", "电源"}},
      {CDataAddMorvela::TYPE_FALCARO, "786ttl", {"照明", "童锁", "电源"}},
  };
  for (const CodeFamily& family : families) {
    if (family.type == type) return &family;
  }
  return nullptr;
}

// The keys that a rack of any family may have besides its fixed ones.
constexpr std::string_view kOptionalKeys[] = {"风干", "烘干", "消毒"};

// The first page: which family the rack's remote speaks.
class MorvelaAddView1 : public QELSuperScene {
 public:
  // The number of the racks that the store-review mode adds, counted for the process's life. The demo home
  // already has the first.
  static inline int windowAddId = 1;

 private:
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("duya", Bind(&MorvelaAddView1::Choose, CDataAddMorvela::TYPE_DUYA));
    OnClick("zhongxin", Bind(&MorvelaAddView1::Choose, CDataAddMorvela::TYPE_ZHONGXIN));
    OnClick("falcaro", Bind(&MorvelaAddView1::Choose, CDataAddMorvela::TYPE_FALCARO));
  }

  void Choose(int type) {
    // The second page and the choice of a room are skipped here, and the chosen family plays no
    // part.
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return _AddInReview();
    Screens::Enter(screen::CModuleMorvelaAddView2, MorvelaAddParam{.type = type});
  }

  // The store-review mode has no server: the rack joins the demo home's bridge on the phone alone.
  static void _AddInReview() {
    CDataMainData& cache = CDataMainData::o();
    const DevicePtr bridge = cache.GetDeviceByID(kReviewBridgeId);
    // Without the demo bridge nothing is added, and the number is not used up.
    if (!bridge) return;

    auto device = std::make_shared<DModelMainDeviceInfo>();
    ReadInto(json::Parse(kReviewRack).value_or(Json()), *device);
    // The id takes the number before it is raised and the name takes it after. The first rack
    // added gets an id ending in "-1" and the name "2号晾衣架", the next "-2" and "3号晾衣架".
    device->_id += std::to_string(windowAddId);
    ++windowAddId;
    device->SetDescribed(&DModelMainDeviceInfo::e_name, std::to_string(windowAddId) + device->e_name);

    CDataVovive::o().AnnounceAdded(DModelDeviceId{.deviceId = device->_id});
    bridge->AddSubDevice(device);
    // The rack was put straight into the cached bridge, so the listeners are told of the changed
    // homes here.
    Broadcast(CDataConsts::UPDATE_UserHouse, cache.homeInfos());
    Tips::Show("添加成功！");
    Screens::Pop();
  }

  static constexpr char kReviewRack[] = R"({
    "_id": "review-morvela-rack-", "e_name": "号晾衣架", "e_type": "hanger", "e_model": "hanger_sp",
    "parentDeviceId": null, "serialno": null, "subDevices": [], "subDeviceIds": [],
    "isOnline": true, "isInit": true, "addTime": "2020-01-01 00:00:00",
    "props": {"status": "0", "quickStudy": "duyacode", "frequency": "315"}})";
};

struct KeyChoice {
  ButtonListConfig row;
  bool fixed;
};

// The second page: which keys the rack has, then its room, and the rack is added.
class MorvelaAddView2 : public QELSuperScene {
  void InitEvent() override {
    // The room page answers through a global event rather than a return value, so the adding goes
    // on in _OnSelectRoomName().
    AddGlobalEventListener(CEventConsts::KEventSelectRoomName, Bind(&MorvelaAddView2::_OnSelectRoomName));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("confirmButton", Bind(&MorvelaAddView2::_ConfirmClick));
    _list.SetVirtual();
    _list.SetRenderer<ui::Button>(Bind([this](ui::Button& row, int index) {
      // The list asks for rows by index, and an index past the end of the data leaves the row as
      // it is.
      if (index >= std::ssize(_listData)) return;
      const ButtonListConfig& key = _listData[index];
      row.SetTitle(key.name);
      row.SetSelected(key.isSelected);
      // A fixed key shows as selected but cannot be tapped off.
      row.SetEnabled(!key.need);
    }));
    _list.OnItemClick(Bind(&MorvelaAddView2::OnKeyTapped));
  }

  void InitData() override {
    // Without a type in the parameter `_type` stays 0: only the optional keys are listed then, and
    // no rack can be added.
    if (const auto type = EnterParam<MorvelaAddParam>().type) _type = *type;
    const CodeFamily* family = FamilyOf(_type);
    for (const auto& [id, row] : TableCenter::o().ButtonListTable) {
      const bool fixed = family && std::ranges::find(family->fixedKeys, row.name) != family->fixedKeys.end();
      const bool optional = std::ranges::find(kOptionalKeys, row.name) != std::end(kOptionalKeys);
      // For TYPE_ZHONGXIN, "照明" and "电源" are fixed and the three optional keys are offered, while
      // "童锁" is in neither list and is left out.
      if (!fixed && !optional) continue;
      _listData.push_back({.ID = row.ID, .name = row.name, .isSelected = fixed, .need = fixed});
    }
    // The count is set last because the renderer reads its rows from `_listData`.
    _list.SetCount(std::ssize(_listData));
  }

  // Copies the row's own selected flag into the data, since the renderer paints from the data and
  // _OnSelectRoomName() builds the key list from it. Fixed keys are refused here as well as
  // disabled in the row.
  void OnKeyTapped(int index) {
    const ui::Object* row = _list.RowAt(index);
    if (!row || index >= std::ssize(_listData) || _listData[index].need) return;
    _listData[index].isSelected = row->selected();
  }

  // The first room of the table that no device of the home stands in yet.
  void _ConfirmClick() {
    // Only a suggestion is worked out here. If rooms A and B are in the table and a device stands
    // in A, B is suggested; if both are taken, "无" is.
    const std::vector<std::string> used = _GetExitsRoomList();
    std::string room = kNoRoom;
    for (const auto& [id, row] : TableCenter::o().RoomListTable) {
      if (row.roomName != kNoRoom && std::ranges::find(used, row.roomName) == used.end()) {
        room = row.roomName;
        break;
      }
    }
    // This record only carries the suggested room to the room page; it is not the rack that gets
    // added.
    auto device = std::make_shared<DModelMainDeviceInfo>();
    device->SetDescribed(&DModelMainDeviceInfo::roomName, room);
    Screens::Enter(screen::CModuleSelectRoom, device);
  }

  // Gathers the room names of the current home's devices and of the devices one level below them.
  // Names may repeat, which does no harm as the list is only searched. Without a current home it
  // is empty, so every room counts as free.
  static std::vector<std::string> _GetExitsRoomList() {
    std::vector<std::string> names;
    const auto add = [&names](const DModelMainDeviceInfo& device) {
      // The name is taken from the device and not from the room that lists it; devices without a
      // room take none up.
      if (!device.roomName.empty() && device.roomName != kNoRoom) names.push_back(device.roomName);
    };
    const HousePtr home = CDataMainData::o().currentHome();
    if (!home) return names;
    for (const LayerPtr& floor : home->layers) {
      if (!floor) continue;
      for (const RoomPtr& room : floor->homeGrids) {
        if (!room) continue;
        for (const DevicePtr& device : room->devices) {
          if (!device) continue;
          add(*device);
          for (const DevicePtr& sub : device->subDevices) {
            if (sub) add(*sub);
          }
        }
      }
    }
    return names;
  }

  void _OnSelectRoomName(const EventContext& event) {
    const DevicePtr* chosen = event.DataIf<DevicePtr>();
    const DevicePtr& bridge = CDataAddMorvela::o().parentDevice();
    const CodeFamily* family = FamilyOf(_type);
    // An event without a device, a closed adding or an unknown family ends here, before anything
    // is sent.
    if (!chosen || !*chosen || !bridge || !family) return;

    std::string funcKey;
    for (const ButtonListConfig& key : _listData) {
      if (!key.isSelected) continue;
      // The comma goes before every id but the first, so ids 3 and 5 become "3,5". OnLoadPanel()
      // of the rack's panel splits the property at the same commas.
      if (!funcKey.empty()) funcKey += ',';
      funcKey += std::to_string(key.ID);
    }
    const JsonArray props = {Operation("funcKey", std::string_view(funcKey)),
                             Operation("frequency", family->frequency)};
    const std::string& roomName = (*chosen)->roomName;
    // An empty room name is passed as no room at all, while "无" is passed on as a name.
    CDataVovive::o().AddSubDevice(
        "hanger_sp", bridge->_id, props,
        roomName.empty() ? std::nullopt : std::optional<std::string_view>(roomName));
    Screens::PopTo(screen::CModuleVoviveInfoView);
  }

  int _type = 0;
  std::vector<ButtonListConfig> _listData;
  ui::List& _list = Child<ui::List>("list");
};

// The morvela rack's panel. Its keys are those chosen when it was added, looked up in the button table.
class HangerMorvelaView : public ControlBaseView {
  void OnInitPanel() override {
    OnClick(kExtraButton, Bind(&HangerMorvelaView::OpenExtraKeys));
    // The label is what the code gate checks, and the second word is the property that is sent.
    OnClick(kRaise, Bind(&HangerMorvelaView::PressFixed, "上升", "raiseUp"));
    OnClick(kStop, Bind(&HangerMorvelaView::PressFixed, "停止", "stop"));
    OnClick(kLower, Bind(&HangerMorvelaView::PressFixed, "下降", "putDown"));
    OnClick("study", Bind([this] { Screens::Enter(screen::CModuleVoviveStudyView, _data); }));
    OnClick(kVoiceButton,
            Bind([] { Screens::Enter(screen::CModuleSoundBoxXiaoduIntro, std::string("HANGER")); }));
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) SetVisible("study", false);

    _keys.SetVirtual();
    _keys.SetRenderer<ui::Button>(Bind([this](ui::Button& row, int index) {
      if (index >= std::ssize(_listData)) return;
      const ButtonListConfig& key = _listData[index];
      row.SetTitle(key.name);
      if (ui::Packages::o().Has("updateIcon", key.icon))
        row.SetIcon("icon", ui::ItemUrl("updateIcon", key.icon));
    }));
    _keys.OnItemClick(Bind(&HangerMorvelaView::PressRow));
    // The rack's own keys are known only once OnLoadPanel() has read its record, so the list
    // starts empty.
    _keys.SetCount(0);
    BindExtraKeys(kExtraKeys);
  }

  void OnLoadPanel() override {
    // In a trial neither the learnt codes nor the rack's keys are loaded, so the list stays empty.
    if (InTrial()) return;
    _gate.Fetch(*_data);
    const std::vector<std::string> ids = text::Split(_data->GetProperty("funcKey"), ",");
    // The table is the outer loop, so the keys appear in the table's order and not in that of the
    // property. An id without a row in the table is dropped.
    for (const auto& [id, row] : TableCenter::o().ButtonListTable) {
      for (const std::string& listed : ids) {
        if (text::ToInt(listed) == row.ID) _listData.push_back(row);
      }
    }
    _keys.SetCount(std::ssize(_listData));
  }

  void OnSceneBeforeShow(bool) override {
    // The extra keys are asked for each time the scene is about to show, and once more when their
    // page is opened.
    if (!InTrial()) sender().GetExtendKeys(true);
  }

  void OpenExtraKeys() {
    sender().GetExtendKeys(true);
    OpenInnerPage(kPages, "extra");
  }

  void PressRow(int index) {
    if (index < 0 || index >= std::ssize(_listData)) return;
    const ButtonListConfig& key = _listData[index];
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return Tips::Show(kSucceeded);
    // The key titled "电源" is checked under the label "关闭"; the property sent is still its own
    // sendName.
    GuardedSend(key.name == "电源" ? "关闭" : key.name, key.sendName);
  }

  void PressFixed(std::string_view label, std::string_view property) {
    if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return Tips::Show(kSucceeded);
    GuardedSend(label, property);
  }

  // A second tap within half a second goes nowhere, whatever became of the first.
  void GuardedSend(std::string_view label, std::string_view property) {
    // With taps at 0, 0.3 and 0.6 seconds the second is dropped and does not lengthen the wait, so
    // the third goes through.
    if (_isQuickClick) return;
    _isQuickClick = true;
    DelayCall(kQuickClickSeconds, Bind([this] { _isQuickClick = false; }));
    // The gate decides by the label alone which key is meant, so the label must be the name under
    // which the code is kept. When it refuses, nothing is sent.
    if (!_gate.Admit(label, _data)) return;
    // "status" goes out as the number 0, and any other property with an empty value, as the press
    // itself is the message.
    sender().SendData(property, property == "status" ? PropValue(std::int64_t{0}) : PropValue());
  }

  static constexpr double kQuickClickSeconds = 0.5;
  static constexpr char kRaise[] = "n3/n41";
  static constexpr char kStop[] = "n3/n42";
  static constexpr char kLower[] = "n3/n43";
  static constexpr char kExtraKeys[] = "n39/list";
  static constexpr char kExtraButton[] = "n40";
  static constexpr char kVoiceButton[] = "n51";
  static constexpr char kPages[] = "c2";  // The key pad and the extra keys.

  LearntCodeGate _gate;
  // Rows are copies from the button table, and their position is the index that the renderer and
  // PressRow() receive.
  std::vector<ButtonListConfig> _listData;
  bool _isQuickClick = false;
  ui::List& _keys = Child<ui::List>("n3/list");
};

constexpr SenderRow kDataHander{"CDataHander", CDataConsts::KDataHander, kStatusOnly};

}  // namespace

// The first page brings the CDataAddMorvela module with it. The second names none, because it
// reads the bridge that the first one's module holds.
void BindMorvelaRacks() {
  BindPanel<HangerMorvelaView>(screen::CModuleMorvelaHanger, {kPackage, "电动晾衣架", kDataHander});
  BindScreen<MorvelaAddView1>(screen::CModuleMorvelaAddView1,
                              {kPackage, "添加子设备", ModuleOf<CDataAddMorvela>});
  BindScreen<MorvelaAddView2>(screen::CModuleMorvelaAddView2, {kPackage, "选择按键"});
}

}  // namespace domovane::bath
