/*
 * Works the server switcher through its keys and reads the result from the shared
 * CApplicationConfig and from the CDataAuth record. The switcher is reached through the debugging
 * overlay, so signing in must turn IS_DEBUG on. A switch closes it, which is why the tests open it
 * anew before each further choice. Besides switching servers, its keys add test devices through
 * the cloud, and it shows a broadcast photo and opens the infrared web page.
 */
#include "account/model/auth.h"
#include "account/model/web_page.h"
#include "bridge/consts.h"
#include "framework/config/application_config.h"
#include "framework/core/event_bus.h"
#include "navigation/account.h"
#include "navigation/debug.h"
#include "platform/ui/loader.h"
#include "platform/ui/picture.h"
#include "tests/support/doorway.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class ServerSwitcher : public Journey {
 protected:
  // Each set on an address of its own, to tell them apart.
  void Open() {
    // This Open hides the overloads that Journey has under the same name; within this class, a
    // plain call takes no arguments and means signing in and opening the switcher.
    SignIn({{"IS_DEBUG", true},
            {"ONLINE_TEST_SERVER_ADDR", "127.0.0.2"},
            {"PRODUCT_SERVER_HOST", "cloud.domovane.example"},
            {"PRODUCT_SERVER_ADDR", "127.0.0.3"},
            {"SECOND_TEST_WEZ_SERVER_ADDR", "127.0.0.4"}});
    OpenSwitcher();
  }

  void OpenSwitcher() {
    Tap("debugButton");
    Tap("serverurl");
    UntilScreen(screen::CModuleSwitcher);
  }

  static const CApplicationConfig& config() { return CApplicationConfig::o(); }
};

// The production set: the socket and HTTP go to its host name, the device cloud to its address.
TEST_F(ServerSwitcher, ASetChangesTheServersTheCloudAndTheUsersRecordAndClosesTheSwitcherOnly) {
  Open();
  EXPECT_EQ(TextOf("loginButton3/title"), "cloud.domovane.example(线上正式)");
  Shot("CModuleSwitcher");
  Tap("loginButton3");
  EXPECT_EQ(config().SERVER_ADDR, "cloud.domovane.example");
  EXPECT_EQ(config().HTTP_SERVER_ADDR, "cloud.domovane.example");
  EXPECT_EQ(config().SERVER_ADDR_CODE, "7F0000037F00000303E8");
  EXPECT_EQ(config().EZO_APPKEY, config().EZO_APPKAY_ONLINE);
  EXPECT_EQ(config().WEZ_SERVER_ADDR, "127.0.0.3");
  EXPECT_EQ(config().WEZ_SERVER_PORT, 1000);
  EXPECT_EQ(CDataAuth::o().serverAddr(), "cloud.domovane.example");
  EXPECT_EQ(CDataAuth::o().wezAddr(), "127.0.0.3");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  // Going on to a test set after the production one shows that the key and the cloud address are
  // switched back too, not just the server.
  OpenSwitcher();
  Tap("loginButton2");
  EXPECT_EQ(config().SERVER_ADDR, "127.0.0.2");
  EXPECT_EQ(config().EZO_APPKEY, config().EZO_APPKAY_DEVELOP);
  EXPECT_EQ(config().WEZ_SERVER_ADDR, "127.0.0.2");
}

TEST_F(ServerSwitcher, TypedAddressesAndTheWezKeysSwitchWhatTheyName) {
  Open();
  Type("serverText", "127.0.0.9");
  Tap("switchButton");
  EXPECT_EQ(config().SERVER_ADDR, "127.0.0.9");
  EXPECT_EQ(config().HTTP_SERVER_ADDR, "127.0.0.9");
  // The two typed fields differ here: a typed device cloud address is recorded in CDataAuth, as
  // the check on wezAddr further down shows.
  EXPECT_EQ(CDataAuth::o().serverAddr(), "") << "a typed server is not kept for the next start";

  OpenSwitcher();
  Tap("wez1234");
  EXPECT_EQ(config().WEZ_SERVER_ADDR, "127.0.0.4");
  EXPECT_EQ(config().WEZ_SERVER_PORT, 1234);
  OpenSwitcher();
  Type("wezText", "127.0.0.8");
  Tap("wezButton");
  // The port was 1234 after the previous choice, so 1000 shows that a typed address sets the port
  // again and does not inherit it.
  EXPECT_EQ(config().WEZ_SERVER_PORT, 1000);
  EXPECT_EQ(CDataAuth::o().wezAddr(), "127.0.0.8");

  OpenSwitcher();
  Tap("shop");
  EXPECT_EQ(config().MALL_SERVER, "127.0.0.1");
  EXPECT_EQ(config().MALL_SERVER_PORT, "8080");
}

TEST_F(ServerSwitcher, TestDevicesGoToTheFirstRoomOfTheFirstFloor) {
  Open();
  Tap("btnwif");
  EXPECT_EQ(
      cloud().LastRequest("addDevice"),
      R"({"homeGridId": "living", "deviceType": "mirror", "serialno": "mirror_002", "deviceKey": "mirror_002"})"_json);
  EXPECT_TRUE(Shows("text=添加成功"));
  Tap("btnbox");
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "serialno"), "robot_001");
}

// A slow server outlasts the busy indicator: a second tap of the same key meanwhile adds nothing more,
// another key still adds its own device, and once the answer is in the key adds again.
TEST_F(ServerSwitcher, ATestDeviceOnItsWayIsNotAddedAgain) {
  Open();
  // The first answer is still on its way when this returns, so the tap on the other key falls
  // within the same wait.
  TapAgainWhileSlow("addDevice", "btnwif");
  Tap("screen");
  Wait(5);  // Past the late answer.
  // The requests are not forgotten between calls, so the list grows: the mirror's second entry
  // below comes from the tap made after the answer.
  const auto serials = [this] {
    std::vector<std::string> sent;
    for (const JsonObject& request : cloud().Requests("addDevice"))
      sent.push_back(json::Text(request, "serialno"));
    return sent;
  };
  EXPECT_THAT(serials(), testing::UnorderedElementsAre("mirror_002", "screen_001"));
  Tap("btnwif");
  EXPECT_THAT(serials(), testing::UnorderedElementsAre("mirror_002", "screen_001", "mirror_002"));
}

TEST_F(ServerSwitcher, ShowsTheLastPhotoAndItsSize) {
  Open();
  // A 16 by 16 picture of one grey level, one byte to a pixel. It is encoded to a real JPEG, so
  // the view has something it can decode.
  const std::vector<std::uint8_t> grey(16 * 16, 128);
  const std::string jpeg = ui::Picture::FromGrey(16, 16, grey)->EncodeJpeg();
  Broadcast(CDataConsts::KDataAddPic, jpeg);
  AfterAction();
  // The title is the number of encoded bytes, not the picture's dimensions.
  EXPECT_EQ(TextOf("loginButton2/title"), std::to_string(jpeg.size()));
  EXPECT_NE(Screens::View(screen::CModuleSwitcher)->Child<ui::Loader>("photo").picture(), nullptr);
  Broadcast("KDataPicMsghhh", 3);
  AfterAction();
  EXPECT_EQ(TextOf("loginButton/title"), "3______sss_______");
}

TEST_F(ServerSwitcher, TheInfraredTestOpensTheWebPageForTheTypedDevice) {
  // The watch is set before the key is tapped, so that the parameter the page is opened with can
  // be read afterwards.
  const auto page = Doorway::Watch(screen::CModuleMessageWebView);
  Open();
  Type("irAddressText", "127.0.0.5");
  Tap("uploadimg");
  EXPECT_EQ(ParamAs<std::string>(*page), "127.0.0.5");
  // The typed address travels as the screen's parameter and does not become part of the URL.
  EXPECT_EQ(CDataWebView::o().getUrl(), "http://127.0.0.1:3000/ircode1") << "the code server's page";
}

}  // namespace
}  // namespace domovane
