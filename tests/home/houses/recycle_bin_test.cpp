#include "sim/cloud/routes/recycle_bin.h"

#include "home/model/cache/main_data.h"
#include "navigation/home.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using RecycleBin = Journey;
using sim::Fault;

TEST_F(RecycleBin, RestoresAndDeletesAndSaysWhenItCannot) {
  sim().account().List("recycleBin").clear();
  for (const char* id : {"kitchen-switch", "living-stb"}) sim::MoveToRecycleBin(sim().account(), id);
  SignIn();
  const auto refuseOnce = [&](const char* route) {
    cloud().faults().Add({.kind = Fault::Kind::Refuse, .route = route, .once = true});
  };

  refuseOnce("getRecycleDeviceList");
  Screens::Enter(screen::CModuleRecycleBinView);
  Until("errorText");
  Settle();
  const std::string refusal = TextOf("errorText");
  EXPECT_FALSE(Shows("text=回收站是空的"));
  Shot("CModuleRecycleBinView-failed");
  Tap("retryButton");
  Shot("CModuleRecycleBinView");
  EXPECT_EQ(PageOf("tableview/2"), "sub");

  Tap("tableview/2");
  EXPECT_EQ(TextOf("text_tag"), "依赖设备");
  Tap("btn_del");
  EXPECT_TRUE(Shows("text=确定要彻底删除设备？"));
  Back();
  Back();

  Tap("tableview/1");
  EXPECT_EQ(TextOf("text_tag"), "子设备");
  Tap("btn_del");
  EXPECT_TRUE(Shows("text:子设备会一起被删除"));
  Tap("cancelButton");
  Tap("btn_reduction");
  Tap("text=卫生间");
  Tap("cancelButton");
  EXPECT_EQ(Top(), "CModuleRoomSelectView");
  Tap("text=客厅");
  Tap("confirmButton");
  EXPECT_EQ(cloud().LastRequest("rebindRecycleDevice"),
            R"({"homeGridId": "living", "recycleDeviceId": "kitchen-switch"})"_json);
  UntilScreen(screen::CModuleRecycleBinView);

  Tap("tableview/1");
  EXPECT_FALSE(Shows("btn_reduction")) << "a set-top box cannot be restored";
  cloud().faults().Add(
      {.kind = Fault::Kind::Delay, .route = "removeRecycleDevice", .once = true, .seconds = 12});
  refuseOnce("removeRecycleDevice");
  Tap("btn_del");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=" + refusal));
  Tap("btn_del");
  Tap("confirmButton");
  // The server is slow, and outlasts the busy indicator: a second deletion meanwhile is not sent.
  Wait(7);
  Tap("btn_del");
  Tap("confirmButton");
  Until("text=回收站是空的");
  EXPECT_EQ(cloud().Requests("removeRecycleDevice").size(), 2U);
  Wait(3);  // The refusal's toast goes before the page is pictured.
  Shot("CModuleRecycleBinView-empty");
}

// A deletion answered after the user has gone back to the list closes the page of the device he has opened
// since, and the list follows the answer.
TEST_F(RecycleBin, ALateDeletionClosesNoOtherDevicesPage) {
  sim().account().List("recycleBin").clear();
  for (const char* id : {"kitchen-switch", "living-stb"}) sim::MoveToRecycleBin(sim().account(), id);
  SignIn();
  Screens::Enter(screen::CModuleRecycleBinView);
  Tap("text=机顶盒");
  DelayOnce("removeRecycleDevice", 12);
  Tap("btn_del");
  Tap("confirmButton");
  Wait(6);
  Back();
  Tap("text=厨房开关");
  Wait(7);
  EXPECT_EQ(cloud().Requests("removeRecycleDevice").size(), 1U);
  ASSERT_EQ(Top(), "CModuleRecycleBinDetailView");
  EXPECT_EQ(TextOf("text_tag"), "子设备") << "the switch's page, with its light";
  Back();
  EXPECT_FALSE(Shows("text=机顶盒"));
}

// The bin of a house that the user has switched away from, answered late, does not fill the other house's
// bin.
TEST_F(RecycleBin, ALateBinOfAnotherHouseIsNotShown) {
  sim().account().List("recycleBin").clear();
  sim::MoveToRecycleBin(sim().account(), "kitchen-switch");
  SignIn();
  DelayOnce("getRecycleDeviceList", 12);
  Screens::Enter(screen::CModuleRecycleBinView);
  Wait(6);
  Back();
  CDataMainData::o().switchHouse("studio");
  Screens::Enter(screen::CModuleRecycleBinView);
  Until("text=回收站是空的");
  Wait(7);
  EXPECT_EQ(cloud().Requests("getRecycleDeviceList").size(), 2U);
  EXPECT_TRUE(Shows("text=回收站是空的"));
  EXPECT_FALSE(Shows("text=厨房开关"));
}

}  // namespace
}  // namespace domovane
