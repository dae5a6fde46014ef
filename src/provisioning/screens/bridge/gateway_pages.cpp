// A central-air gateway on a 485 bridge: adding it at its bus address, its page with its indoor units, and
// adding an indoor unit at its two addresses. The addresses belong to the gateway's bus, so they are sent as
// typed.

#include "adding/model/central_air.h"
#include "framework/config/application_config.h"
#include "framework/config/editions.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/cache/review_homes.h"
#include "home/model/records/added_devices.h"
#include "home/screens/parent_rows.h"
#include "navigation/adding.h"
#include "navigation/provisioning.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-Centralairconditioning";
constexpr char kNoAddress[] = "请输入地址!";

// The editions whose reviewers see the demo home's gateway first, and add indoor units on the phone alone.
bool GatewayIsReviewHome() {
  const CApplicationConfig& config = CApplicationConfig::o();
  return config.IS_APPSTORE_REWVIEW && config.edition().reviewDemo == ReviewDemo::Gateway;
}

// An add answered after the page that sent it was left closes no page opened since.
bool IsOwnAdd(const EventContext& event, int ask) {
  const int* answered = event.DataIf<int>();
  return ask != 0 && answered && *answered == ask;
}

class ZhongHongAddView : public QELSuperScene {
  void InitEvent() override {
    parentDeviceId = EnterParam<std::string>();
    AddGlobalEventListener(CDataConsts::KDataZhonghongAdd, Bind([this](const EventContext& event) {
                             if (IsOwnAdd(event, _ask)) Screens::Pop();
                           }));
  }

  void InitView() override {
    OnClick("addBtn", Bind(&ZhongHongAddView::_OnClickAdd));
    OnClick("btn_delete", Bind([this] { _gateway.SetText(""); }));
    OnClick("back", Screens::Pop);
  }

  void _OnClickAdd() {
    gateway = _gateway.text();
    if (gateway.empty()) return Tips::Show(kNoAddress);
    if (const int ask = CDataCentralAir::o().AddControl(parentDeviceId, gateway)) _ask = ask;
  }

  std::string parentDeviceId;
  int _ask = 0;  // The page's last add that was sent.
  std::string gateway;
  ui::Input& _gateway = Child<ui::Input>("text_gateway");
};

class ZhongHongInfoView : public QELSuperScene {
  void InitEvent() override {
    if (const auto gateway = EnterParam<DevicePtr>()) _data = gateway;
    AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&ZhongHongInfoView::_OnRefreshData));
  }

  void InitView() override {
    _list.SetVirtual();
    _list.SetProvider(Bind([](int index) {
      return std::string("ui://common/") +
             (index == 0 ? DeviceParentTopItem::kComponent : DeviceParentSubItem::kComponent);
    }));
    _list.SetRenderer(Bind(&ZhongHongInfoView::_RenderListItem));
    _list.OnItemClick(Bind(&ZhongHongInfoView::_onClickItem));
    OnClick("back", Screens::Pop);
    // The reviewers' first screen has nowhere to go back to.
    SetVisible("back", !GatewayIsReviewHome());
    OnClick("addBtn", Bind(&ZhongHongInfoView::_OnClickAdd));
  }

  void InitData() override { _OnRefreshData(); }

  void _OnRefreshData() {
    const DevicePtr gateway = CDataMainData::o().GetDeviceByID(_data->_id);
    if (!gateway) return;
    _data = _parentDevice = gateway;
    _subDeviceList = CDataMainData::o().GetSubDevicesBySubId(gateway->subDeviceIds);
    _list.SetCount(ParentRowCount(*gateway, _subDeviceList));
  }

  void _RenderListItem(ui::Component& row, int index) {
    if (!_parentDevice) return;
    DrawParentRow(row, index, _parentDevice, _subDeviceList);
  }

  void _onClickItem(int index) {
    ui::Component* row = _list.RowAt(index);
    if (!row) return;
    const DevicePtr device =
        index == 0 ? row->As<DeviceParentTopItem>().data : row->As<DeviceParentSubItem>().data;
    if (device) JumpDeviceInfo(device);
  }

  void _OnClickAdd() { Screens::Enter(screen::CModuleZhongHongAirconditionView, _data->_id); }

  // An indoor unit has the air conditioner's panel; anything else, the gateway too, its information page.
  static void JumpDeviceInfo(const DevicePtr& device) {
    if (device->IsAir())
      return Screens::Enter(screen::CModuleAirCondition,
                            {.data = device->ShallowCopy(), .type = PanelMode::Control});
    if (GatewayIsReviewHome()) return;
    Screens::Enter(screen::CModuleDeviceInfoView, device);
  }

  ui::List& _list = Child<ui::List>("list");
  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  DevicePtr _parentDevice;
  DeviceList _subDeviceList;
};

class ZhongHongAirconditionView : public QELSuperScene {
 public:
  // The numbers of the indoor units that the reviewers add, counted for the process's life. The demo home
  // already has the first.
  static inline int addId = 1;

 private:
  void InitEvent() override {
    parentDeviceId = EnterParam<std::string>();
    AddGlobalEventListener(CDataConsts::KDataZhonghongAirAdd, Bind([this](const EventContext& event) {
                             // The reviewers' add is made on the spot by this page, and names its unit.
                             if (event.DataIf<DModelDeviceId>() || IsOwnAdd(event, _ask)) Screens::Pop();
                           }));
  }

  void InitView() override {
    OnClick("addBtn", Bind(&ZhongHongAirconditionView::_OnClickAdd));
    OnClick("btn_delete1", Bind([this] { _inneraddr.SetText(""); }));
    OnClick("btn_delete2", Bind([this] { _outteraddr.SetText(""); }));
    OnClick("back", Screens::Pop);
  }

  void _OnClickAdd() {
    inneraddr = _inneraddr.text();
    outteraddr = _outteraddr.text();
    if (inneraddr.empty() || outteraddr.empty()) return Tips::Show(kNoAddress);
    if (GatewayIsReviewHome()) return AddToReviewHome(inneraddr, outteraddr);
    if (const int ask = CDataCentralAir::o().AddAir(parentDeviceId, inneraddr, outteraddr)) _ask = ask;
  }

  // There is no server: the demo home's gateway takes the unit, whichever gateway the page was opened for.
  static void AddToReviewHome(const std::string& inner, const std::string& outer) {
    CDataMainData& cache = CDataMainData::o();
    const DevicePtr gateway = cache.GetDeviceByID(kReviewGatewayId);
    if (!gateway) return;
    auto unit = std::make_shared<DModelMainDeviceInfo>();
    const int n = addId++;
    unit->_id = std::string(kReviewIndoorUnitId) + std::to_string(n);
    unit->SetDescribed(&DModelMainDeviceInfo::e_name, std::to_string(n + 1) + "号空调");
    unit->SetDescribed(&DModelMainDeviceInfo::e_type, std::string("aircondition"));
    unit->SetDescribed(&DModelMainDeviceInfo::e_model, std::string("aircondition_zhonghong"));
    unit->isOnline = unit->isInit = true;
    *unit->props = {{"errcode", "00"}, {"inneraddr", inner}, {"outteraddr", outer}, {"roomtemperature", 0},
                    {"wind", "0"},     {"mode", "0"},        {"temperature", 27},   {"status", "1"}};
    Broadcast(CDataConsts::KDataZhonghongAirAdd, DModelDeviceId{.deviceId = unit->_id});
    gateway->AddSubDevice(unit);
    Broadcast(CDataConsts::UPDATE_UserHouse, cache.homeInfos());
    Tips::Show("添加成功！");
  }

  // The demo home's first indoor unit, whose id the new ones take with their number after it.
  static constexpr char kReviewIndoorUnitId[] = "review-indoor-unit";

  std::string parentDeviceId;
  int _ask = 0;  // The page's last add that was sent.
  std::string inneraddr;
  std::string outteraddr;
  ui::Input& _inneraddr = Child<ui::Input>("text_inneraddr");
  ui::Input& _outteraddr = Child<ui::Input>("text_outteraddr");
};

}  // namespace

void BindGatewayScreens() {
  BindScreen<ZhongHongAddView>(screen::CModuleZhongHongAddView, {kPackage, "中央空调中控输入地址"});
  BindScreen<ZhongHongInfoView>(screen::CModuleZhongHongInfoView, {kPackage, "中央空调中控"});
  BindScreen<ZhongHongAirconditionView>(screen::CModuleZhongHongAirconditionView,
                                        {kPackage, "中央空调输入地址"});
}

}  // namespace domovane
