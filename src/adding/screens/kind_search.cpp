// Finds a kind or a model by its name, for the add page.

#include "adding/model/catalogue.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "home/model/services/device_manager.h"

namespace domovane {
namespace {

constexpr char kRowName[] = "n4";

class AddDeviceSearchView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    // Or the add page would take the key, and leave for the home screen.
    CModuleAndroidBack::o().AddListener(Bind([] { Screens::Pop(); }));
    _searchInput.OnChanged(Bind(&AddDeviceSearchView::OnChangeSearch));
  }

  void InitView() override {
    _list.SetVirtual();
    _list.SetRenderer(Bind(&AddDeviceSearchView::RenderListItem));
    _list.OnItemClick(Bind(&AddDeviceSearchView::OnClickItem));
  }

  void OnSceneShow(bool) override { _searchInput.Focus(); }

  void OnChangeSearch() {
    const std::string typed = _searchInput.text();
    _resultList = catalogue::Search(typed);
    _list.SetCount(std::ssize(_resultList));
    SetPage("c1", !typed.empty() && _resultList.empty() ? "nothing" : "results");
  }

  // Each row is an AddDeviceSearchItem.
  void RenderListItem(ui::Component& item, int index) {
    const MainDeviceConfig& hit = _resultList[index];
    item.SetIcon("icon", DeviceManager::IconUrl(hit.icon));
    item.SetText(kRowName, hit.name);
    item.SetText("group", hit.owner);
  }

  void OnClickItem(int index) {
    const auto searchBack = EnterParam<SearchCallback>();
    const MainDeviceConfig hit = _resultList[index];
    Screens::Pop();
    searchBack(hit);
  }

  ui::Input& _searchInput = Child<ui::Input>("title");
  ui::List& _list = Child<ui::List>("n45");
  std::vector<MainDeviceConfig> _resultList;
};

}  // namespace

void BindKindSearchScreen() {
  BindScreen<AddDeviceSearchView>(screen::CModuleAddDeviceSearch, {"common", "点击添加设备-搜索"});
}

}  // namespace domovane
