#include <algorithm>

#include "adding/model/roads.h"
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "navigation/lock.h"
#include "navigation/speakers.h"
#include "platform/ui/list.h"
#include "sim/phone/camera.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Signing in is left to the tests, because some of them must first change the simulated homes.
class AddPage : public AddingJourney {
 protected:
  void SetUp() override {
    for (const AnyScreenId* id : kElsewhere) _entered[id->name] = Watch(*id);
  }

  // What the stand-in of that screen was entered with since it was last asked.
  template <class P>
  P Entered(const ScreenId<P>& id) {
    // A screen that is not in kElsewhere has no record, and at() throws for it. Taking the value
    // empties the record: a second call without a new entry throws, so an earlier visit to the
    // Wi-Fi screen cannot pass for a later one.
    Param& param = *_entered.at(id.name);
    if (!param.has_value()) throw DriverError(std::string(id.name) + " was not entered");
    return ParamAs<P>(std::exchange(param, {}));
  }
  // For screens whose parameter does not matter. It empties the record too, so asking twice after
  // one entry gives true, then false.
  bool WasEntered(const AnyScreenId& id) { return std::exchange(*_entered.at(id.name), {}).has_value(); }

  static ui::Component& page() { return *Screens::View(screen::CModuleAddDevice); }
  // The page's mode: "kinds" for the list of kinds, "models" for the models of one kind, "panel"
  // for the choice of a switch panel's keys.
  static std::string state() { return page().controller("c1").page(); }
  // Kinds are in "list1" and the models of the chosen kind in "list".
  static int shown(std::string_view list) { return page().Child<ui::List>(list).count(); }

  static std::string searchState() {
    return Screens::View(screen::CModuleAddDeviceSearch)->controller("c1").page();
  }

  // Puts the code before the camera, opens the scan page from the add page and returns once the
  // camera has stopped. It needs the add page on top: a refused code leads back there, while an
  // accepted one may leave the scan page open, so tests reopen the add page before the next scan.
  void Scan(const std::string& code) {
    sim().Get<sim::PhoneCamera>().Show(code);
    Tap("codeButton");
    WaitFor([&] { return !sim().Get<sim::PhoneCamera>().playing(); });
    AfterAction();
  }

 private:
  // A screen must be listed here before Entered or WasEntered can be asked about it.
  static constexpr const AnyScreenId* kElsewhere[] = {
      &screen::CModuleWifiInitView,        &screen::CModuleAddSmartDeviceView,
      &screen::CModuleSoundBoxXiaoduIntro, &screen::CModuleAddSmartLockView,
      &screen::CModuleOfflineHelpView,     &screen::CModuleTerminalSVOfflineHelpView,
      &screen::CModuleControlLightAddView, &screen::CModuleTerminalSVInitView1,
      &screen::CModuleDeviceBrandView,
  };
  std::map<std::string_view, std::shared_ptr<Param>> _entered;
};

TEST_F(AddPage, AKindShowsItsModelsAndBackStepsOutOfThem) {
  SignIn();
  OpenAddPage("living");
  EXPECT_EQ(TextOf("roomName"), "添加到：客厅");
  EXPECT_EQ(shown("list1"), std::ssize(TableCenter::o().ShowDeviceTable));

  Tap("text=浴霸");
  EXPECT_EQ(state(), "models");
  ScrollUntil("list", "text=红外遥控浴霸");
  Shot("CModuleAddDevice-models");
  // The phone's back key and the page's own button behave alike: from the models they return to
  // the kinds, and from the kinds the button leaves the page.
  Back();
  EXPECT_EQ(state(), "kinds");
  Tap("text=晾衣架");
  EXPECT_EQ(shown("list"), 7);
  Tap("back_btn");
  EXPECT_EQ(state(), "kinds");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// The back key reaches the add page under the page that covers it, and there it only steps out of the models.
TEST_F(AddPage, BackUnderACoveringPageStepsOutOfTheModelsAndLeavesThatPage) {
  SignIn();
  OpenAddPage("living");
  Tap("text=浴霸");
  Tap("codeButton");
  EXPECT_EQ(Top(), "CModuleMyQRCode");
  Back();
  ASSERT_EQ(Top(), "CModuleMyQRCode");
  EXPECT_EQ(state(), "kinds");
  // With the add page already at its kinds, one more press ends on the main screen, past both
  // pages.
  Back();
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// A speaker's model may name more than one maker; the search weighs them in another order than the lists.
TEST(Roads, TheSearchTriesTheOtherMakersBeforeTheSecondSpeaker) {
  // The lists take "vesk_..." for Vesk whatever follows it. The search gives "vesk_tianmao" to
  // Tianmao, and comes to Vesk for "soundBox_vesk", which names no other maker.
  EXPECT_EQ(RoadFor(Via::OnlyModel, "soundBox", "vesk_xiaoai"), Road::Vesk);
  EXPECT_EQ(RoadFor(Via::Model, "soundBox", "vesk_baidu"), Road::Vesk);
  EXPECT_EQ(RoadFor(Via::Search, "soundBox", "vesk_tianmao"), Road::Tianmao);
  EXPECT_EQ(RoadFor(Via::Search, "soundBox", "xiaoai_vesk"), Road::Xiaoai);
  EXPECT_EQ(RoadFor(Via::Search, "soundBox", "soundBox_vesk"), Road::Vesk);
  EXPECT_EQ(RoadFor(Via::Search, "soundBox", "soundBox_v1"), Road::SpeakerV1);
}

TEST_F(AddPage, EachKindAndModelTakesItsRoad) {
  SignIn();
  OpenAddPage("living");

  Tap("text=风扇");  // Its only model joins the Wi-Fi, though a fan in the model list would join by radio.
  WifiInitParam wifi = Entered(screen::CModuleWifiInitView);
  EXPECT_EQ(wifi.type, SetupType::TYPE_PLATFORM_DEVICE);
  EXPECT_EQ(wifi.e_model, "fan_yongqi");
  // A single model travels in e_model alone. Several, as for the bath heater below, are joined by
  // semicolons in e_model and also listed one by one in e_models.
  EXPECT_THAT(wifi.e_models, IsEmpty());

  Tap("text=浴霸");
  Tap("text=永奇浴霸");
  wifi = Entered(screen::CModuleWifiInitView);
  EXPECT_EQ(wifi.e_model, "bathHeater_yongqiwl1;bathHeater_yongqiwl2");
  EXPECT_THAT(wifi.e_models, ElementsAre("bathHeater_yongqiwl1", "bathHeater_yongqiwl2"));
  EXPECT_EQ(wifi.e_type, "bathHeater");
  // The page still shows the models here, and the next kind can be tapped only from the kinds.
  Back();

  Tap("text=射频遥控器");
  wifi = Entered(screen::CModuleWifiInitView);
  // Here e_model is not the joined list but one name, the last of the three in e_models.
  EXPECT_EQ(wifi.e_model, "wifizpdev");
  EXPECT_THAT(wifi.e_models, ElementsAre("wifizpdev2", "wifizpdev2_mvl", "wifizpdev"));

  Tap("text=开关面板");
  Tap("text=Zigbee 开关面板");
  EXPECT_TRUE(WasEntered(screen::CModuleAddSmartDeviceView));
  // Nothing was scanned, so the serial number and repair code are present but empty.
  EXPECT_EQ(Json(scanned()), R"({"serialno": "", "repairCode": "", "e_model": "switchPanel_ha"})"_json);
  Back();

  Tap("text=智能音箱");
  Tap("text=小度音箱");
  EXPECT_EQ(Entered(screen::CModuleSoundBoxXiaoduIntro), "BAIDU");
  Tap("text=乐珀珀音箱");
  EXPECT_EQ(Entered(screen::CModuleWifiInitView).type, SetupType::TYPE_VESK_ADD);
  EXPECT_EQ(SetupContext::o().speaker(SpeakerKind::Vesk).currentRoom->_id, "living");
  Back();

  Tap("text=单人智能床");
  JsonObject bed = cloud().LastRequest("addDevice");
  // The name is taken out, so the comparison covers the rest of the request.
  bed.erase("deviceName");
  EXPECT_EQ(Json(bed),
            R"({"homeGridId": "living", "brand": "岚泽嘉", "deviceType": "bed",
                "e_model": "bed_ravendo", "deviceNameType": "bed_single",
                "props": [{"name": "personNum", "method": "set", "value": "1"}]})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(AddPage, StoreReviewAndTheEditionsChangeWhatIsOffered) {
  SignIn();
  CApplicationConfig& config = CApplicationConfig::o();
  config.IS_APPSTORE_REWVIEW = true;
  config.PACKAGE_NAME = "morvela";
  OpenAddPage("living");
  EXPECT_EQ(shown("list1"), std::ssize(TableCenter::o().ShowDeviceTable) - 1) << "no speakers";
  EXPECT_FALSE(Shows("text=智能音箱"));

  Tap("text=单人智能床");  // Its controller is set up like any Wi-Fi device.
  WifiInitParam wifi = Entered(screen::CModuleWifiInitView);
  EXPECT_EQ(wifi.e_model, "bedController_ravendo");
  EXPECT_EQ(wifi.e_type, "bedController");
  EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());

  Tap("text=射频遥控器");
  // The same three models as in the default edition, with the "_mvl" one moved to the front.
  EXPECT_THAT(Entered(screen::CModuleWifiInitView).e_models,
              ElementsAre("wifizpdev2_mvl", "wifizpdev2", "wifizpdev"));

  // The page is already open, so the refusal below shows that the table is read when the kind is
  // tapped.
  TableCenter::o().SmartDeviceTable.erase("fan_yongqi");  // A table of another edition.
  Tap("text=风扇");
  EXPECT_TRUE(Shows("text=暂无该类型智能设备!"));
  EXPECT_EQ(state(), "kinds");
}

// An appliance that is added at once carries nothing from the one before.
TEST_F(AddPage, AnInfraredBathHeaterIsAddedAtOnceUnderNoBrand) {
  SignIn();
  OpenAddPage("living");
  // Set after the page has opened, so that adding the appliance must itself drop them: the request
  // below has an empty brand and no operator.
  context().SetBrand("格力");
  context().SetProvider({.spId = 12, .type = DModelProvider::kCable});
  Tap("text=浴霸");
  ScrollUntil("list", "text=红外遥控浴霸");
  Tap("text=红外遥控浴霸");
  EXPECT_EQ(Json(cloud().LastRequest("addDevice")),
            R"({"homeGridId": "living", "deviceName": "未命名", "brand": "", "deviceType": "bathHeater",
                "typeCode": "", "typeName": "", "e_model": "bathHeater_irkukong"})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(AddPage, TheSearchFindsKindsAndModelsAndTheirRoadsStartHere) {
  SignIn();
  OpenAddPage("living");
  Tap("n8");
  Type(kSearchField, "控制设备");
  auto& results = Screens::View(screen::CModuleAddDeviceSearch)->Child<ui::List>("n45");
  EXPECT_EQ(results.count(), 6) << "the group's kinds, and none of its models";
  Shot("CModuleAddDeviceSearch-group");
  // Text that occurs in a model's code, such as "switchPanel_sorvik", finds nothing.
  Type(kSearchField, "sorvik");
  EXPECT_EQ(searchState(), "nothing");
  Shot("CModuleAddDeviceSearch-nothing");
  Type(kSearchField, "");
  EXPECT_EQ(results.count(), 0);
  // An empty field also lists nothing, yet it is not reported as a failed search.
  EXPECT_EQ(searchState(), "results");
  Type(kSearchField, "永奇风扇");
  TapRow("n45", 0);
  EXPECT_TRUE(Shows("text=您的控制单元不支持添加此设备!")) << "a hub of this generation cannot join it";
  EXPECT_EQ(Top(), "CModuleAddDevice");

  SearchAddPage("开关面板");  // This hub's panels cannot join by themselves, so their keys are asked for.
  EXPECT_EQ(state(), "panel");
  Wait(3);  // The refusal's toast goes before the page is pictured.
  Shot("CModuleAddDevice-panel");
  // The key chosen becomes lightCount: the second button gives 2.
  Tap("lightBtn2");
  EXPECT_TRUE(WasEntered(screen::CModuleControlLightAddView));
  EXPECT_EQ(Json(scanned()),
            R"({"lightCount": 2, "serialno": "", "repairCode": "", "e_model": "switchPanel_sorvik"})"_json);
  Back();
  EXPECT_EQ(state(), "kinds");

  SearchAddPage("电视");
  EXPECT_TRUE(WasEntered(screen::CModuleDeviceBrandView));
  EXPECT_EQ(context().type(), "television");
  EXPECT_EQ(context().name(), "未命名");
  EXPECT_EQ(context().currentRoom()->_id, "living");

  SearchAddPage("窗帘");
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "deviceType"), "curtain");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(AddPage, WhatIsMissingOrOfflineInTheRoomIsOfferedFirst) {
  // Changed before signing in, so the app loads the unit with this type.
  sim().homes().Unit("unit-lounge")["deviceType"] = "02";
  SignIn();
  OpenAddPage("kitchen");
  SearchAddPage("电视");
  EXPECT_EQ(TextOf("messageText"), "您还没有绑定控制单元\n是否要进行绑定？");
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleMyQRCode");
  // The scan page will bind to the room the add page was opened for.
  EXPECT_EQ(SetupContext::o().homeGridId(), "kitchen");
  Tap("back_btn");
  SearchAddPage("智能插座");
  EXPECT_TRUE(Shows("text=您的控制单元不支持添加此设备!")) << "a hub of this generation cannot join it";

  SearchAddPage("控制主控");
  EXPECT_TRUE(Shows("text=当前楼层已经绑定过控制主控"));
  SearchAddPage("控制单元");
  EXPECT_EQ(Top(), "CModuleMyQRCode");

  OpenAddPage("balcony");
  SearchAddPage("智能插座");  // A radio device joins the hub itself.
  EXPECT_TRUE(WasEntered(screen::CModuleAddSmartDeviceView));
  EXPECT_EQ(json::Text(scanned(), "e_model"), "plug_ha");

  OpenAddPage("lounge");
  SearchAddPage("空调");
  EXPECT_EQ(TextOf("messageText"), "单元不在线");
  Tap("content/confirmButton");
  EXPECT_EQ(Entered(screen::CModuleOfflineHelpView), SetupType::TYPE_TERMINAL_RESET);

  // The living room has its own unit, but with the hub offline the hub is what the user is asked
  // to reset.
  Sim("device offline hub-1");
  OpenAddPage("living");
  SearchAddPage("空调");
  EXPECT_EQ(TextOf("messageText"), "主控不在线");
  Tap("content/confirmButton");
  EXPECT_EQ(Entered(screen::CModuleOfflineHelpView), SetupType::TYPE_CENTERBOX_RESET);
  EXPECT_EQ(json::Text(scanned(), "deviceType"), "11");
}

TEST_F(AddPage, AScannedCodeStartsTheSetUpOfWhatItNamesOrIsTurnedAway) {
  struct Case {
    const char* room;
    std::string code;
    const char* refusal = nullptr;  // Else it is accepted.
  };
  // The kitchen's floor has a hub and the living room has a unit, which is why those codes are
  // turned away. The others fail by their type or form, the fifth because it carries a third
  // field.
  const Case cases[] = {
      {"kitchen", "ID:A1,TYPE:kvd-p050101", "当前楼层已经绑定过控制主控"},
      {"kitchen", "TYPE:kvd-q060101", "该控制单元和控制主控不匹配"},
      {"kitchen", "ID:S,TYPE:kvd-r060101", "二维码不符合所选设备类型"},
      {"kitchen", "ID:S,TYPE:03", "二维码不符合所选设备类型"},
      {"kitchen", "ID:1,TYPE:kvd-q050101,SERIALNO:2", "二维码不符合所选设备类型"},
      {"kitchen", "WIFI:S:Home;T:WPA;P:secret;;", "二维码不符合所选设备类型"},
      {"living", "ID:Q,TYPE:kvd-q050101", "当前房间已经绑定过控制单元"},
  };
  SignIn();
  for (const Case& scan : cases) {
    OpenAddPage(scan.room);
    Scan(scan.code);
    EXPECT_TRUE(Shows(fmt::format("text={}", scan.refusal))) << scan.code;
    EXPECT_EQ(Top(), "CModuleAddDevice") << scan.code;
    // Lets the toast go. Several cases in a row expect the same text, and one left over would
    // satisfy the next.
    Wait(4);
  }

  OpenAddPage("kitchen");
  // The full-width comma is accepted as a separator, and the id keeps its capitals.
  Scan("ID:Ab1，TYPE:kvd-q050101");
  EXPECT_TRUE(WasEntered(screen::CModuleTerminalSVInitView1));
  EXPECT_EQ(Json(scanned()), R"({"serialno": "", "repairCode": "Ab1", "deviceType": "12"})"_json);
  EXPECT_EQ(SetupContext::o().layerId(), "floor-1");
  EXPECT_EQ(Top(), "CModuleMyQRCode") << "the scan page stays beneath";

  OpenAddPage("kitchen");
  // The type is read despite capitals and spaces. The id S9 is not passed on: a panel's repairCode
  // stays empty, unlike a unit's.
  Scan("ID:S9,TYPE: KVD-R050201 ");
  EXPECT_TRUE(WasEntered(screen::CModuleControlLightAddView));
  EXPECT_EQ(Json(scanned()), R"({"lightCount": 2, "serialno": "", "repairCode": "",
                                 "e_model": "switchPanel_sorvik"})"_json);

  OpenAddPage("balcony");
  // The type refused in the kitchen is accepted here, since the match depends on the hub of the
  // room's floor.
  Scan("ID:Xy,TYPE:kvd-q060101");
  EXPECT_EQ(Entered(screen::CModuleWifiInitView).type, SetupType::TYPE_TERMINALV2_ADD);
  EXPECT_EQ(Json(scanned()), R"({"repairCode": "Xy"})"_json);
  EXPECT_EQ(SetupContext::o().homeGridId(), "balcony");
}

// A V2 unit can stand in for the floor's hub; an earlier unit cannot.
TEST_F(AddPage, OnAFloorWithoutAHubOnlyAV2UnitIsTakenIn) {
  // Taken away before signing in, so the balcony's floor has no hub from the start.
  sim().homes().Take(sim::Level::Hub, "hub-2");
  SignIn();
  OpenAddPage("balcony");
  Scan("ID:Q1,TYPE:kvd-q050101");
  EXPECT_TRUE(Shows("text=当前楼层没有绑定控制主控\n请先绑定控制主控"));
  Wait(4);
  Scan("TYPE:kvd-q060101,ID:Q2");
  EXPECT_TRUE(Shows("text=二维码不符合所选设备类型")) << "a unit's code is read by position";
  Wait(4);
  Scan("ID:Q2,TYPE:kvd-q060101");
  EXPECT_EQ(Entered(screen::CModuleWifiInitView).type, SetupType::TYPE_TERMINALV2_ADD);
  EXPECT_EQ(Json(scanned()), R"({"repairCode": "Q2"})"_json);
}

}  // namespace
}  // namespace domovane
