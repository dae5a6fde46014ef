#include "adding/pickers/pickers.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/code_library.h"
#include "navigation/panels.h"
#include "platform/ui/list.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

class Brands : public AddingJourney {
 protected:
  void SetUp() override {
    _lightAdding = Watch(screen::CModuleControlLightAddView);
    SignIn();
  }

  static RoomPtr living() { return CDataMainData::o().GetRoomByID("living"); }

  static std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    auto& list = Screens::View(screen::CModuleDeviceBrandView)->Child<ui::List>("letters");
    for (int i = 0; i < list.count(); ++i) letters.push_back(TextOf(fmt::format("letters/{}/name", i)));
    return letters;
  }

  // What the code test page sent last.
  std::string TestedCode() { return json::Text(cloud().LastRequest("sendTestIrCodeKukong"), "typeCode"); }

  std::shared_ptr<Param> _lightAdding;
};

TEST_F(Brands, TheBrandsAreGroupedByLetterWithTheRestLast) {
  OpenAddPage("living");
  SearchAddPage("投影仪");
  EXPECT_EQ(json::Text(cloud().LastRequest("getKKDeviceBrand"), "deviceType"), "projector");
  EXPECT_THAT(Letters(), ElementsAre("A", "F", "H", "J", "M", "R", "S", "X", "#"));
  Tap("letters/8");
  EXPECT_TRUE(Shows("text=3M")) << "a name that begins with a digit";
  Tap("letters/6");
  EXPECT_TRUE(Shows("text=三菱"));
  Shot("CModuleDeviceBrandView-S");

  Tap("text=索尼");
  EXPECT_EQ(Top(), "CModuleProjector") << "its own panel tries the code sets";
  EXPECT_EQ(context().brand(), "索尼");
  EXPECT_EQ(context().brandId(), "205");
  EXPECT_EQ(context().enbrand(), "Sony");
}

TEST_F(Brands, AFoundBrandIsTriedSetBySetUntilTheApplianceAnswers) {
  OpenAddPage("living");
  SearchAddPage("灯");
  Tap("searchbtn");
  Type("search", "[");
  EXPECT_EQ(Screens::View(screen::CModuleDeviceBrandSearchView)->Child<ui::List>("list").count(), 0);
  Type("search", "海|欧");
  EXPECT_TRUE(Shows("text=海尔"));
  EXPECT_TRUE(Shows("text=欧普"));
  EXPECT_FALSE(Shows("text=雷士"));
  Shot("CModuleDeviceBrandSearchView-found");

  Tap("text=欧普");
  UntilScreen(screen::CModuleDeviceAddCheckView);  // A light found by search has no panel to try it.
  EXPECT_EQ(Json(cloud().LastRequest("getKKDeviceBrandRemote")),
            R"({"deviceType": "light", "brandId": "401"})"_json);
  EXPECT_EQ(TestedCode(), "40101");
  EXPECT_EQ(json::Text(cloud().LastRequest("sendTestIrCodeKukong"), "terminalId"), "unit-living");
  for (const char* next : {"40102", "40103", "40104"}) {
    Tap("btn_next");
    EXPECT_EQ(TestedCode(), next);
  }
  Tap("btn_next");
  EXPECT_TRUE(Shows("text=该品牌已经检测完毕"));
  EXPECT_EQ(TestedCode(), "40104");
  Shot("CModuleDeviceAddCheckView-last");

  Tap("btn_ok");
  EXPECT_EQ(Json(cloud().LastRequest("addDevice")),
            R"({"homeGridId": "living", "deviceName": "未命名", "brand": "欧普", "deviceType": "light",
                "typeCode": "40104", "typeName": "Opple"})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// Past the busy indicator a slow server lets the user confirm again before it answers: the appliance is
// added once. A refused add leaves the page, whose confirm then sends it again.
TEST_F(Brands, ACodeSetConfirmedAgainWhileItsAddIsOnItsWayAddsOneDevice) {
  OpenLightsCodeTest();
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "addDevice", .once = true, .text = "添加失败"});
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=添加失败"));
  EXPECT_EQ(Top(), "CModuleDeviceAddCheckView");

  TapAgainWhileSlow("addDevice", "btn_ok");
  UntilScreen(screen::CModuleMainIndex, 8);
  EXPECT_EQ(cloud().Requests("addDevice").size(), 2U) << "the refused one, and one more";
  const auto added = std::ranges::count_if(CDataMainData::o().GetRoomByID("living")->devices,
                                           [](const DevicePtr& d) { return d->pingpai == "欧普"; });
  EXPECT_EQ(added, 1);
}

// An add of another road, a curtain's that went straight from the add page, answered once the user has
// reached the code test of a light, does not close that as though the light had been added.
TEST_F(Brands, AnAddOfAnotherRoadAnsweredLateLeavesTheCodeTestOpen) {
  OpenAddPage("living");
  DelayOnce("addDevice", 12);
  SearchAddPage("窗帘");
  Wait(6);
  OpenLightsCodeTest();
  Wait(8);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "deviceType"), "curtain");
  EXPECT_EQ(Top(), "CModuleDeviceAddCheckView");
}

// The operator choice goes home for a box added above it, whose panel was left while the add was on its
// way; not for a curtain's add that went straight from the add page before it was opened, answered late.
TEST_F(Brands, TheOperatorChoiceGoesHomeOnlyForAnAddSentSinceItOpened) {
  OpenAddPage("living");
  DelayOnce("addDevice", 12);
  SearchAddPage("窗帘");
  Wait(6);
  OpenAddPage("living");
  SearchAddPage("机顶盒");
  UntilScreen(screen::CModuleDeviceBrandSetTopBoxView);
  Wait(8);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "deviceType"), "curtain");
  EXPECT_EQ(Top(), "CModuleDeviceBrandSetTopBoxView");

  Tap("text=卫星电视机顶盒（户户通）");
  UntilScreen(screen::CModuleSetTopBox);
  TapWhileSlow("addDevice", "chooseButton", 8);
  Tap("back");
  EXPECT_EQ(Top(), "CModuleDeviceBrandSetTopBoxView");
  UntilScreen(screen::CModuleMainIndex, 6);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "deviceType"), "setTopBox");
}

// A set-top box's operator is kept for its channels, and so must not reach the next appliance.
TEST_F(Brands, ASetTopBoxTakesItsOperatorAndTheNextApplianceNone) {
  AddTVSubDialog::PopWithMessage(living(), "living-tv");
  AfterAction();
  Shot("AddTVSubDialog");
  Tap("setTopBox");
  UntilScreen(screen::CModuleDeviceBrandSetTopBoxView);
  EXPECT_EQ(context().parentDeviceId(), "living-tv");
  EXPECT_TRUE(Shows("text=卫星电视机顶盒（户户通）"));
  Tap("text=华数有线");
  EXPECT_EQ(Top(), "CModuleSetTopBox");
  EXPECT_EQ(context().brandId(), "12");
  EXPECT_EQ(context().provider().spId, 12);

  GoHome();
  context().SetSoundboxInfo(
      CDataMainData::o().GetDeviceByID("study-speaker"));  // As the speaker's page does.
  AddDeviceDialog::PopWithMessage(living());
  AfterAction();
  Shot("AddDeviceDialog");
  Tap("chuanglian");
  const JsonObject curtain = cloud().LastRequest("addSubDevice");
  EXPECT_EQ(json::Text(curtain, "brand"), "");
  EXPECT_EQ(json::Text(curtain, "deviceType"), "curtain");
  EXPECT_EQ(json::Text(curtain, "parentDeviceId"), "study-speaker");
  EXPECT_FALSE(curtain.contains("props")) << "no operator";

  AddDeviceDialog::PopWithMessage(living());
  AfterAction();
  Tap("liangyijia");
  EXPECT_EQ(json::Text(cloud().LastRequest("addSubDevice"), "e_model"), "hanger_irkukong");

  AddDeviceDialog::PopWithMessage(living());
  AfterAction();
  Tap("box");
  UntilScreen(screen::CModuleDeviceBrandView);
  EXPECT_EQ(context().type(), "box");
  EXPECT_EQ(context().provider().spId, 0);
}

TEST_F(Brands, TheQuestionAndTheSwitchPanelChoiceOnlyCallBack) {
  int stops = 0;
  int backgrounds = 0;
  const auto count = [this](int& times) { return Bind([&times] { ++times; }); };
  StopAddDialog::PopWithMessage(count(stops), count(backgrounds),
                                "当前正在配置设备网络，\n是否进入后台继续配置？");
  AfterAction();
  EXPECT_TRUE(Shows("text=当前正在配置设备网络，\n是否进入后台继续配置？"));
  Back();
  StopAddDialog::PopWithMessage(count(stops), count(backgrounds));
  AfterAction();
  Shot("StopAddDialog");
  Tap("stopButton");
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(backgrounds, 0);

  context().SetCurrentRoom(living());
  AddLightDialog::PopWithMessage();
  AfterAction();
  Shot("AddLightDialog");
  EXPECT_FALSE(Shows("oemBtn")) << "a tool of debug builds";
  Tap("lightBtn3");
  EXPECT_TRUE(_lightAdding->has_value());
  EXPECT_EQ(Json(scanned()),
            R"({"lightCount": 3, "serialno": "", "repairCode": "", "e_model": "switchPanel_sorvik"})"_json);
}

}  // namespace
}  // namespace domovane
