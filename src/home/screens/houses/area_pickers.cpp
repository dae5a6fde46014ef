// The chain that finds where a house lies: province, city, county, community. Each choice goes into the
// draft.
#include "framework/assets/tables.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/consts.h"
#include "home/model/houses/areas.h"
#include "home/model/houses/communities.h"
#include "navigation/account.h"
#include "navigation/home.h"

namespace domovane {
namespace {

// The longest name a user may type, in the units of unicode::UnitCount() and not in bytes.
constexpr int kLongestCommunityName = 15;

CDataCommunities& Draft() {
  return CDataCommunities::o();
}

// The address page takes the draft on the event; closing the chain then drops it.
void FinishWithCommunity(const std::string& id, const std::string& name) {
  // The draft must hold the community before the broadcast, as the listeners read it from there.
  Draft().SetFloorId(id, name);
  Broadcast(CDataConsts::KDataRefreshHomeInfo);
  // Going back to the address page closes whatever lies above it, so nothing is left to remove.
  if (Screens::PopTo(screen::CModuleSidebarAddrView)) return;

  const AnyScreenId* const chain[] = {&screen::CModuleProvinces, &screen::CModuleCommunitys,
                                      &screen::CModuleCities,    &screen::CModuleCounties,
                                      &screen::CModuleXq,        &screen::CModuleAddXqView};
  // Without the address page beneath, the steps are removed by name. The list covers both ways in
  // and the optional steps, since a province without cities skips the city and county pages.
  for (const AnyScreenId* step : chain) Screens::Remove(*step);
}

class BaseAreaItem : public QELButton {
 public:
  void Refresh(const std::string& areaName, bool marked) {
    SetText("title", areaName);
    SetVisible("marker", marked);
  }
};

// A searchable list of areas. A subclass says which areas match, which one the draft holds and
// what a choice does; the list, its marks and the search field are handled here.
template <class Area>
class AreaPicker : public QELSuperScene {
 protected:
  virtual std::vector<Area> Find(const std::string& search) = 0;
  virtual bool IsInDraft(const Area& area) = 0;
  virtual void Choose(const Area& area) = 0;

  // Fills the list at once; a subclass whose areas must first be requested overrides this.
  void InitData() override { Search(); }

  void Search() {
    // The rows and the taps index `_areas`, so the count has to be set right after it is replaced.
    _areas = Find(text("search"));
    _list.SetCount(std::ssize(_areas));
    _list.ScrollToStart();
  }

 private:
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnChanged("search", Bind(&AreaPicker::Search));
    // Only the rows in view are built, which keeps a long list of areas cheap.
    _list.SetVirtual();
    _list.SetRenderer<BaseAreaItem>(Bind(
        [this](BaseAreaItem& row, int index) { row.Refresh(_areas[index].name, IsInDraft(_areas[index])); }));
    // Choose() gets a copy, so its argument stays valid even if a Search() replaces `_areas` while
    // it runs.
    _list.OnItemClick(Bind([this](int index) { Choose(Area(_areas[index])); }));
  }

  // A later page may have changed the draft, so the marks are drawn again whenever this page comes
  // back.
  void OnSceneBeforeShow(bool) override { _list.Refresh(); }

  ui::List& _list = Child<ui::List>("list");
  std::vector<Area> _areas;
};

class ProvincesView : public AreaPicker<ProvinceConfig> {
  std::vector<ProvinceConfig> Find(const std::string& search) override {
    return CDataProvinces::o().GetFilterProvinces(search);
  }

  bool IsInDraft(const ProvinceConfig& province) override { return province.id == Draft().GetProvinceId(); }

  void Choose(const ProvinceConfig& province) override {
    Draft().SetProvince(province.id, province.name);
    // A province without cities goes straight to its communities, which are then requested by the
    // province's name instead of a county's.
    if (province.cities.empty()) return Screens::Enter(screen::CModuleXq, province.name);
    Screens::Enter(screen::CModuleCities, province.cities);
  }
};

// Every province, in the area list's own order and with no search.
class CommunitysView : public ProvincesView {
 public:
  CommunitysView() { SetVisible("search", false); }

 private:
  // Ignores the text, so a Search() gives the full list again.
  std::vector<ProvinceConfig> Find(const std::string&) override { return ServerDataCenter::o().Provinces(); }
};

class CitiesView : public AreaPicker<CityConfig> {
  std::vector<CityConfig> Find(const std::string& search) override {
    return CDataCities::o().GetFilterCities(search);
  }

  bool IsInDraft(const CityConfig& city) override { return city.id == Draft().GetCityId(); }

  void Choose(const CityConfig& city) override {
    Draft().SetCity(city.id, city.name);
    // The counties travel as the next page's parameter, so that page depends on the city chosen
    // here.
    Screens::Enter(screen::CModuleCounties, city.couties);
  }
};

class CountiesView : public AreaPicker<CountyConfig> {
  std::vector<CountyConfig> Find(const std::string& search) override {
    return CDataCounty::o().GetFilterCounties(search);
  }

  bool IsInDraft(const CountyConfig& county) override { return county.id == Draft().GetCountId(); }

  void Choose(const CountyConfig& county) override {
    Draft().SetCountyId(county.id, county.name);
    Screens::Enter(screen::CModuleXq, county.name);
  }
};

// The last step. Its communities are requested by the name that the page was entered with, and the
// list is filled when KDataAddCommunities arrives.
class XqView : public AreaPicker<DModelUserCommunity> {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataAddCommunities, Bind(&XqView::Search));
    OnClick("add", [] { Screens::Enter(screen::CModuleAddXqView); });
  }

  // Replaces the base's immediate Search(), as the rows come with the event.
  void InitData() override { Draft().RequestCommunity(EnterParam<std::string>()); }

  UserCommunityList Find(const std::string& search) override {
    return Draft().GetFilterUserCommunities(search);
  }
  bool IsInDraft(const DModelUserCommunity& community) override {
    return community._id == Draft().GetFloorId();
  }
  void Choose(const DModelUserCommunity& community) override {
    FinishWithCommunity(community._id, community.name);
  }
};

class AddXqView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("add", Bind(&AddXqView::Add));
  }

  // An empty name and one over the limit each show a tip and keep the page open: 15 units pass, 16
  // do not.
  void Add() {
    const std::string typed = text("xq");
    if (typed.empty()) return Tips::Show(CDataStringConsts::SHOW_PRINT_ADDRESS);
    if (unicode::UnitCount(typed) > kLongestCommunityName)
      return Tips::Show(CDataStringConsts::SHOW_LENGTH_MORETHAN_15);
    // A typed community has no id, so the draft gets an empty one and only the name tells what was
    // chosen.
    FinishWithCommunity("", typed);
  }
};

// Ties the province list and the draft to this page: both are entered with it and left when it
// closes. The later steps write into the same draft, so this page must stay open beneath them
// until the choice has been handed over.
class CModuleProvinces : public CSceneModule<CModuleProvinces, ProvincesView> {
 public:
  CModuleProvinces() : CSceneModule("CModuleProvinces", "others", "选择省") {}

 private:
  void EnterData(const Param&) override {
    CDataProvinces::o().Enter();
    Draft().Enter();
  }

  void ExitData() override {
    CDataProvinces::o().Exit();
    Draft().Exit();
  }
};

}  // namespace

void BindAreaPickers() {
  BindModule<CModuleProvinces>(screen::CModuleProvinces);
  BindScreen<CommunitysView>(screen::CModuleCommunitys, {"others", "选择省"});
  BindScreen<CitiesView>(screen::CModuleCities, {"others", "选择市", ModuleOf<CDataCities>});
  BindScreen<CountiesView>(screen::CModuleCounties, {"others", "选择区域", ModuleOf<CDataCounty>});
  BindScreen<XqView>(screen::CModuleXq, {"others", "选择小区"});
  BindScreen<AddXqView>(screen::CModuleAddXqView, {"others", "添加小区"});
}

}  // namespace domovane
