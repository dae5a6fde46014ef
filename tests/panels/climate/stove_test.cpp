#include "panels/climate/stove_data.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

class Stove : public PanelJourney {
 protected:
  void OpenStove() {
    SignIn();
    OpenDevice("kitchen-stove");
  }

  // Picks the entry of the drop-down in the row at `index`.
  void Pick(int index, std::string_view entry) {
    Tap(fmt::format("list/{}/combox", index));
    Tap(fmt::format("text={}", entry));
  }
};

TEST_F(Stove, RowsFollowTheDescriptionAndAPickSendsItsKeyAsText) {
  OpenStove();
  EXPECT_EQ(cloud().LastRequest("getDeviceConfig"), R"({"e_model": "stove_mars"})"_json);
  // The firmware row is hidden; the child lock is hidden in automations but shown here.
  EXPECT_EQ(TextOf("list/0/name"), "开关");
  EXPECT_EQ(TextOf("list/1/combox/title"), "中火");
  EXPECT_EQ(TextOf("list/2/value"), "无故障");
  EXPECT_EQ(PageOf("list/2"), "reading");
  EXPECT_EQ(TextOf("list/3/name"), "定时关火（分钟）");
  EXPECT_EQ(TextOf("list/4/name"), "童锁");
  EXPECT_FALSE(Shows("list/5"));
  EXPECT_FALSE(Shows("offlineMask"));
  Shot("CModuleStoveMars");

  cloud().ForgetRequests();
  Pick(1, "猛火");
  // Two more picks while the send that follows waits: both go out, each with its own value.
  CDataStoveMars& stove = CDataStoveMars::o();
  for (const auto& [name, value] : {std::pair{"timer", "15"}, {"status", "1"}}) {
    stove.Pick(name, value);
    stove.SetControlData(stove.GetControlData(), StateSend::ToServer);
  }
  Wait(0.4);
  EXPECT_THAT(Sent(), testing::ElementsAre(R"(fire="5")", R"(timer="15" status="1")"));
  EXPECT_EQ(Cached("kitchen-stove")->GetProperty("fire"), "5");

  // A pick just before leaving is not lost.
  Pick(4, "开启");
  Tap("back");
  EXPECT_THAT(Sent(), testing::ElementsAre(R"(childLock="1")"));
}

TEST_F(Stove, ADamagedOrRefusedDescriptionLeavesNoRowsOfAnotherModel) {
  OpenStove();
  EXPECT_TRUE(Shows("list/4"));
  Tap("back");

  cloud().Override("getDeviceConfig", R"({"code": 200, "data": {"properties": {"customs": [
      {"type": "integer", "enName": "timer", "accessibility": "1", "min": 5, "max": 4},
      {"type": "integer", "enName": "fire", "accessibility": "3", "min": 1, "max": 3},
      {"type": "integer", "enName": "huge", "accessibility": "3", "min": -2147483648, "max": 2147483647}]}}})"_json);
  OpenDevice("kitchen-stove");
  EXPECT_EQ(TextOf("list/0/name"), "开关");
  EXPECT_EQ(TextOf("list/0/value"), "");
  EXPECT_EQ(TextOf("list/1/combox/title"), "3");
  EXPECT_EQ(PageOf("list/2"), "reading");
  EXPECT_FALSE(Shows("list/3"));
  Tap("back");

  cloud().Override("getDeviceConfig", R"({"code": 500, "codetxt": "设备型号不存在"})"_json);
  OpenDevice("kitchen-stove");
  EXPECT_TRUE(Shows("text=设备型号不存在"));
  EXPECT_TRUE(Shows("text=暂时读不到这台灶具的功能"));
  EXPECT_FALSE(Shows("list/0"));
}

// The description asked for a stove that the user has left, answered late, builds no rows on the panel of
// another stove, whose own was refused.
TEST_F(Stove, ALateDescriptionOfAStoveLeftFillsNoOtherStovesPanel) {
  SignIn();
  DelayOnce("getDeviceConfig", 10);
  OpenDevice("kitchen-stove");
  Wait(6);
  Tap("back");

  const JsonObject added =
      Sim(R"(device add kitchen '{"e_type": "stove", "e_model": "stove_venus", "props": {"fire": "1"}}')");
  GoHome();
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getDeviceConfig", .once = true});
  OpenDevice(json::Text(added, "id"));
  Wait(6);
  EXPECT_EQ(cloud().Requests("getDeviceConfig").size(), 2U);
  EXPECT_TRUE(Shows("text=暂时读不到这台灶具的功能"));
  EXPECT_FALSE(Shows("list/0"));
}

}  // namespace
}  // namespace domovane
