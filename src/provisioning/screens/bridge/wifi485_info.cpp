#include "provisioning/screens/bridge/wifi485_info.h"

#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/view/window.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/device.h"
#include "home/screens/parent_rows.h"
#include "navigation/adding.h"
#include "navigation/provisioning.h"

namespace domovane {
namespace {

// What a bridge can carry: a central-air gateway alone.
class AddWifi485SubDialog : public QELDialog {
 public:
  static std::shared_ptr<AddWifi485SubDialog> PopWithMessage(const DevicePtr& data) {
    return Open<AddWifi485SubDialog>(data);
  }

  explicit AddWifi485SubDialog(DevicePtr data)
      : QELDialog(Wifi485InfoView::kPackage, "点击添加中央空调中控"), _device(std::move(data)) {
    Offer("zhonghong", Bind([id = _device->_id] { Screens::Enter(screen::CModuleZhongHongAddView, id); }));
    Offer("btn_cancle", {});
  }

 private:
  DevicePtr _device;
};

}  // namespace

Wifi485InfoView::Wifi485InfoView()
    : _content(BuildContent(kPackage, kContent)),
      _list(_content.Child<ui::List>("list")),
      _maskView(*this),
      _data(std::make_shared<DModelMainDeviceInfo>()) {}

void Wifi485InfoView::InitEvent() {
  AddGlobalEventListener(CDataConsts::UPDATE_UserHouse, Bind(&Wifi485InfoView::_OnRefreshData));
}

void Wifi485InfoView::InitView() {
  if (const auto bridge = EnterParam<DevicePtr>()) _data = bridge;
  _list.SetVirtual();
  _list.SetProvider(Bind([](int index) {
    return std::string(index == 0 ? DeviceParentTopItem::kComponent : DeviceParentSubItem::kComponent);
  }));
  _list.SetRenderer(Bind(&Wifi485InfoView::_RenderListItem));
  _list.OnItemClick(Bind(&Wifi485InfoView::_onClickItem));
  _content.OnClick("back", Screens::Pop);
  _content.OnClick("addBtn", Bind([this] { OnClickAdd(); }));
  _content.OnClick("settingButton", Bind([this] { _OnClickSetting(); }));
  _content.SetText("topbar_title", "无线翻译器");
  KeepFitted(Bind([this] { _maskView.Fit(); }));
  OnInitPage();
}

void Wifi485InfoView::InitData() {
  _OnRefreshData();
}

// A device that the cache no longer knows leaves the list as it was.
void Wifi485InfoView::_OnRefreshData() {
  const DevicePtr device = CDataMainData::o().GetDeviceByID(_data->_id);
  if (!device) return;
  _data = device;
  _maskView.Show(device);
  _parentDevice = device;
  _subDeviceList = CDataMainData::o().GetSubDevicesBySubId(device->subDeviceIds);
  _list.SetCount(ParentRowCount(*device, _subDeviceList));
}

void Wifi485InfoView::_RenderListItem(ui::Component& row, int index) {
  if (!_parentDevice) return;
  DrawParentRow(row, index, _parentDevice, _subDeviceList);
}

// A set-top box has a settings page of its own, which edits a copy.
void Wifi485InfoView::_onClickItem(int index) {
  ui::Component* row = _list.RowAt(index);
  if (!row) return;
  const DevicePtr device =
      index == 0 ? row->As<DeviceParentTopItem>().data : row->As<DeviceParentSubItem>().data;
  if (!device) return;
  if (index > 0 && device->IsSetTopBox())
    return Screens::Enter(screen::CModuleSubDeviceView, device->ShallowCopy());
  Screens::Enter(screen::CModuleDeviceInfoView, device);
}

std::vector<std::string> Wifi485InfoView::RowsOf(const Param& param) {
  return ParentRowsOf(kPackage, param);
}

void Wifi485InfoView::OnClickAdd() {
  AddWifi485SubDialog::PopWithMessage(_data);
}

void Wifi485InfoView::_OnClickSetting() {
  if (_data->IsWifi485()) return Screens::Enter(screen::CModuleDeviceInfoView, _data);
  Screens::Enter(screen::CModuleWifi485SetView, _data);
}

void BindWifi485InfoScreen() {
  BindScreen<Wifi485InfoView>(screen::CModuleWifi485InfoView, {.spare = true,
                                                               .builtPackage = Wifi485InfoView::kPackage,
                                                               .builtComponent = Wifi485InfoView::kContent,
                                                               .builds = &Wifi485InfoView::RowsOf});
}

}  // namespace domovane
