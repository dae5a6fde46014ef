// Choosing a set-top box's operator among those that the shell's library knows in the home's area.

#include "bridge/native_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {
namespace {

using Operators = std::vector<DModelProvider>;

const char* IconOf(const DModelProvider& provider) {
  if (provider.type == DModelProvider::kCable) return "icon:cable/accent";
  return provider.type == DModelProvider::kIptv ? "icon:connected_tv/air" : "icon:satellite_alt/openings";
}

void Choose(const DModelProvider& provider) {
  CDataDev& context = CDataDev::o();
  context.SetProvider(provider);
  if (provider.type == DModelProvider::kIptv) return Screens::Enter(screen::CModuleDeviceBrandView);

  context.SetBrand(provider.spName);
  context.SetBrandId(provider.type == DModelProvider::kCable ? std::to_string(provider.spId)
                                                             : provider.remoteId);
  Screens::Enter(screen::CModuleSetTopBox);
}

class DeviceBrandSetTopBoxView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataSetTopBoxAreaId, Bind([](const EventContext& event) {
                             NativeManager::GetKKOperaters(event.Data<std::string>());
                           }));
    AddGlobalEventListener(
        CDataConsts::KDataSetTopBoxBrandDataLoad, Bind([this](const EventContext& event) {
          Show(FromJson<Operators>(json::Parse(event.Data<std::string>()).value_or(Json())));
        }));
    AddGlobalEventListener(CDataConsts::KDataDeviceAddSuc, Bind(&DeviceBrandSetTopBoxView::OnAdded));
  }

  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    // Each row is a DeviceSetTopBoxBrandItem.
    _list.SetRenderer(Bind([this](ui::Component& item, int i) {
      item.SetIcon("icon", IconOf(_operators[i]));
      item.SetText("title", _operators[i].spName);
      item.SetText("remoteId", _operators[i].remoteId);
    }));
    _list.OnItemClick(Bind([this](int i) { Choose(_operators[i]); }));
  }

  void InitData() override {
    Show({});
    if (const HousePtr home = CDataMainData::o().currentHome()) {
      NativeManager::GetKKAreaId(home->province, home->city, home->area);
    }
  }

  // The box's panel above may have been left while its add was on its way; that add ends the road here. An
  // add sent before this page opened, from another road and answered late, does not.
  void OnAdded() {
    if (CDataDev::o().answeredAdd() <= _addsBefore) return;
    if (Screens::IsOnTop(screen::CModuleDeviceBrandSetTopBoxView)) Screens::PopTo(screen::CModuleMainIndex);
  }

  void Show(Operators local) {
    _operators = std::move(local);
    _operators.push_back({.spName = "卫星电视机顶盒（户户通）"});
    _list.SetCount(std::ssize(_operators));
  }

  Operators _operators;
  const int _addsBefore = CDataDev::o().lastAdd();
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindOperatorScreen() {
  BindScreen<DeviceBrandSetTopBoxView>(screen::CModuleDeviceBrandSetTopBoxView,
                                       {"electronics", "选择品牌机顶盒"});
}

}  // namespace domovane
