// Where the current home is: the community it lies in, and its building, unit and door.
#include "account/model/person_center.h"
#include "base/text.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "home/model/houses/communities.h"
#include "home/model/records/home_tree.h"
#include "navigation/account.h"
#include "navigation/home.h"

namespace domovane {
namespace {

constexpr int kLongestPart = 5;

class SidebarAddrView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("community", [] { Screens::Enter(screen::CModuleProvinces); });
    OnClick("nextstep", Bind(&SidebarAddrView::Save));
    AddGlobalEventListener(CDataConsts::KDataRefreshHomeInfo, Bind(&SidebarAddrView::OnCommunity));
    AddGlobalEventListener(CDataConsts::KDataUpdateHomeInfo, [] { Screens::Pop(); });
  }

  void InitData() override {
    const HousePtr home = CDataMainData::o().currentHome();
    if (!home) return;
    _building.SetText(home->surname);
    _unit.SetText(home->storey);
    _homeNumber.SetText(home->homeNumber);
    if (!home->floorName.empty()) SetText("community/title", home->floorName);
  }

  // The pickers drop their draft as they close, so the page keeps its own.
  void OnCommunity() {
    const DModelCommunity& picked = *CDataCommunities::o().GetCommunity();
    _com = HomeCommunity{.province = picked.province,
                         .city = picked.city,
                         .county = picked.county,
                         .kkareaId = picked.kkareaId,
                         .floorId = picked.floorId,
                         .floorName = picked.floorName};
    SetText("community/title", picked.floorName);
  }

  void Save() {
    const std::string building(text::Trim(_building.text()));
    const std::string unit(text::Trim(_unit.text()));
    const std::string homeNumber(text::Trim(_homeNumber.text()));
    const std::string_view parts[] = {building, unit, homeNumber};
    if (std::ranges::any_of(parts, &std::string_view::empty)) return Tips::Show("请填写地址信息!");
    if (std::ranges::any_of(parts, [](std::string_view part) { return text::Length(part) > kLongestPart; }))
      return Tips::Show("长度超过5位");
    CDataPersonCenter::o().UpdateHomeInfo(_com ? &*_com : nullptr, homeNumber, building, unit,
                                          CDataMainData::o().currentHomeId());
  }

  ui::Input& _building = Child<ui::Input>("building");
  ui::Input& _unit = Child<ui::Input>("unit");
  ui::Input& _homeNumber = Child<ui::Input>("homeNumber");
  // Null until a community is picked here: then only the door travels.
  std::optional<HomeCommunity> _com;
};

}  // namespace

void BindAddress() {
  BindScreen<SidebarAddrView>(screen::CModuleSidebarAddrView, {"sidebar", "我的地址"});
}

}  // namespace domovane
