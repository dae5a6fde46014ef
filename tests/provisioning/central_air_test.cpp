#include "framework/dialogs/loading_view.h"
#include "home/model/cache/main_data.h"
#include "navigation/adding.h"
#include "navigation/fault_help.h"
#include "navigation/panels.h"
#include "tests/support/doorway.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

// The studio's central air: the 485 bridge "reception-485", its gateway, and two indoor units on that.
class CentralAir : public SetupJourney {
 protected:
  void SetUp() override {
    _info = Doorway::Watch(screen::CModuleDeviceInfoView);
    _panel = Doorway::Watch(screen::CModuleAirCondition);
  }

  void OpenPage(const ScreenId<DevicePtr>& id, const std::string& deviceId) {
    SignIn();
    OpenHouse("studio");
    Open(id, CDataMainData::o().GetDeviceByID(deviceId));
  }

  std::string SentProps(std::string_view route) {
    return json::Write(json::Get(cloud().LastRequest(route), "props"));
  }

  // Opens a box and taps one of its items.
  void Choose(const std::string& box, const std::string& item) {
    Tap(box);
    Tap("text=" + item);
  }

  // The bus's two add pages, each with the device it adds under and the addresses it asks for.
  struct AddPage {
    const ScreenId<std::string>* page;
    std::string parent;
    std::vector<std::string> inputs;
  };
  inline static const AddPage kAddPages[] = {
      {&screen::CModuleZhongHongAddView, "reception-485", {"text_gateway"}},
      {&screen::CModuleZhongHongAirconditionView, "reception-gateway", {"text_inneraddr", "text_outteraddr"}},
  };

  void Fill(const AddPage& add, const std::string& address) {
    Open(*add.page, add.parent);
    for (const std::string& input : add.inputs) Type(input, address);
  }

  // Signs in to the studio and walks each add page, with the count of the devices under its parent.
  template <class Walk>
  void ForEachAddPage(const Walk& walk) {
    SignIn();
    OpenHouse("studio");
    for (const AddPage& page : kAddPages) {
      SCOPED_TRACE(page.parent);
      walk(page, [&] { return CDataMainData::o().GetDeviceByID(page.parent)->subDevices.size(); });
    }
  }

  // Taps add on the page filled with the address, the bus answering late.
  void AddSlowly(const AddPage& add, const std::string& address) {
    Fill(add, address);
    sim().Command({"bus", "gateway", "late"});
    Tap("addBtn");
  }

  std::shared_ptr<Param> _info, _panel;
};

TEST_F(CentralAir, TheBridgesPageListsItsGatewayAndAddsAnother) {
  SignIn();
  OpenHouse("studio");
  Tap("text=485转换器");  // Its row in the room's list.
  UntilScreen(screen::CModuleWifi485InfoView);
  EXPECT_EQ(TextOf("list/0"), "485转换器");
  EXPECT_EQ(TextOf("list/1"), "中央空调网关");
  EXPECT_FALSE(Shows("list/2"));
  Shot("CModuleWifi485InfoView");

  Tap("settingButton");
  ASSERT_TRUE(_info->has_value()) << "a bridge's settings are its information page";
  EXPECT_EQ(ParamAs<DevicePtr>(*_info)->_id, "reception-485");
  TapRow("list", 1);
  EXPECT_EQ(ParamAs<DevicePtr>(*_info)->_id, "reception-gateway");

  Tap("addBtn");
  Shot("CModuleWifi485InfoView-add");
  Tap("zhonghong");
  UntilScreen(screen::CModuleZhongHongAddView);
  Tap("addBtn");
  EXPECT_TRUE(Shows("text=请输入地址!"));
  EXPECT_TRUE(cloud().Requests("addSubDevice").empty());
  Type("text_gateway", " 2");
  Wait(3);  // The refusal's toast goes before the page is pictured.
  Shot("CModuleZhongHongAddView");
  Tap("addBtn");
  EXPECT_EQ(json::Text(cloud().LastRequest("addSubDevice"), "parentDeviceId"), "reception-485");
  EXPECT_EQ(SentProps("addSubDevice"), R"([{"name":"gateway","method":"set","value":" 2"}])")
      << "the address goes as typed";
  UntilScreen(screen::CModuleWifi485InfoView);
  EXPECT_TRUE(WaitFor([] { return Shows("list/2"); })) << "the new gateway follows the house";
}

// An offline bridge is covered by the mask, which says so and leads to the fault help; it lifts once the
// bridge is back.
TEST_F(CentralAir, AnOfflineBridgeIsMaskedUntilItComesBack) {
  const auto help = Doorway::Watch(screen::CModuleFaultHelpView);
  Sim("device offline reception-485");
  OpenPage(screen::CModuleWifi485InfoView, "reception-485");
  EXPECT_TRUE(Shows("n148"));
  EXPECT_EQ(TextOf("n148/title"), "485转换器不在线");
  Shot("CModuleWifi485InfoView-offline");
  Tap("n148/confirmButton");
  EXPECT_TRUE(help->has_value());
  Sim("device online reception-485");
  EXPECT_TRUE(WaitFor([] { return !Shows("n148"); }));
  EXPECT_EQ(TextOf("list/0"), "485转换器");
}

TEST_F(CentralAir, TheGatewaysPageOpensItsUnitsPanelsAndAddsOne) {
  OpenPage(screen::CModuleZhongHongInfoView, "reception-gateway");
  EXPECT_EQ(TextOf("list/1"), "前厅室内机");
  EXPECT_EQ(TextOf("list/2"), "洽谈区室内机");
  Shot("CModuleZhongHongInfoView");
  TapRow("list", 1);
  ASSERT_TRUE(_panel->has_value());
  EXPECT_EQ(ParamAs<PanelParam>(*_panel).data->_id, "reception-unit1");
  EXPECT_EQ(ParamAs<PanelParam>(*_panel).type, PanelMode::Control);
  TapRow("list", 0);
  ASSERT_TRUE(_info->has_value());
  EXPECT_EQ(ParamAs<DevicePtr>(*_info)->_id, "reception-gateway");

  Tap("addBtn");
  UntilScreen(screen::CModuleZhongHongAirconditionView);
  Type("text_inneraddr", "03");
  Tap("addBtn");
  EXPECT_TRUE(Shows("text=请输入地址!")) << "both addresses are needed";
  Type("text_outteraddr", "01");
  Wait(3);  // The refusal's toast goes before the page is pictured.
  Shot("CModuleZhongHongAirconditionView");
  Tap("addBtn");
  EXPECT_EQ(
      SentProps("addSubDevice"),
      R"([{"name":"inneraddr","method":"set","value":"03"},{"name":"outteraddr","method":"set","value":"01"}])");
  UntilScreen(screen::CModuleZhongHongInfoView);
  EXPECT_TRUE(WaitFor([] { return Shows("list/3"); }));
}

// Saving sends all four settings; a box that the description leaves without the bridge's own value still
// sends that value, so that a save never wipes a setting.
TEST_F(CentralAir, SerialSettingsAreKeptWhereNoChoiceMatches) {
  sim().homes().Device("reception-485")["props"].as_object()["datacheck"] = "5";
  OpenPage(screen::CModuleWifi485SetView, "reception-485");
  EXPECT_EQ(json::Text(cloud().LastRequest("getDeviceConfig"), "e_model"), "wifi485dev");
  Shot("CModuleWifi485SetView");
  Tap("addBtn");
  EXPECT_EQ(
      SentProps("remoteControll"),
      R"([{"name":"Baudrate","method":"set","value":"9600"},{"name":"datalength","method":"set","value":"8"},)"
      R"({"name":"stopmark","method":"set","value":"1"},{"name":"datacheck","method":"set","value":"5"}])");
  EXPECT_TRUE(Shows("text=保存成功"));
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleWifi485SetView"; })) << "a save closes the page";
}

TEST_F(CentralAir, ADescriptionWithoutFourListsLeavesTheBoxesEmpty) {
  cloud().Override("getDeviceConfig",
                   R"({"code":200,"data":{"properties":{"customs":[{"enum":["9600"]}]}}})"_json);
  OpenPage(screen::CModuleWifi485SetView, "reception-485");
  EXPECT_TRUE(Shows("text=读取串口设置失败，请稍后再试")) << "the user learns why the boxes are empty";
  Tap("addBtn");
  EXPECT_EQ(json::Text(json::Array(json::Get(cloud().LastRequest("remoteControll"), "props"))[0], "value"),
            "9600")
      << "the bridge's own value";
}

// The bus answers late, refuses or never answers: the user waits with the busy indicator, is told why, or
// is told that the exchange got no answer, and the page keeps what was chosen or typed.
TEST_F(CentralAir, TheBridgeThatAnswersLateRefusesOrNeverAnswersSaysSo) {
  OpenPage(screen::CModuleWifi485SetView, "reception-485");
  const auto baudrate = [this] {
    return json::Text(json::Get(sim().homes().Device("reception-485"), "props"), "Baudrate");
  };
  Choose("Baudrate", "19200");

  sim().Command({"bus", "bridge", "late"});
  Tap("addBtn");
  Wait(4);
  EXPECT_EQ(LoadingView::showCount(), 1) << "the user sees that the save goes on";
  EXPECT_EQ(Top(), "CModuleWifi485SetView");
  EXPECT_TRUE(WaitFor([] { return Shows("text=保存成功"); }, 6));
  EXPECT_EQ(baudrate(), "19200");
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleWifi485SetView"; }));
  EXPECT_TRUE(WaitFor([] { return !Shows("text=保存成功"); }));

  Open(screen::CModuleWifi485SetView, CDataMainData::o().GetDeviceByID("reception-485"));
  Choose("Baudrate", "4800");
  sim().Command({"bus", "bridge", "refuse"});
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Shows("text=无线翻译器不接受这组串口设置"); }));
  Shot("CModuleWifi485SetView-refused");
  EXPECT_EQ(Top(), "CModuleWifi485SetView");
  EXPECT_EQ(baudrate(), "19200");

  sim().Command({"bus", "bridge", "never"});
  Tap("addBtn");
  Wait(4);
  EXPECT_EQ(LoadingView::showCount(), 1);
  EXPECT_TRUE(WaitFor([] { return Shows("text=您的网络不稳定，请重试!"); }, 14)) << "no wait for ever";
  Shot("CModuleWifi485SetView-unanswered");
  EXPECT_EQ(Top(), "CModuleWifi485SetView");
  EXPECT_EQ(baudrate(), "19200");
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleWifi485SetView"; })) << "the next save goes through";
  EXPECT_EQ(baudrate(), "4800");
}

// On a slow bus, once the busy indicator has given up: a second tap saves nothing more, and a save answered
// after its page was left closes no page opened since.
TEST_F(CentralAir, ASlowSaveIsSentOnceAndClosesOnlyItsOwnPage) {
  OpenPage(screen::CModuleWifi485SetView, "reception-485");
  const std::size_t sent = cloud().Requests("remoteControll").size();
  sim().Command({"bus", "bridge", "late"});
  Tap("addBtn");
  Wait(6);
  EXPECT_EQ(LoadingView::showCount(), 0);
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleWifi485SetView"; }, 6));
  Wait(3);
  EXPECT_EQ(cloud().Requests("remoteControll").size(), sent + 1);

  Open(screen::CModuleWifi485SetView, CDataMainData::o().GetDeviceByID("reception-485"));
  sim().Command({"bus", "bridge", "late"});
  Tap("addBtn");
  Wait(6);
  Tap("back");
  Open(screen::CModuleWifi485SetView, CDataMainData::o().GetDeviceByID("reception-485"));
  EXPECT_TRUE(WaitFor([] { return Shows("text=保存成功"); }, 6));
  Wait(1);
  EXPECT_EQ(Top(), "CModuleWifi485SetView") << "the late save was the page's that was left";
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleWifi485SetView"; })) << "its own save closes it";
  EXPECT_EQ(cloud().Requests("remoteControll").size(), sent + 3);
}

TEST_F(CentralAir, AGatewayThatAnswersLateRefusesOrNeverAnswersSaysSo) {
  SignIn();
  OpenHouse("studio");
  Open(screen::CModuleZhongHongAddView, std::string("reception-485"));
  Type("text_gateway", "7");
  const auto gateways = [] { return CDataMainData::o().GetDeviceByID("reception-485")->subDevices.size(); };
  const std::size_t before = gateways();

  sim().Command({"bus", "gateway", "refuse"});
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Shows("text=中央空调网关没有接受添加，请检查地址"); }));
  Shot("CModuleZhongHongAddView-refused");
  EXPECT_EQ(Top(), "CModuleZhongHongAddView");
  EXPECT_EQ(TextOf("text_gateway"), "7") << "the address stays to be mended";

  sim().Command({"bus", "gateway", "never"});
  Tap("addBtn");
  EXPECT_TRUE(WaitFor([] { return Shows("text=您的网络不稳定，请重试!"); }, 20));
  EXPECT_EQ(LoadingView::showCount(), 0);
  EXPECT_EQ(Top(), "CModuleZhongHongAddView");
  EXPECT_EQ(gateways(), before);

  sim().Command({"bus", "gateway", "late"});
  Tap("addBtn");
  Wait(4);
  EXPECT_EQ(LoadingView::showCount(), 1);
  EXPECT_TRUE(WaitFor([] { return Shows("text=添加成功！"); }, 6));
  EXPECT_TRUE(WaitFor([] { return Top() != "CModuleZhongHongAddView"; }));
  EXPECT_TRUE(WaitFor([&] { return gateways() == before + 1; }));
}

// Tapped again on a slow bus, once the busy indicator has given up, a gateway or an indoor unit is added
// once.
TEST_F(CentralAir, ASecondTapOnASlowBusAddsNothingMore) {
  ForEachAddPage([&](const AddPage& c, const auto& children) {
    const std::size_t before = children();
    const std::size_t sent = cloud().Requests("addSubDevice").size();
    AddSlowly(c, "07");
    Wait(6);
    EXPECT_EQ(LoadingView::showCount(), 0);
    Tap("addBtn");
    EXPECT_TRUE(WaitFor([&] { return children() == before + 1; }, 6));
    Wait(3);
    EXPECT_EQ(cloud().Requests("addSubDevice").size(), sent + 1);
    EXPECT_EQ(children(), before + 1);
  });
}

// An add answered on a slow bus after its page was left, while the page has been opened again, closes no
// page: the address typed there has yet to be sent, and it is once the first add has been answered.
TEST_F(CentralAir, AnAddAnsweredAfterItsPageWasLeftClosesNoLaterPage) {
  ForEachAddPage([&](const AddPage& c, const auto& children) {
    const std::size_t before = children();
    AddSlowly(c, "07");
    Wait(1);
    Tap("back");
    Fill(c, "08");
    EXPECT_TRUE(WaitFor([] { return Shows("text=添加成功！"); }, 10));
    Wait(1);
    EXPECT_EQ(Top(), c.page->name) << "the add that was answered is the page's that was left";
    EXPECT_EQ(children(), before + 1);
    Tap("addBtn");
    EXPECT_TRUE(WaitFor([&] { return Top() != c.page->name; })) << "its own add closes it";
    EXPECT_TRUE(WaitFor([&] { return children() == before + 2; }));
  });
}

// The reviewers of one family of editions start on the demo home's gateway, and add indoor units on the
// phone.
TEST_F(CentralAir, ReviewersAddIndoorUnitsOnThePhone) {
  SignIn({{"PACKAGE_NAME", "wendimar"}, {"IS_APPSTORE_REWVIEW", true}});
  UntilScreen(screen::CModuleZhongHongInfoView);
  EXPECT_FALSE(Shows("back")) << "the first screen has nowhere to go back to";
  for (const char* name : {"2号空调", "3号空调"}) {
    Tap("addBtn");
    UntilScreen(screen::CModuleZhongHongAirconditionView);
    Type("text_inneraddr", "02");
    Type("text_outteraddr", "01");
    Tap("addBtn");
    UntilScreen(screen::CModuleZhongHongInfoView);
    EXPECT_TRUE(WaitFor([name] { return Shows(std::string("text=") + name); })) << name;
  }
  const DevicePtr gateway = CDataMainData::o().GetDeviceByID("review-gateway");
  ASSERT_EQ(gateway->subDevices.size(), 3u);
  EXPECT_EQ(gateway->subDevices[1]->_id, "review-indoor-unit1");
  EXPECT_EQ(gateway->subDevices[2]->_id, "review-indoor-unit2");
  EXPECT_EQ(gateway->subDevices[2]->GetProperty("inneraddr"), "02");
  EXPECT_TRUE(cloud().Requests("addSubDevice").empty());
  TapRow("list", 0);
  EXPECT_FALSE(_info->has_value()) << "the gateway's own row leads nowhere here";
}

}  // namespace
}  // namespace domovane
