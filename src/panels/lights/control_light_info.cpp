// The settings page of a wall switch panel (and of plugs and scene selectors, whose settings are the same),
// and the page that names a light of a V1 panel while it blinks.

#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/name_editor.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics";

// The registration row, its state's controller and text.
constexpr char kRegistration[] = "status";
constexpr char kRegistrationState[] = "status/c1";
constexpr char kRegistrationText[] = "status/status";
constexpr char kParentRow[] = "btn_parent";
constexpr char kParentText[] = "btn_parent/status";
constexpr char kPlaceText[] = "btn_devicePosition/status";
constexpr double kParentRowHeight = 120;

class ControlLightInfoView : public QELSuperScene {
  void OnSetEnterParam(const Param&) override {
    if (const auto device = EnterParam<DevicePtr>()) _data = device;
  }

  void InitEvent() override {
    // Only a delete sent from this page: one answered after its page was left is not this device's.
    AddGlobalEventListener(CDataConsts::KDataDelDevice, Bind([this] {
                             if (_deleting) Screens::PopTo(screen::CModuleMainIndex);
                           }));
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ControlLightInfoView::_InitUpdate));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_delete", Bind(&ControlLightInfoView::_OnDelDevice));
    OnClick(kParentRow, Bind(&ControlLightInfoView::_OnClickParent));
    OnClick("btn_wifi", Bind(&ControlLightInfoView::OnNoOnline));
    OnClick("btn_devicename", Bind([this] { Screens::Enter(screen::CModuleDeviceUpdNameView, _data); }));
    OnClick("btn_edit", Bind([this] { Screens::Enter(screen::CModuleControlLightEditView, _data); }));
    OnClick("btn_devicePosition", Bind([this] { Screens::Enter(screen::CModuleDevicePosition, _data); }));
  }

  void InitData() override { _Refresh(); }

  // A device that has left the cache keeps the page as it was.
  void _InitUpdate() {
    if (const DevicePtr cached = CDataMainData::o().GetDeviceByID(_data->_id)) {
      _data = cached;
      _Refresh();
    }
  }

  void _Refresh() {
    _GetParentInfo();
    const auto& cache = CDataMainData::o();
    const RoomPtr room = cache.GetRoomByID(_data->homeGrid);
    const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;

    // Only a switch panel has a parent row; plugs and scene selectors go without.
    const bool panel = _data->e_type == "switchPanel";
    Child(kParentRow).SetHeight(panel ? kParentRowHeight : 0);
    SetVisible(kParentRow, panel);
    SetVisible("btn_edit", _data->e_model == "switchPanel_v2");

    Child<ui::Loader>("iconLoader").SetUrl(_data->GetController().GetImgUrl());
    SetText("layName", floor ? floor->name : "未知楼层");
    SetText("roomName", room ? room->name : "未知房间");
    SetText(kPlaceText, room ? room->name : "未知房间");
    SetText("deviceName", _data->getName());

    const bool registered = _data->isInit;
    SetPage(kRegistrationState, registered ? "已注册" : "未注册");
    SetText(kRegistrationText, registered ? "已注册" : "未注册");
    if (registered) {
      OnClick(kRegistration, Bind([] {}));
    } else {
      OnClick(kRegistration, Bind(&ControlLightInfoView::OnNoOnline));
    }
  }

  void _GetParentInfo() {
    const bool hasChildren = !_data->subDevices.empty() || !_data->subDeviceIds.empty();
    _isNoneParent = false;
    if (hasChildren) return SetText(kParentText, "父设备");
    if (!_data->parentDeviceId.empty()) return SetText(kParentText, "子设备");
    SetText(kParentText, "无");
    _isNoneParent = true;
  }

  void _OnClickParent() {
    if (!_isNoneParent) Screens::Enter(screen::CModuleDeviceParentInfo, _data);
  }

  void _OnDelDevice() {
    QuestionDialog::PopWithMessage("是否删除设备？", Bind([this] {
                                     _deleting = true;
                                     CDataDev::o().DelDevice(_data->_id, true);
                                   }));
  }

  // Registers the device with its floor's hub: a V2 hub has it join over Zigbee, the others pair a panel.
  void OnNoOnline() {
    const CenterBoxPtr hub = CDataMainData::o().GetCenterBoxOfRoom(_data->homeGrid);
    if (!hub) return Tips::Show("需要绑定控制设备");
    if (!hub->isOnline) return Tips::Show(hub->isV2() ? "控制单元不在线" : "主控不在线");
    if (hub->isV2()) return Screens::Enter(screen::CModuleAddSmartDeviceView, _data);
    Screens::Enter(screen::CModuleControlLightAddView, _data);
  }

  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  bool _isNoneParent = true;
  bool _deleting = false;  // Sent from this page.
};

class ControlLightUpdateNameView : public NameEditorView {
 public:
  ControlLightUpdateNameView()
      : NameEditorView({.input = "name", .clearButton = "btndel", .confirmButton = "submit"}) {}

 private:
  void OnSetEnterParam(const Param&) override {
    const auto param = EnterParam<LightNameParam>();
    if (param.light) _currentLight = param.light;
    _lightsControlId = param.controlId;
  }

  void InitEvent() override {
    // Only a name sent from this page: one answered after its page was left is another light's.
    AddGlobalEventListener(CDataConsts::KDataUpdateDeviceName, Bind([this] {
                             if (_renaming) Screens::Pop();
                           }));
  }

  void InitData() override {
    Prefill(_currentLight->getName());
    CDataDev::o().TestLight(*_currentLight, _lightsControlId, 3);
  }

  std::string Fault(const std::string& name) const override { return NameFault(name, "电灯名", 8); }
  void Submit(const std::string& name) override {
    _renaming = true;
    CDataDev::o().UpdateLightName(_currentLight, name);
  }

  DevicePtr _currentLight = std::make_shared<DModelMainDeviceInfo>();
  std::string _lightsControlId;
  bool _renaming = false;  // Sent from this page.
};

}  // namespace

void BindControlLightInfo() {
  BindScreen<ControlLightInfoView>(screen::CModuleControlLightInfoView, {kPackage, "开关面板属性"});
  BindScreen<ControlLightUpdateNameView>(screen::CModuleControlLightUpdateNameView,
                                         {kPackage, "4：设置名称"});
}

}  // namespace domovane
