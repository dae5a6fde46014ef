// The merchants that the property company lists: the maintenance page a page at a time, a merchant in full
// with a key that calls it, and the family services by category.
#include "bridge/native_manager.h"
#include "estate/model/estate.h"
#include "estate/model/holders.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "framework/widgets/pull_edges.h"
#include "navigation/estate.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

// Gives an empty string for a merchant without pictures, since front() on an empty vector is
// undefined. Callers pass that on to SetIcon as it is.
std::string FirstPicture(const DModelEstateMaintain& merchant) {
  return merchant.bannerImages.empty() ? std::string() : merchant.bannerImages.front();
}

// The merchant travels through the shared holder, not through Enter. It has to be set first,
// because the detail page reads it in its InitData.
void OpenMerchant(const DModelEstateMaintain& merchant) {
  CDataEstateMerchantryDetail::o().SetMessage(merchant);
  Screens::Enter(screen::CModuleEstateMerchantryDetailView);
}

// A list that reloads when pulled down and asks for more when pulled up, its edges turning meanwhile.
void BindPulls(Owner& owner, ui::List& list, const Callback<bool>& load) {
  // Header and footer are both optional, so each is tested here and again on every pull.
  if (ui::Component* header = list.header()) header->As<ListHeader>().SetList(list);
  if (ui::Component* footer = list.footer()) footer->As<ListFooter>().SetList(list);
  // The callback keeps a reference to the list but its own copy of load. The list must therefore
  // live as long as the callback can run.
  list.On(ui::kPullDownRelease, owner.Bind([&list, load] {
    if (ui::Component* header = list.header()) header->As<ListHeader>().Refreshing();
    load(true);
  }));
  list.On(ui::kPullUpRelease, owner.Bind([&list, load] {
    if (ui::Component* footer = list.footer()) footer->As<ListFooter>().Refreshing();
    load(false);
  }));
}

// Turns off both edges, because the refresh events don't say whether a pull down, a pull up or the
// page's opening asked for the data.
void LetGo(ui::List& list) {
  if (ui::Component* header = list.header()) header->As<ListHeader>().RefreshOver();
  if (ui::Component* footer = list.footer()) footer->As<ListFooter>().RefreshOver();
}

// Requests go to CDataEstateMaintain, and the answer returns as KDataMaintainRefresh. The page
// then takes the whole list again, so it never joins pages of merchants itself.
class EstateMaintainView : public QELSuperScene {
  void InitView() override {
    OnClick("backbtn", Screens::Pop);
    ui::List& list = Child<ui::List>("list");
    list.SetVirtual();
    list.SetRenderer(Bind(&EstateMaintainView::DrawRow));
    list.OnItemClick(Bind(&EstateMaintainView::Open));
    list.SetCount(0);
    BindPulls(*this, list, Bind([](bool reload) { CDataEstateMaintain::o().RequestMsg(reload); }));
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataMaintainRefresh, Bind(&EstateMaintainView::OnRefresh));
  }

  void InitData() override {
    CDataEstateMainData::o().Join();
    CDataEstateMaintain::o().RequestMsg(true);
  }

  void OnRefresh() {
    ui::List& list = Child<ui::List>("list");
    LetGo(list);
    // The page draws from its own list, so the indexes that DrawRow and Open receive match the
    // count set on the next line. Changing one without the other would break that.
    _listData = CDataEstateMaintain::o().GetMsgData();
    list.SetCount(std::ssize(_listData));
  }

  void DrawRow(ui::Component& row, int index) {
    const DModelEstateMaintain& merchant = _listData[index];
    row.SetIcon("loader", FirstPicture(merchant));
    row.SetVisible("brand_mark", merchant.brand == 1);
    row.SetText("title_text", merchant.title);
    row.SetText("address_text", merchant.addr);
    ui::List& tags = row.Child<ui::List>("tagList");
    // A row can be drawn more than once, and AddRow only appends. Without this the tags of an
    // earlier drawing would stay in front of the new ones.
    tags.SetCount(0);
    for (const std::string& label : merchant.tagLabels) {
      ui::Component& tag = tags.AddRow();
      tag.SetText("type_text", label);
      // An empty label still takes up a row, but its board is made fully transparent.
      tag.Child<ui::Component>("board").Set("opacity", label.empty() ? 0 : 1);
    }
  }

  void Open(int index) {
    if (index >= 0 && index < std::ssize(_listData)) OpenMerchant(_listData[index]);
  }

  std::vector<DModelEstateMaintain> _listData;
};

class EstateMerchantryDetailView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Screens::Pop);
    OnClick("btn_call", Bind(&EstateMerchantryDetailView::Call));
  }

  void InitData() override {
    // With no merchant set, an empty one stands in: the texts are blank, the picture list has no
    // rows, and Call shows its tip instead of dialling.
    _message = CDataEstateMerchantryDetail::o().message().value_or(DModelEstateMaintain{});
    SetIcon("com_head/img_head", FirstPicture(_message));
    SetText("text_name", _message.title);
    SetText("text_address", _message.addr);
    SetVisible("brand", _message.brand == 1);
    ui::List& pictures = Child<ui::List>("list");
    pictures.SetCount(0);
    for (const std::string& url : _message.bannerImages) pictures.AddRow().SetIcon("loader", url);
    // Has to follow the loop, as the height depends on the rows just added.
    pictures.ResizeToFit();
  }

  void Call() {
    if (_message.mobile.empty()) return Tips::Show("没有商家电话信息!");
    NativeManager::callEstate(_message.mobile);
  }

  DModelEstateMaintain _message;
};

// Four and a half tabs show across the stage, so that a fifth says the row scrolls.
constexpr double kTabsAcross = 4.5;
// Stands in for the stage width while that is zero or negative.
constexpr int kDesignWidth = 750;

// The chosen category lives in CDataEstateFamilyService, not in the page. Tabs and merchants
// arrive by separate events, so each handler reads the current category from there again.
class EstateFamilyServiceView : public QELSuperScene {
  void InitView() override {
    OnClick("backbtn", Bind([] {
              // The category outlasts the page, so leaving by this key puts it back to the one for
              // all services.
              CDataEstateFamilyService::o().SetCurrentType({"全部", CDataEstateFamilyService::allCode});
              Screens::Pop();
            }));
    ui::List& tabs = Child<ui::List>(kTabs);
    tabs.SetRenderer(Bind(&EstateFamilyServiceView::DrawTab));
    tabs.OnItemClick(Bind(&EstateFamilyServiceView::TapTab));
    ui::List& list = Child<ui::List>(kMerchants);
    list.SetVirtual();
    list.SetRenderer(Bind(&EstateFamilyServiceView::DrawRow));
    list.SetCount(0);
    BindPulls(*this, list, Bind([](bool reload) { CDataEstateFamilyService::o().RequestMsg(reload); }));
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataFamilyServiceRefresh,
                           Bind(&EstateFamilyServiceView::OnMerchants));
    AddGlobalEventListener(CDataConsts::KDataFamilyServiceHeadRefresh,
                           Bind(&EstateFamilyServiceView::OnTabs));
    AddGlobalEventListener(CEventConsts::KOnFamilyServiceChange, Bind(&EstateFamilyServiceView::OnChange));
  }

  // The page starts on "全部", however it was left the last time.
  void InitData() override {
    CDataEstateMainData::o().Join();
    CDataEstateFamilyService::o().SetCurrentType({"全部", CDataEstateFamilyService::allCode});
    // Tabs already held are shown at once; RequestHeadMsg below asks for them anew, and OnTabs
    // redraws them.
    _listHeadData = CDataEstateFamilyService::o().childType();
    Child<ui::List>(kTabs).SetCount(std::ssize(_listHeadData));
    SelectCurrent();
    CDataEstateFamilyService::o().RequestHeadMsg();
    CDataEstateFamilyService::o().RequestMsg(true);
  }

  void DrawTab(ui::Component& tab, int index) {
    tab.SetText("title", _listHeadData[index].serviceName);
    const int stage = CApplicationConfig::o().STAGE_WIDTH;
    // Dividing by a double keeps the fraction. A stage of 900 gives tabs 200 wide; an unknown
    // stage gives 750 / 4.5, about 166.7.
    tab.SetWidth((stage > 0 ? stage : kDesignWidth) / kTabsAcross);
  }

  // A tap only announces the tab. The selection and the list change in OnChange, which hears the
  // broadcast.
  void TapTab(int index) {
    if (index >= 0 && index < std::ssize(_listHeadData))
      Broadcast(CEventConsts::KOnFamilyServiceChange, _listHeadData[index]);
  }

  void OnTabs() {
    _listHeadData = CDataEstateFamilyService::o().childType();
    Child<ui::List>(kTabs).SetCount(std::ssize(_listHeadData));
    // New tabs may put the current category at another index, so the selection is worked out again
    // from its code.
    SelectCurrent();
  }

  // Finds the tab by code, not by name. If the tabs had codes 3, 5 and 8 and the current one were
  // 8, index 2 would be selected; a code that is not among them selects index 0.
  void SelectCurrent() {
    const int code = CDataEstateFamilyService::o().currentType().code;
    const auto at = std::ranges::find(_listHeadData, code, &DModelEstateServiceChildType::code);
    Child<ui::List>(kTabs).SetSelectedIndex(
        at == _listHeadData.end() ? 0 : static_cast<int>(at - _listHeadData.begin()));
  }

  void OnChange(const EventContext& event) {
    const auto* tab = event.DataIf<DModelEstateServiceChildType>();
    if (!tab) return;
    CDataEstateFamilyService::o().SetCurrentType(*tab);
    SelectCurrent();
    // Asked after SetCurrentType, so that the answer is for the new category. A list that is held,
    // even an empty one, is shown without a request.
    if (CDataEstateFamilyService::o().GetMsgData()) return OnMerchants();
    // Clears the former category's merchants before asking, so they don't stand under the new tab
    // while the answer is awaited.
    _listData.clear();
    Child<ui::List>(kMerchants).SetCount(0);
    CDataEstateFamilyService::o().RequestMsg(true);
  }

  void OnMerchants() {
    ui::List& list = Child<ui::List>(kMerchants);
    // Comes before the null check, so the edges stop turning even when there is no list to show.
    LetGo(list);
    const std::vector<DModelEstateMaintain>* merchants = CDataEstateFamilyService::o().GetMsgData();
    if (!merchants) return;
    // Copied, because the pointer leads into the shared model, while rows are drawn and tapped
    // later by index.
    _listData = *merchants;
    list.SetCount(std::ssize(_listData));
  }

  void DrawRow(ui::Component& row, int index) {
    const DModelEstateMaintain& merchant = _listData[index];
    row.SetVisible("brand", merchant.brand == 1);
    row.SetText("title", merchant.title);
    row.SetText("address", merchant.addr);
    row.SetIcon("com_image", FirstPicture(merchant));
  }

  static constexpr char kTabs[] = "tableViewHD";
  static constexpr char kMerchants[] = "tableView";

  std::vector<DModelEstateServiceChildType> _listHeadData;
  std::vector<DModelEstateMaintain> _listData;
};

}  // namespace

void BindEstateMerchants() {
  BindScreen<EstateMaintainView>(screen::CModuleEstateMaintainView, {"estate", "维修服务"});
  BindScreen<EstateMerchantryDetailView>(screen::CModuleEstateMerchantryDetailView, {"estate", "商家详情"});
  BindScreen<EstateFamilyServiceView>(screen::CModuleEstateFamilyServiceView, {"estate", "家政服务"});
}

}  // namespace domovane
