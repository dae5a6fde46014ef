// The estate main page: the property company's picture and names, its services from the table
// "EstateServiceType", and a key that calls it. It opens the estate session, so that every estate page after
// it has one.
#include "bridge/native_manager.h"
#include "estate/model/estate.h"
#include "framework/assets/tables.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/services/device_manager.h"
#include "navigation/estate.h"
#include "platform/ui/ui.h"

namespace domovane {
namespace {

// One row of the menu. It holds its own copy of the table's service, so drawing and tapping don't
// go back to the table.
struct DModelEstateMain {
  EstateServiceTypeConfig content;
  bool newRead = false;  // nothing marks a service as new yet
};

// What a service's name opens.
struct ServiceTarget {
  std::string_view name;
  // A reference, not a copy, so each id named in kTargets must outlive the array.
  const AnyScreenId& screen;
};

// The key is the service's name exactly as the table spells it, so a renamed service needs its new
// name here too. Two names may share a screen, as the last two do.
const ServiceTarget kTargets[] = {
    {"社区公告", screen::CModuleEstateCommunityReportView}, {"维修服务", screen::CModuleEstateMaintainView},
    {"家政服务", screen::CModuleEstateFamilyServiceView},   {"我的快递", screen::CModuleEstateMyExpressView},
    {"物业反馈", screen::CmoduleEstateAnswerView},          {"报修反馈", screen::CmoduleEstateAnswerView},
};

class EstateMainView : public QELSuperScene {
  void InitView() override {
    ui::List& list = Child<ui::List>(kMenu);
    list.SetRenderer(Bind(&EstateMainView::DrawEntry));
    list.OnItemClick(Bind(&EstateMainView::OpenEntry));
    list.SetCount(0);
    OnClick(kCall, Bind(&EstateMainView::Call));
  }

  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataEstateRefreshInfo, Bind(&EstateMainView::OnInfo));
  }

  void InitData() override {
    CDataEstateMainData::o().Join();
    CDataEstateMainData::o().RequestPhones();
    for (const auto& [type, row] : TableCenter::o().EstateServiceTypeTable) _listData.push_back({row});
    // Set only after _listData is full, because DrawEntry indexes it without a bounds check.
    Child<ui::List>(kMenu).SetCount(std::ssize(_listData));
    OnClick("back_btn", Screens::Pop);
    const HousePtr home = CDataMainData::o().currentHome();
    if (home && !home->floorName.empty()) SetText("com_head/title", home->floorName);
    // Information already held is drawn at once; what arrives later comes through OnInfo.
    if (const auto& info = CDataEstateMainData::o().estateInfo()) DrawInfo(*info);
  }

  void OnInfo(const EventContext& event) {
    if (const auto* info = event.DataIf<DModelEstateInfo>()) DrawInfo(*info);
  }

  // An empty field leaves what is on show. With a photo but no company name, only the picture
  // changes.
  void DrawInfo(const DModelEstateInfo& info) {
    if (!info.photoUrl.empty()) SetIcon("com_head/img_head", info.photoUrl);
    if (!info.companyName.empty()) SetText("com_head/estate_title", info.companyName);
  }

  void DrawEntry(ui::Component& row, int index) {
    const DModelEstateMain& entry = _listData[index];
    row.SetIcon("icon_loader", DeviceManager::GetEstateImgByType(entry.content.type));
    row.SetText("title_text", entry.content.name);
    row.SetVisible("new_read", entry.newRead);
  }

  void OpenEntry(int index) {
    if (index < 0 || index >= std::ssize(_listData)) return;
    for (const ServiceTarget& target : kTargets) {
      // The first equal name wins. A service without an entry in kTargets falls out of the loop,
      // and its tap opens nothing.
      if (target.name == _listData[index].content.name) return Screens::Enter(target.screen);
    }
  }

  void Call() {
    // Read at the tap and not when the page opens, so a number that RequestPhones brings in later
    // is used.
    const std::string phone = CDataEstateMainData::o().phone();
    if (phone.empty()) return Tips::Show(CDataStringConsts::SHOW_NO_ESTATE_NUMBER);
    NativeManager::callEstate(phone);
  }

  static constexpr char kMenu[] = "tableview";
  static constexpr char kCall[] = "btn_left";

  std::vector<DModelEstateMain> _listData;
};

}  // namespace

void BindEstateMain() {
  BindScreen<EstateMainView>(screen::CModuleEstateMainView, {"estate", "物业-V1"});
}

}  // namespace domovane
