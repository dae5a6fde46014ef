// The lights that switch together with a light: its master and the master's slaves. The binding itself is
// made by the device information page beneath, which hears the light chosen in the picker.

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/director.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "home/model/services/device_manager.h"
#include "navigation/adding.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-Light";
constexpr char kMasterRow[] = "主副控组件按钮";
constexpr char kSlaveRow[] = "主副控组件按钮-小";
constexpr char kDeleted[] = "该设备已被删除";

void ShowPlace(ui::Component& row, const DModelMainDeviceInfo& device) {
  const CDataMainData& cache = CDataMainData::o();
  const RoomPtr room = cache.GetRoomByID(device.homeGrid);
  const LayerPtr floor = room ? cache.GetLayerByID(room->layer) : nullptr;
  row.SetText("deviceName", device.getName());
  row.SetText("layName", floor ? floor->name : "");
  row.SetText("roomName", room ? room->name : "");
}

class LightMasteritem : public QELSprite {
 public:
  void RefreshWithData(const DevicePtr& device) {
    _data = device;
    if (!device) return SetText("deviceName", kDeleted);
    std::string kind = device->e_type;
    int variant = 0;
    if (device->e_type.find("light") != std::string::npos) {
      if (device->IsLight_slave()) {
        kind = "light_slave";
      } else {
        kind += std::to_string(device->GetPropertyInt("theIndex", 1));
        variant = device->lightCount;
      }
    }
    Child<ui::Loader>("iconLoader").SetUrl(DeviceManager::GetDeviceImgByType(kind, variant));
    ShowPlace(*this, *device);
  }

 private:
  DevicePtr _data;
};

class LightSlaveitem : public QELSprite {
 public:
  void RefreshWithData(const DevicePtr& device) {
    _data = device;
    if (!device) {
      SetPage("c1", "deleted");
      return SetText("deviceName", kDeleted);
    }
    SetPage("c1", "present");
    Child<ui::Loader>("iconLoader").SetUrl(device->GetController().GetImgUrl());
    ShowPlace(*this, *device);
  }

 private:
  DevicePtr _data;
};

class LightSlaveListView : public QELSuperScene {
  void OnSetEnterParam(const Param&) override {
    if (const auto light = EnterParam<DevicePtr>()) _data = light;
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataBindLightSucess, Bind(&LightSlaveListView::Close));
    AddGlobalEventListener(CDataConsts::KDataUnBindLightSucess, Bind(&LightSlaveListView::Close));
    AddGlobalEventListener(CDataConsts::KDataUnBindLightFail, Bind([this] { _unbinding = false; }));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_unbindlight", Bind(&LightSlaveListView::Unbind));
    OnClick("btn_bindlight", Bind(&LightSlaveListView::ChooseMaster));
    _list.SetProvider(Bind([](int index) { return std::string(index == 0 ? kMasterRow : kSlaveRow); }));
    _list.SetRenderer(Bind(&LightSlaveListView::DrawRow));
  }

  // Once, from the record that the page was entered with.
  void InitData() override {
    _master = _data->GetProperty("master");
    _slave = _data->GetProperty("slave");
    _slavelist.clear();
    if (!_slave.empty()) _slavelist = text::Split(_slave, ",");
    const CDataMainData& cache = CDataMainData::o();
    if (!_master.empty()) _deviceList.push_back(cache.GetDeviceByID(_master));
    for (const std::string& id : _slavelist) _deviceList.push_back(cache.GetDeviceByID(id));
    if (_deviceList.empty()) return SetPage("c1", "none");
    SetPage("c1", _data->IsLight_slave() ? "slave" : "master");
    _list.SetCount(static_cast<int>(_deviceList.size()));
  }

  void DrawRow(ui::Component& row, int index) {
    const DevicePtr& device = _deviceList[static_cast<std::size_t>(index)];
    if (index == 0) return row.As<LightMasteritem>().RefreshWithData(device);
    row.As<LightSlaveitem>().RefreshWithData(device);
  }

  // One unbind at a time: a second tap while a slow server has the first, once the busy indicator has given
  // up, would only ask again for what is already on its way.
  void Unbind() {
    if (std::exchange(_unbinding, true)) return;
    CDataDev::o().UnBindLight(_data->_id);
  }

  // The list is out of date: it closes, and so does the picker that it opened while a slow server had the
  // request, which would otherwise be closed in its place.
  void Close() {
    const auto& stack = QELDirector::o().sceneStack();
    const auto self = std::ranges::find(stack, static_cast<QELScene*>(this), &QELDirector::ScenePtr::get);
    if (self == stack.end() || self == stack.begin()) return;
    QELDirector::o().PopToTargetScene(std::prev(self)->get());
  }

  // Lights of the same model on the same floor; the information page beneath binds the one chosen.
  void ChooseMaster() {
    DeviceFilter filter{.e_model_list = std::vector{_data->e_model},
                        .id_list_verse = std::vector{_data->_id}};
    if (const RoomPtr room = CDataMainData::o().GetRoomByID(_data->homeGrid))
      filter.layer_list = std::vector{room->layer};
    Screens::Enter(screen::CModuleGeneralSelected, filter);
  }

  DevicePtr _data = std::make_shared<DModelMainDeviceInfo>();
  std::string _master;
  std::string _slave;
  std::vector<std::string> _slavelist;
  DeviceList _deviceList;
  bool _unbinding = false;  // Sent, and waiting for the server.
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindLightSlaves() {
  BindScreen<LightSlaveListView>(screen::CModuleLightSlaveListView, {kPackage, "主副控关系"});
}

}  // namespace domovane
