// Choosing an infrared appliance's brand: from the list with its letter index, or by search.

#include <algorithm>

#include "framework/consts/data_consts.h"
#include "framework/scene/scene_module.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "platform/text/pattern.h"

namespace domovane {
namespace {

using Brands = std::vector<DModelBrandList>;

constexpr double kTallestLetter = 64;

// The rows of the brand list, by the names of the rows that the system knows. Its letters are DeviceAddPyItem
// rows, and the search page's are DeviceAddBrandSearchItem rows, drawn as DeviceAddBrandItem rows are.
constexpr char DeviceAddBrandTopItem[] = "Item_选择品牌";
constexpr char DeviceAddBrandItem[] = "Item_选择品牌按钮";

// The kinds whose own panel tries the code sets. Any other gets the plain code test page.
struct Trial {
  std::string_view kind;
  const AnyScreenId& panel;
  bool afterSearch = true;
};

constexpr Trial kTrials[] = {
    {"aircondition", screen::CModuleAirCondition},
    {"airCleaner", screen::CModuleAirCleaner},
    {"fan", screen::CModuleFanner},
    {"waterHeater", screen::CModuleHeater},
    {"television", screen::CModuleTelevision},
    {"setTopBox", screen::CModuleSetTopBox},
    {"box", screen::CModuleBox},
    {"dvd", screen::CModuleDVD},
    {"powerAmplifier", screen::CModulePowerAmplifier},
    {"projector", screen::CModuleProjector},
    {"slr", screen::CModuleSLRCamera},
    {"light", screen::CModuleLightIR, false},
};

void TryBrand(const DModelBrandList& brand, bool searched) {
  CDataDev& context = CDataDev::o();
  context.SetBrand(brand.name);
  context.SetBrandId(brand.brandId);
  context.SetEnbrand(brand.brandEName);

  const Trial* trial = std::ranges::find(kTrials, context.type(), &Trial::kind);
  const bool hasPanel = trial != std::end(kTrials) && (trial->afterSearch || !searched);
  Screens::Enter(hasPanel ? trial->panel : screen::CModuleDeviceAddCheckView);
}

bool IsHeader(const DModelBrandList& row) {
  return row.type == DModelBrandList::kHeader;
}

void ShowBrand(ui::Component& item, const DModelBrandList& brand) {
  item.SetText("title", brand.name);
  item.SetText("enName", brand.brandEName == brand.name ? "" : brand.brandEName);
}

class DeviceBrandView : public QELSuperScene {
  void InitEvent() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("searchbtn", Bind([this] {
              Screens::Enter(screen::CModuleDeviceBrandSearchView, std::make_shared<const Brands>(_rows));
            }));
    AddGlobalEventListener(CDataConsts::KDataBrandDataLoad, Bind(&DeviceBrandView::OnBrands));
  }

  void InitView() override {
    _list.SetVirtual();
    _list.SetProvider(
        Bind([this](int i) { return IsHeader(_rows[i]) ? DeviceAddBrandTopItem : DeviceAddBrandItem; }));
    _list.SetRenderer(Bind([this](ui::Component& item, int i) {
      IsHeader(_rows[i]) ? item.SetText("name", _rows[i].firstLetter) : ShowBrand(item, _rows[i]);
    }));
    _list.OnItemClick(Bind([this](int i) {
      if (!IsHeader(_rows[i])) TryBrand(_rows[i], false);
    }));

    _letters.SetRenderer(Bind([this](ui::Component& item, int i) {
      item.SetText("name", _rows[_headers[i]].firstLetter);
      item.SetHeight(std::min(kTallestLetter, _letters.height() / std::ssize(_headers)));
    }));
    _letters.OnItemClick(Bind([this](int i) { _list.ScrollToRow(_headers[i]); }));
  }

  void InitData() override {
    CDataDev& context = CDataDev::o();
    context.type() == "setTopBox" ? context.RequestgetKKIPTVList() : context.RequestKKDeviceBrandList();
  }

  void OnBrands(const EventContext& event) {
    _rows = event.Data<Brands>();
    _headers.clear();
    for (int i = 0; i < std::ssize(_rows); ++i) {
      if (IsHeader(_rows[i])) _headers.push_back(i);
    }
    _list.SetCount(std::ssize(_rows));
    _letters.SetCount(std::ssize(_headers));
    SetPage("c1", _rows.empty() ? "none" : "brands");
  }

  Brands _rows;
  std::vector<int> _headers;  // Where each letter begins in `_rows`.
  ui::List& _list = Child<ui::List>("list");
  ui::List& _letters = Child<ui::List>("letters");
};

class DeviceBrandSearchView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    _search.OnChanged(Bind(&DeviceBrandSearchView::Search));
    _list.SetVirtual();
    _list.SetRenderer(Bind([this](ui::Component& item, int i) { ShowBrand(item, _results[i]); }));
    _list.OnItemClick(Bind([this](int i) { TryBrand(_results[i], true); }));
  }

  void OnSceneShow(bool) override { _search.Focus(); }

  void Search() {
    const auto rows = EnterParam<BrandRows>();
    const std::string typed = _search.text();
    _results.clear();
    if (rows && !typed.empty()) {
      const Pattern pattern(typed);
      std::ranges::copy_if(*rows, std::back_inserter(_results),
                           [&](const auto& row) { return !IsHeader(row) && pattern.FoundIn(row.name); });
    }
    _list.SetCount(std::ssize(_results));
  }

  Brands _results;
  ui::Input& _search = Child<ui::Input>("search");
  ui::List& _list = Child<ui::List>("list");
};

}  // namespace

void BindBrandScreens() {
  BindScreen<DeviceBrandView>(screen::CModuleDeviceBrandView, {"electronics", "选择品牌"});
  BindScreen<DeviceBrandSearchView>(screen::CModuleDeviceBrandSearchView, {"electronics", "搜索界面"});
}

}  // namespace domovane
