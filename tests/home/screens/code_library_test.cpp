// The lists of the infrared code library, as the adding screens show them.

#include "navigation/adding.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class CodeLibraryLists : public Journey {};

// The user gives up on a slow list, goes back and asks for another. The first list, when it comes at last,
// must not take the place of the one on screen: its brands or code sets are not those of the appliance that
// is being added.
TEST_F(CodeLibraryLists, AListThatComesLateForAScreenLeftBehindIsDropped) {
  SignIn();
  OpenAddPage("living");
  DelayOnce("getKKDeviceBrand", 12);
  SearchAddPage("投影仪");
  Wait(6);
  Back();
  OpenAddPage("living");
  SearchAddPage("灯");
  UntilScreen(screen::CModuleDeviceBrandView);
  const std::string lights = TextOf("list/1/title");
  Wait(8);
  EXPECT_EQ(cloud().Requests("getKKDeviceBrand").size(), 2U);
  EXPECT_EQ(TextOf("list/1/title"), lights) << "the projectors' brands came last";

  Tap("searchbtn");
  Type("search", "飞利浦");
  DelayOnce("getKKDeviceBrandRemote", 12);
  Tap("text=飞利浦");
  UntilScreen(screen::CModuleDeviceAddCheckView);
  Wait(6);
  Back();
  OpenLightsCodeTest();
  EXPECT_EQ(json::Text(cloud().LastRequest("sendTestIrCodeKukong"), "typeCode"), "40101");
  Wait(8);
  EXPECT_EQ(cloud().Requests("getKKDeviceBrandRemote").size(), 2U);
  EXPECT_EQ(json::Text(cloud().LastRequest("sendTestIrCodeKukong"), "typeCode"), "40101")
      << "the other brand's code sets were tried";
  Shot("CModuleDeviceAddCheckView-after-a-late-list");
}

}  // namespace
}  // namespace domovane
