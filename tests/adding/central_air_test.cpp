// Central air in its three levels, against the simulated cloud.
#include "adding/model/central_air.h"

#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"
#include "navigation/provisioning.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class CentralAir : public Journey {
 protected:
  // The id of the last device of that name under the parent, once the house tree has come back.
  static std::string IdNamed(const std::string& parentId, const std::string& name) {
    std::string id;
    for (const DevicePtr& child : Cached(parentId)->subDevices) {
      if (child->e_name == name) id = child->_id;
    }
    return id;
  }
};

TEST_F(CentralAir, AGatewayGoesOnTheBoxAndUnitsOnTheGateway) {
  SignIn();
  const int& gateways = Count(CDataConsts::KDataZhonghongAdd);
  const int& units = Count(CDataConsts::KDataZhonghongAirAdd);

  CDataCentralAir::o().AddControl("reception-485", " 2 ");
  AfterAction();
  EXPECT_EQ(cloud().LastRequest("addSubDevice"),
            R"({"e_model": "gateway_zhonghong", "parentDeviceId": "reception-485",
      "props": [{"name": "gateway", "method": "set", "value": " 2 "}]})"_json);
  EXPECT_TRUE(Shows("text=添加成功！"));
  EXPECT_EQ(gateways, 1);
  const std::string gateway = IdNamed("reception-485", "中央空调网关");
  ASSERT_FALSE(gateway.empty());
  EXPECT_TRUE(Cached(gateway)->IsGatewayZhonghong());
  EXPECT_EQ(Cached(gateway)->GetProperty("gateway"), " 2 ");

  CDataCentralAir::o().AddAir(gateway, "3", "1");
  AfterAction();
  JsonObject sent = cloud().LastRequest("addSubDevice");
  EXPECT_EQ(json::Text(sent, "parentDeviceId"), gateway);
  sent.erase("parentDeviceId");
  EXPECT_EQ(sent, R"({"e_model": "aircondition_zhonghong",
      "props": [{"name": "inneraddr", "method": "set", "value": "3"}, {"name": "outteraddr", "method": "set", "value": "1"}]})"_json);
  EXPECT_EQ(units, 1);
  const DevicePtr unit = Cached(IdNamed(gateway, "中央空调3"));
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->IsAir());
  EXPECT_TRUE(unit->IsAirconditionZhongHong());
  EXPECT_EQ(unit->GetProperty("outteraddr"), "1");
}

TEST_F(CentralAir, ALevelOutOfPlaceIsRefusedAndRaisesNothing) {
  SignIn();
  const int& gateways = Count(CDataConsts::KDataZhonghongAdd);
  const int& units = Count(CDataConsts::KDataZhonghongAirAdd);

  CDataCentralAir::o().AddAir("reception-485", "4", "1");
  AfterAction();
  EXPECT_TRUE(Shows("text=室内机只能添加在中央空调网关下"));
  Wait(4);
  CDataCentralAir::o().AddControl("reception-gateway", "9");
  AfterAction();
  EXPECT_TRUE(Shows("text=中央空调网关只能添加在485转换器下"));
  EXPECT_EQ(gateways + units, 0);
  EXPECT_EQ(Cached("reception-gateway")->subDevices.size(), 2u);
}

// The busy indicator gives up while the server is slow, and the add key is tapped again: one gateway.
TEST_F(CentralAir, ASlowServerAddsOneGatewayHoweverOftenTheKeyIsTapped) {
  SignIn();
  OpenGatewayAdding();
  Type("text_gateway", "7");
  TapAgainWhileSlow("addSubDevice", "addBtn", 8);
  UntilScreen(screen::CModuleWifi485InfoView);
  Wait(3);
  EXPECT_EQ(cloud().Requests("addSubDevice").size(), 1U);
  int gateways = 0;
  for (const DevicePtr& child : Cached("reception-485")->subDevices) gateways += child->IsGatewayZhonghong();
  EXPECT_EQ(gateways, 2) << "the studio's own and the new one";
}

// An address mended while the first add is on its way names another gateway, which is added too: the tap is
// not swallowed, only to have the first answer close the page as if it had gone.
TEST_F(CentralAir, AnotherAddressTypedMeanwhileIsAddedToo) {
  SignIn();
  OpenGatewayAdding();
  Type("text_gateway", "7");
  TapWhileSlow("addSubDevice", "addBtn", 8);
  Type("text_gateway", "8");
  Tap("addBtn");
  UntilScreen(screen::CModuleWifi485InfoView);
  Wait(3);
  const auto sent = cloud().Requests("addSubDevice");
  ASSERT_EQ(sent.size(), 2U);
  std::vector<std::string> addresses;
  for (const DevicePtr& child : Cached("reception-485")->subDevices) {
    if (child->IsGatewayZhonghong()) addresses.push_back(child->GetProperty("gateway"));
  }
  EXPECT_THAT(addresses, testing::IsSupersetOf({"7", "8"}));
  EXPECT_EQ(addresses.size(), 3U) << "the studio's own and the two new ones";
}

}  // namespace
}  // namespace domovane
