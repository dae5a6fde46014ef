// A radio bridge's page: the bridge over the remotes of other makers that it carries, the pop-up that adds
// one, and the way into each of their panels.

#include "base/record.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/view/window.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/review_homes.h"
#include "home/model/control/commands.h"
#include "home/model/records/added_devices.h"
#include "home/model/rules/device_controller.h"
#include "home/screens/parent_rows.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "panels/base/consts.h"
#include "panels/base/learning_service.h"
#include "panels/base/offline_mask.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "common";
constexpr char kContent[] = "通用添加子设备页面";

// The store-review mode has no server, so three kinds are added to the demo home's bridge on the phone.
struct ReviewKind {
  const char* idPrefix;
  const char* name;  // After the kind's number.
  const char* json;  // The rest of the record, as a server would send it.
};

constexpr ReviewKind kReviewCurtain{"review-curtain-", "号窗帘", R"({
  "e_type": "curtain", "e_model": "curtain_sp", "isOnline": true, "isInit": true, "addTime": "2020-01-01 00:00:00",
  "serialno": null, "parentDeviceId": null, "subDevices": [], "subDeviceIds": [],
  "props": {"status": "0", "quickStudy": "duyacode", "frequency": "315"}})"};
constexpr ReviewKind kReviewWindowOpener{"review-window-opener-", "号推窗器", R"({
  "e_type": "windowOpener", "e_model": "windowOpener_sp", "isOnline": true, "isInit": true,
  "addTime": "2020-01-01 00:00:00", "serialno": null, "parentDeviceId": null, "subDevices": [], "subDeviceIds": [],
  "props": {"frequency": "315", "status": "0"}})"};
constexpr ReviewKind kReviewHanger{"review-hanger-", "号晾衣架", R"({
  "e_type": "hanger", "e_model": "hanger_sp", "isOnline": true, "isInit": true, "addTime": "2020-01-01 00:00:00",
  "serialno": null, "parentDeviceId": null, "subDevices": [], "subDeviceIds": [],
  "props": {"frequency": "315", "funcKey": "", "status": "0"},
  "studyData": {"raiseUp": {"key": "raiseUp", "bitLength": 0, "data": "", "isDefault": true, "label": "上升"}}})"};

// The kinds of radio device that a bridge can carry. A choice sends its request and closes at once; the
// learning service shows the reply, and announces the new device to the bridge's page.
class AddShenpinSubDialog : public QELDialog {
 public:
  static std::shared_ptr<AddShenpinSubDialog> PopWithMessage(const DevicePtr& bridge) {
    return Open<AddShenpinSubDialog>(bridge);
  }

  // The numbers of the curtains, window openers and racks that the store-review mode adds, counted for the
  // process's life. The demo home already has the first of each.
  static inline int windowAddId = 1;
  static inline int windoeOpenerAddId = 1;
  static inline int HangerAddId = 1;

  explicit AddShenpinSubDialog(DevicePtr bridge)
      : QELDialog(kPackage, "射频遥控器-添加子设备"), _device(std::move(bridge)) {
    // Each edition's page offers the kinds that it sells; the others share the first page.
    const std::string edition(CApplicationConfig::o().edition().name);
    if (_c1.HasPage(edition)) _c1.SetPage(edition);

    Offer("btn_cancle", {});
    Offer("blankButton", {});
    Offer("Window", Bind([this] { Add("curtain_sp", kReviewCurtain, windowAddId); }));
    Offer("TheatreCurtain", Bind([this] { Add("theatreCurtain_sp"); }));
    Offer("Door", Bind([this] { Add("door_sp"); }));
    Offer("hander", Bind(&AddShenpinSubDialog::AddHanger));
    Offer("windowOpener", Bind([this] { Add("windowOpener_sp", kReviewWindowOpener, windoeOpenerAddId); }));
    Offer("customeDevice", Bind([this] { Add("custom_sp"); }));
    Offer("ravendo", Bind([this] { CDataVovive::o().AddBed(_device->_id); }));
  }

 private:
  void Add(std::string_view model) { CDataVovive::o().AddSubDevice(model, _device->_id); }

  void Add(std::string_view model, const ReviewKind& kind, int& counter) {
    if (!CApplicationConfig::o().IS_APPSTORE_REWVIEW) return Add(model);
    AddToReviewHome(kind, counter);
  }

  void AddHanger() {
    const auto& config = CApplicationConfig::o();
    if (config.IS_APPSTORE_REWVIEW) return AddToReviewHome(kReviewHanger, HangerAddId);
    // Racks whose remotes speak one maker's code come with it set.
    if (!config.edition().racksByCode) return Add("hanger_sp");
    CDataVovive::o().AddSubDevice("hanger_sp", _device->_id,
                                  JsonArray{Operation("frequency", std::string_view("duyacode"))});
  }

  // The demo home's bridge takes the new device, and the pages hear of it as of a server's new house list.
  static void AddToReviewHome(const ReviewKind& kind, int& counter) {
    CDataMainData& cache = CDataMainData::o();
    const DevicePtr bridge = cache.GetDeviceByID(kReviewBridgeId);
    if (!bridge) return;

    auto device = std::make_shared<DModelMainDeviceInfo>();
    ReadInto(json::Parse(kind.json).value_or(Json()), *device);
    device->_id = kind.idPrefix + std::to_string(counter);
    ++counter;
    device->SetDescribed(&DModelMainDeviceInfo::e_name, std::to_string(counter) + kind.name);
    bridge->AddSubDevice(device);

    CDataVovive::o().AnnounceAdded(DModelDeviceId{.deviceId = device->_id});
    Broadcast(CDataConsts::UPDATE_UserHouse, cache.homeInfos());
    Tips::Show("添加成功！");
  }

  DevicePtr _device;
  ui::Controller& _c1 = content().Child<ui::Controller>("c1");
};

class VoviveInfoView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&VoviveInfoView::Refresh));
    AddGlobalEventListener(CDataConsts::KDataAddShenpinSubDeviceSuc, Bind(&VoviveInfoView::OnAdded));
  }

  void InitView() override {
    if (const auto bridge = EnterParam<DevicePtr>()) _data = bridge;
    const auto& config = CApplicationConfig::o();
    const bool bathReview = config.Isbath1App() && config.IS_APPSTORE_REWVIEW;

    _list.SetVirtual();
    _list.SetProvider(Bind([](int index) {
      return std::string(index == 0 ? DeviceParentTopItem::kComponent : DeviceParentSubItem::kComponent);
    }));
    _list.SetRenderer(Bind(&VoviveInfoView::DrawRow));
    _list.OnItemClick(Bind(&VoviveInfoView::OnClickItem));

    _content.SetText("topbar_title", bathReview ? "窗帘遥控器" : "射频遥控器");
    _content.OnClick("back", Screens::Pop);
    _content.OnClick("settingButton", Bind([this] { Screens::Enter(screen::CModuleDeviceInfoView, _data); }));
    _content.OnClick(kAddButton, Bind(&VoviveInfoView::Add));
    if (bathReview) {
      _content.SetVisible("settingButton", false);
      _content.SetVisible("back", config.edition().backOnReviewBridge);
    }
    if (config.edition().addsRacksOnBridge) {
      _content.SetText(kAddButton, "添加晾衣架");
    } else if (bathReview) {
      _content.SetText(kAddButton, "添加窗帘");
    }

    KeepFitted(Bind([this] { _mask.Fit(); }));
  }

  void InitData() override {
    _addsBefore = CDataVovive::o().addsSent();
    Refresh();
  }

  // Only a device added since the page opened is opened: one of an add sent from a page left behind, answered
  // late, is not this page's. Data of another type forgets the device that was waiting.
  void OnAdded(const EventContext& event) {
    const auto* added = event.DataIf<DModelDeviceId>();
    if (added && CDataVovive::o().answeredAdd() <= _addsBefore) return;
    dId = added ? std::optional(*added) : std::nullopt;
  }

  void Refresh() {
    if (const auto added = std::exchange(dId, std::nullopt)) {
      if (const DevicePtr device = CDataMainData::o().GetDeviceByID(added->deviceId)) JumpDeviceInfo(device);
    }
    const DevicePtr bridge = CDataMainData::o().GetDeviceByID(_data->_id);
    if (!bridge) return;
    _data = bridge;
    _mask.Show(bridge);
    _parentDevice = bridge;
    _subDeviceList = CDataMainData::o().GetSubDevicesBySubId(bridge->subDeviceIds);
    _list.SetCount(ParentRowCount(*bridge, _subDeviceList));
  }

  void DrawRow(ui::Component& row, int index) { DrawParentRow(row, index, _parentDevice, _subDeviceList); }

  void OnClickItem(int index) {
    ui::Component* row = _list.RowAt(index);
    if (!row) return;
    const DevicePtr device =
        index == 0 ? row->As<DeviceParentTopItem>().data : row->As<DeviceParentSubItem>().data;
    if (device) JumpDeviceInfo(device);
  }

  // Each kind has a panel of its own; the rest, the bridge among them, have the device information page.
  static void JumpDeviceInfo(const DevicePtr& device) {
    const auto& config = CApplicationConfig::o();
    const PanelParam param{.data = device->ShallowCopy(), .type = PanelMode::Control};
    if (device->IsHander()) {
      if (config.edition().ownRackPanel) return Screens::Enter(screen::CModuleMorvelaHanger, param);
      if (device->isHanger_Hlt()) return Screens::Enter(screen::CModuleHanderHLT, param);
      return Screens::Enter(screen::CModuleHander, param);
    }
    if (device->IsCurtain()) return Screens::Enter(screen::CModuleCurtains, param);
    if (device->IsWindowOpener()) return Screens::Enter(screen::CModuleWindowOpenerView, param);
    if (device->IsDoor()) return Screens::Enter(screen::CModuleDoor, param);
    if (config.Isbath1App() && config.IS_APPSTORE_REWVIEW) return;
    Screens::Enter(screen::CModuleDeviceInfoView, device);
  }

  void Add() {
    if (CApplicationConfig::o().edition().addsRacksOnBridge)
      return Screens::Enter(screen::CModuleMorvelaAddView1, _data);
    AddShenpinSubDialog::PopWithMessage(_data);
  }

  // The button inside the add row, whose title the editions change.
  static constexpr char kAddButton[] = "addBtn/addBtn";

  ui::Component& _content = BuildContent(kPackage, kContent);
  ui::List& _list = _content.Child<ui::List>("list");
  // After the content, so that it covers it.
  OfflineMask _mask{*this};
  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  DevicePtr _parentDevice;
  DeviceList _subDeviceList;
  std::optional<DModelDeviceId> dId;
  int _addsBefore = 0;  // The adds sent before the page opened.
};

}  // namespace

void BindRadioBridge() {
  BindScreen<VoviveInfoView>(
      screen::CModuleVoviveInfoView,
      {.spare = true, .builtPackage = kPackage, .builtComponent = kContent, .builds = [](const Param& param) {
         return ParentRowsOf(kPackage, param);
       }});
}

}  // namespace domovane
