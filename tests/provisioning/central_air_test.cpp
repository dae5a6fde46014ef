#include "home/model/cache/main_data.h"
#include "navigation/adding.h"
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
    AllowLog("is bound twice");  // The doorways stand in for screens that the app binds too.
  }

  void OpenPage(const ScreenId<DevicePtr>& id, const std::string& deviceId) {
    SignIn();
    OpenHouse("studio");
    Open(id, CDataMainData::o().GetDeviceByID(deviceId));
  }

  std::string SentProps(std::string_view route) {
    return json::Write(json::Get(cloud().LastRequest(route), "props"));
  }

  std::shared_ptr<Param> _info, _panel;
};

TEST_F(CentralAir, TheBridgesPageListsItsGatewayAndAddsAnother) {
  OpenPage(screen::CModuleWifi485InfoView, "reception-485");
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
  Shot("CModuleZhongHongAddView");
  Tap("addBtn");
  EXPECT_EQ(json::Text(cloud().LastRequest("addSubDevice"), "parentDeviceId"), "reception-485");
  EXPECT_EQ(SentProps("addSubDevice"), R"([{"name":"gateway","method":"set","value":" 2"}])")
      << "the address goes as typed";
  UntilScreen(screen::CModuleWifi485InfoView);
  EXPECT_TRUE(WaitFor([] { return Shows("list/2"); })) << "the new gateway follows the house";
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
  Tap("addBtn");
  EXPECT_EQ(json::Text(json::Array(json::Get(cloud().LastRequest("remoteControll"), "props"))[0], "value"),
            "9600")
      << "the bridge's own value";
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
