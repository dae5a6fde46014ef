/*
 * Adds platform devices and reconnects known ones over both roads: smart-config, and the device's
 * own access point. Add() and Reconnect() walk through the Wi-Fi entry, the test picks a road or
 * is led to the only one, and Succeed() or Failure() waits for the closing page. With smart-config
 * a new device is registered first and then told its identity; by access point an identity is
 * reserved, handed over and registered afterwards. Known devices keep their identity on either
 * road. The remaining tests cover late answers, leaving early, the step pages and the raw command
 * pages.
 */
#include <fmt/core.h>

#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "net/net_manager.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The reason shown when the hand-over went through but the device never reported in.
constexpr char kTimedOut[] = "上线超时,根据设备具体上线情况而定";

class PlatformDevice : public SetupJourney {
 protected:
  // Up to the first page after the Wi-Fi entry.
  void Add(const std::string& model, std::vector<std::string> candidates = {},
           std::string_view password = kPassword) {
    // A registration takes its homeGridId from the current room when the page's parameter names
    // none, so the room is set before the page opens.
    CDataDev::o().SetCurrentRoom(CDataMainData::o().GetRoomByID("bathroom"));
    Open(screen::CModuleWifiInitView,
         {.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = model, .e_models = std::move(candidates)});
    ConfirmWifi(password);
  }

  // Passes the device itself along as the page's data, which is how the pages know whose identity
  // to hand over. The id must exist, since the device is dereferenced here.
  void Reconnect(const std::string& id) {
    const DevicePtr device = CDataMainData::o().GetDeviceByID(id);
    Open(screen::CModuleWifiInitView,
         {.type = SetupType::TYPE_PLATFORM_DEVICE_RESET, .e_model = device->e_model, .data = device});
    ConfirmWifi();
  }

  void Succeed() {
    UntilScreen(screen::CModulePlatformDeviceInitViewSuc, 20);
    Tap("submit");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }

  // Stays on the failure page, unlike a success, which is confirmed. Tests leave it by different
  // buttons and check where each one leads.
  std::string Failure() {
    UntilScreen(screen::CModulePlatformDeviceInitFailView, kLongWait);
    return TextOf("error");
  }

  // Finds the device by the id the hardware was told. A result therefore shows that the hand-over
  // and the app's data speak of the same device.
  DevicePtr HandedDevice() {
    return CDataMainData::o().GetDeviceByID(json::Text(hardware().handOver, "deviceid"));
  }
};

// The whole road from the home screen: the room's add page, the kind's only model, the Wi-Fi entry, the
// choice of road and the wait.
TEST_F(PlatformDevice, TheAddPageLeadsAllTheWay) {
  SignIn();
  OpenAddPage("bathroom");
  Tap("text=电热毛巾架");
  ConfirmWifi();
  UntilScreen(screen::CModulePlatformDeviceChoseView);
  Tap("submit");
  Succeed();
  EXPECT_EQ(json::Text(cloud().LastRequest("addPlatformDevice"), "homeGridId"), "bathroom");
  EXPECT_EQ(json::Text(cloud().LastRequest("addPlatformDevice"), "e_model"), "towerRack_remu");

  // And by the device's own network.
  cloud().ForgetRequests();
  // The requests were cleared above, so the room checked at the end belongs to this second
  // registration. The first run ended on the main page, from where the room can be opened again.
  OpenRoom("bathroom");
  Tap("topbar_right");
  Tap("text=电热毛巾架");
  ConfirmWifi();
  Tap("airsubmit");
  UntilScreen(screen::CModulePlatformDeviceAPInitView);
  JoinAccessPoint();
  ReturnFromAccessPoint();
  Succeed();
  EXPECT_EQ(json::Text(cloud().LastRequest("addPlatformDevice"), "homeGridId"), "bathroom");
}

TEST_F(PlatformDevice, SmartConfigRegistersHandsOverAndWaitsForTheDevice) {
  SignIn();
  Add("towerRack_remu");
  Until("text:温控器");
  Tap("submit");
  Until("text=等待设备上线......");
  Shot("CModulePlatformDeviceInitView-waiting");
  const DevicePtr device = HandedDevice();
  // The device is already registered and known to the app while the page waits, but not yet
  // online. Success must not be shown before it is.
  EXPECT_FALSE(device->isOnline);
  Succeed();
  EXPECT_THAT(device->serialno, testing::MatchesRegex("a4cf13[0-9a-f]{6}"));
  EXPECT_EQ(Sent("addPlatformDevice"),
            fmt::format(R"({{"serialno":"{}","homeGridId":"bathroom","e_model":"towerRack_remu"}})",
                        device->serialno));
  // Key and id are the device's own, not shared ones, and the type key of the model goes along.
  // The network's name and password are absent, as smart-config has already delivered them.
  EXPECT_EQ(HandedOver(),
            fmt::format(
                R"({{"server":"127.0.0.1","serverback":"127.0.0.1","serverport":1234,"serverbackport":1234,)"
                R"("devicekey":"{}","deviceid":"{}","devicetype":"{}"}})",
                device->deviceKey, device->_id, sim::PairingMode::TypeKey("towerRack_remu")));
}

TEST_F(PlatformDevice, TheCallersPlaceNameAndPropertiesAreRegistered) {
  SignIn();
  // Opened directly, because Add() would set a current room and pass neither name nor properties.
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_PLATFORM_DEVICE,
                                     .e_model = "bedController_ravendo",
                                     .props = {JsonObject{{"name", "side"}, {"value", "1"}}},
                                     .deviceNameType = "leftBed",
                                     .homeGridId = "study"});
  ConfirmWifi();
  Tap("submit");
  Succeed();
  // Only the end is compared, since the body also holds a serial number that this test does not
  // know beforehand.
  EXPECT_THAT(Sent("addPlatformDevice"),
              testing::EndsWith(
                  R"("homeGridId":"study","e_model":"bedController_ravendo","deviceNameType":"leftBed",)"
                  R"("props":[{"name":"side","value":"1"}]})"));
}

TEST_F(PlatformDevice, TheDevicePicksItsCandidateEvenIfItSpeaksBeforeTheServer) {
  SignIn();
  const std::vector<std::string> candidates = {"wifizpdev2", "wifizpdev2_mvl", "wifizpdev"};
  Sim("pairing device all");
  Add("wifizpdev", candidates);
  Tap("submit");
  Succeed();
  // The page was opened with wifizpdev, the last candidate, yet a device that answers to all of
  // them is registered as the first.
  EXPECT_EQ(HandedDevice()->e_model, "wifizpdev2");

  Sim("pairing device wifizpdev");
  // Holds back the type keys for 3 seconds, so the device's answer comes first. The page has to
  // keep it until it can be matched to a candidate.
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Delay, .route = "getPlatformDeviceInitConfig", .seconds = 3});
  Add("wifizpdev", candidates);
  Tap("submit");
  Succeed();
  EXPECT_EQ(HandedDevice()->e_model, "wifizpdev");
}

TEST_F(PlatformDevice, EachFailureSaysWhyAndLeadsBackToTheChoice) {
  AllowLog("The device link failed");
  SignIn();
  Add("fan_yongqi");
  // A refused configuration is reported in the app's own words, while a refused registration shows
  // the server's. The last two cases put hardware of the wrong kind on the network.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Refuse("getPlatformDeviceInitConfig", "型号不存在"); }, "设备配置网络失败"},
      {[&] { Refuse("addPlatformDevice", "房间已满"); }, "房间已满"},
      {[&] { Sim("pairing flaw hang-up"); }, "设备连接失败"},
      {[&] { Sim("pairing flaw offline"); }, kTimedOut},
      {[&] { Sim("pairing device hanger_dd"); }, "扫描到的设备不符合所选的设备类型"},
      {[&] { Sim("pairing hub"); }, "设备连接失败"},
  };
  for (const auto& [spoil, reason] : cases) {
    spoil();
    Tap("submit");
    EXPECT_EQ(Failure(), reason);
    ExpectQuietNetwork();
    Tap("btn_ok");
    // Fatal on purpose: the next case starts by tapping submit on this page and would mean nothing
    // anywhere else.
    ASSERT_EQ(Top(), "CModulePlatformDeviceChoseView");
  }
}

// The server never answers a registration; the user goes back to the choice and tries again. The time-out
// that ends the first belongs to the page that was left.
TEST_F(PlatformDevice, ALateFailureOfAPageThatWasLeftEndsNoLaterPage) {
  SignIn();
  Add("fan_yongqi");
  // Only the first registration is swallowed; the retry gets its answer.
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "addPlatformDevice", .once = true});
  Tap("submit");
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addPlatformDevice").empty(); }, kLongWait));
  Wait(6);
  Back();
  ASSERT_EQ(Top(), "CModulePlatformDeviceChoseView");
  // Keeps the second registration unanswered for 10 seconds, so that the first one's time-out
  // falls into the second page's run.
  DelayOnce("addPlatformDevice", 10);
  Tap("submit");
  Succeed();
  EXPECT_THAT(log(), Not(Contains(HasSubstr("进入模块 CModulePlatformDeviceInitFailView"))));
}

TEST_F(PlatformDevice, ALongWaitOffersThePasswordAndTheOtherRoad) {
  SignIn();
  // The network's real password differs from the one typed below, so the device cannot join and
  // the wait runs on. Name and password hold brackets and braces to check that the page shows them
  // as they are.
  Sim("phone home-wifi '[b]{2}' other");
  Add("fan_yongqi", {}, "{1}<i>");
  Tap("submit");
  Wait(18);
  EXPECT_EQ(TextOf("initStatus"), "正在配置中......90%");
  // At 90% neither way out is offered yet; the button has to appear before the next tap can land.
  EXPECT_FALSE(Shows("n50") || Shows("checkPassword"));
  Tap("checkPassword");
  // Here {1} and {2} are plain characters. If the page filled its text in twice or read it as
  // markup, the braces or the tags would vanish.
  EXPECT_EQ(TextOf("password"), "网络：[b]{2}\n密码：{1}<i>");
  Shot("CModulePlatformDeviceInitView-stalled");

  Tap("n50");
  // Changing to the other road must end the smart-config broadcast of the page being left.
  ExpectQuietNetwork();
  EXPECT_EQ(Top(), "CModulePlatformDeviceAPInitView");
  Back();
  Tap("submit");
  EXPECT_EQ(Failure(), "设备配置网络失败");
  Tap("checkPassword");
  Shot("CModulePlatformDeviceInitFailView-password");
  Tap("n45");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModulePlatformDeviceChoseView");
}

TEST_F(PlatformDevice, AKnownDeviceIsHandedItsOwnIdentityAndNotRegisteredAgain) {
  SignIn({{"PACKAGE_NAME", "plumera"}});
  std::string primed;
  // The hook notes which device it was called with, so the last check shows that reconnecting the
  // bath heater reaches it.
  SetupContext::o().primeBathHeater = Bind([&](const DevicePtr& device) { primed = device->_id; });
  Reconnect("bath-heater");
  Tap("submit");
  Succeed();
  EXPECT_EQ(HandedDevice()->_id, "bath-heater");
  EXPECT_THAT(cloud().Requests("addPlatformDevice"), IsEmpty());
  EXPECT_EQ(primed, "bath-heater");
}

// It keeps its identity, so on either road it may be online again before the page has told it anything.
TEST_F(PlatformDevice, AKnownDeviceMayBeOnlineBeforeTheHandOver) {
  SignIn();
  for (const bool ap : {false, true}) {
    SCOPED_TRACE(ap ? "access point" : "smart-config");
    // Keeps the device from coming online by itself, so that only the command further down does
    // it, at the chosen moment.
    Sim("pairing flaw offline");
    cloud().ForgetRequests();
    // The page cannot hand anything over without the type key. Delaying it by 3 seconds leaves
    // time to bring the device online first; the wait below makes sure the request is already
    // under way.
    DelayOnce("getPlatformDeviceInitConfig", 3);
    Reconnect("bath-heater");
    if (ap) {
      Tap("airsubmit");
      JoinAccessPoint();
      ReturnFromAccessPoint();
    } else {
      Tap("submit");
    }
    ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("getPlatformDeviceInitConfig").empty(); }, kLongWait));
    Sim("device online bath-heater");
    Succeed();
    ExpectQuietNetwork();  // The late type key starts nothing.
  }
}

TEST_F(PlatformDevice, TheAccessPointRoadHandsOverAReservedIdentity) {
  SignIn({{"IS_DEBUG", true}});
  Sim("pairing device hanger_hlt");
  // The first reservation is refused. The page shows the reason and must ask again without the
  // user's help, which the count of two requests confirms.
  Refuse("addPlatformDevicePrev", "稍后再试");
  Add("hanger_hlt");
  Until("text=稍后再试");
  Wait(4);
  Shot("CModulePlatformDeviceAPInitView");
  JoinAccessPoint();
  EXPECT_THAT(cloud().Requests("addPlatformDevicePrev"), SizeIs(2));
  // On the device's access point the phone has no way to the server. The registration has to wait
  // until the phone is back on its own network.
  EXPECT_FALSE(CNetManager::o().isConnected());
  Shot("CModulePlatformDeviceAPInit2View-return");
  ReturnFromAccessPoint();
  Succeed();

  const DevicePtr device = HandedDevice();
  // On this road the device has heard nothing yet, so the message carries the home network's name
  // and password along with the reserved identity, and no type key.
  EXPECT_EQ(HandedOver(),
            fmt::format(
                R"({{"ssid":"Home-2.4G","password":"open sesame","deviceid":"{}","devicekey":"{}",)"
                R"("server":"127.0.0.1","serverback":"127.0.0.1","serverport":1234,"serverbackport":1234}})",
                device->_id, device->deviceKey));
  // The id reserved earlier is sent back as deviceId, tying the registration to what the device
  // was told. The device key stands in the place of the serial number.
  EXPECT_EQ(
      Sent("addPlatformDevice"),
      fmt::format(R"({{"serialno":"{}","homeGridId":"bathroom","e_model":"hanger_hlt","deviceId":"{}"}})",
                  device->deviceKey, device->_id));
  // The test signs in with IS_DEBUG on, and even then neither the key nor the password may reach
  // the log.
  EXPECT_THAT(log(), Not(Contains(HasSubstr(device->deviceKey))));
  EXPECT_THAT(log(), Not(Contains(HasSubstr(kPassword))));
  EXPECT_THAT(log(), Contains(HasSubstr("进入模块 CModulePlatformDeviceInitViewSuc")).Times(1))
      << "one success";
}

// It was told its identity over the air, and may report in while its registration is still on its way.
TEST_F(PlatformDevice, OnTheAccessPointRoadTheDeviceMayBeOnlineBeforeTheRegistrationIsAnswered) {
  SignIn();
  Sim("pairing device hanger_hlt");
  Sim("pairing flaw offline");
  DelayOnce("addPlatformDevice", 3);
  Add("hanger_hlt");
  JoinAccessPoint();
  ReturnFromAccessPoint();
  WaitFor([&] { return !cloud().Requests("addPlatformDevice").empty(); }, kLongWait);
  // The id is read from the request, because its answer is still held back. The device's status is
  // then pushed under this id before the app has heard that the registration succeeded.
  const std::string id = json::Text(cloud().LastRequest("addPlatformDevice"), "deviceId");
  ASSERT_FALSE(id.empty());
  cloud().Push(sim().account(), "onDeviceStatusData",
               JsonObject{{"devices", JsonArray{JsonObject{{"_id", id}, {"isOnline", true}}}}});
  Succeed();
}

TEST_F(PlatformDevice, ASilentAccessPointAndAHiddenNameDoNotStopTheRoad) {
  SignIn();
  // The access point never confirms what it was sent, so the page has to move on by itself to the
  // request to rejoin the home network.
  Sim("pairing flaw no-answer");
  Reconnect("bath-heater");
  Tap("airsubmit");
  Tap("submit");
  // With location off the phone cannot name the network it is on, so the user's tap has to do
  // instead.
  Sim("phone location off");
  Sim("phone wifi unceizvf");
  Tap("nextstep");
  Until("text=正在配置Wi-Fi,请稍等......");
  Shot("CModulePlatformDeviceAPInit2View-sending");
  Until("text:重新连接网络", 11);
  Tap("nextstep");
  Succeed();
  EXPECT_EQ(HandedDevice()->_id, "bath-heater");
  // A device that is being reconnected already has its identity, so none is reserved.
  EXPECT_THAT(cloud().Requests("addPlatformDevicePrev"), IsEmpty());
}

TEST_F(PlatformDevice, AnIphoneMustBeToldThatItIsOnTheAccessPoint) {
  SignIn({{"PLATFORM", "iOS"}});
  // Opened without Add(), so no current room is set. The road can be walked to its end, but the
  // registration at the end must fail.
  Open(screen::CModuleWifiInitView, {.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = "hanger_hlt"});
  Tap("text=手动输入");
  Type("wifi", kSsid);
  ConfirmWifi();
  Tap("submit");
  Sim("phone wifi unceizvf");
  // The page cannot see for itself that the phone has changed networks, so it asks, and the
  // confirmation carries it on.
  Tap("submit");
  Until("text:因为未开启权限");
  Tap("confirmButton");
  Until("text:重新连接网络");
  Tap("submit");
  Failure();  // No room was chosen.
  EXPECT_FALSE(Shows("n45"));
  Tap("back_btn");
  // This model goes from the Wi-Fi entry straight to the access-point page. With no choice of
  // roads in between, going back leads to the Wi-Fi entry.
  EXPECT_EQ(Top(), "CModuleWifiInitView");
}

TEST_F(PlatformDevice, TheBackKeyStopsTheBroadcastAndBringsTheServerBack) {
  SignIn();
  // The exchange cannot finish with this flaw, so the broadcast is still running when the user
  // leaves.
  Sim("pairing flaw deaf");
  Add("hanger_hlt");
  JoinAccessPoint();
  Back();
  ExpectQuietNetwork();
  // Joining the access point cost the app its server connection, and leaving the page must restore
  // it.
  EXPECT_TRUE(CNetManager::o().isConnected());
  EXPECT_EQ(Top(), "CModulePlatformDeviceAPInitView");

  // So does quitting there.
  Tap("submit");
  Tap("text=下一步");
  // Quits the app in the middle of the broadcast, which must not outlive the page that started it.
  Restart();
  UntilScreen(screen::CModuleMainIndex);
  ExpectQuietNetwork();
}

TEST_F(PlatformDevice, TheStepPagesPassTheirParameterOn) {
  SignIn();
  const PlatformSetup setup{{.type = SetupType::TYPE_PLATFORM_DEVICE, .e_model = "wifi485dev"}};
  Open(screen::CModulePlatformDeviceInitView1, setup);
  EXPECT_EQ(TextOf("topbar_title"), "开始添加");
  Tap("submit");
  Until("text:485");
  // The second step page is opened directly with the same parameter. The request at the end
  // carries the model only if that page passed it on to the page that does the work.
  Open(screen::CModulePlatformDeviceInitView2, setup);
  Sim("pairing flaw deaf");
  Tap("submit");
  EXPECT_EQ(Sent("getPlatformDeviceInitConfig"), R"({"e_model":"wifi485dev"})");
}

TEST_F(PlatformDevice, TheTestPagesSendRawCommandsAndClaimSuccessOnlyWhenTrue) {
  SignIn();
  // Writes the last command's properties as name=value pairs, each followed by a space. That is
  // why the expected strings end in one.
  const auto sent = [&] {
    std::string fields;
    const JsonObject command = cloud().LastRequest("remoteControll");
    for (const Json& prop : json::Array(command, "props")) {
      fields += json::Text(prop, "name") + "=" + json::Text(prop, "value") + " ";
    }
    return fields;
  };
  // The demo studio has a Wi-Fi-to-485 box, which Open() alone would hand the page.
  Open(screen::CModulePlatform485, PanelParam{});
  // All three buttons must refuse when no device was given, and nothing may reach the cloud.
  for (const char* key : {"addBtn", "edbtn", "delbtn"}) Tap(key);
  EXPECT_TRUE(Shows("text=没有要测试的设备")) << "nothing entered them with a device";
  EXPECT_THAT(cloud().Requests("remoteControll"), testing::IsEmpty());
  Tap("back");

  const PanelParam bridge{.data = CDataMainData::o().GetDeviceByID("bath-heater")};
  Open(screen::CModulePlatform485, bridge);
  Type("Baudrate", "9600");
  Type("datalength", "8");
  Type("text_inneraddr", "01A0");
  Refuse("remoteControll", "设备忙");
  Tap("addBtn");
  // The command goes out with the typed values although the server refuses it. What matters next
  // is that its message is shown and success is not claimed.
  EXPECT_EQ(sent(), "Baudrate=9600 dataLength=8 data=01A0 ");
  Until("text=设备忙");
  EXPECT_FALSE(Shows("text=发送成功"));
  Type("devicename", "转换器");
  Tap("edbtn");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  Wait(4);
  Open(screen::CModulePlatformDevice, bridge);
  Type("bitlength", "24");
  Tap("addBtn");
  // Fields the user has not touched are sent as well: type with its preset 1, data empty.
  EXPECT_EQ(sent(), "bitLength=24 type=1 data= ");
  Until("text=发送成功");
  Tap("delbtn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  // Deleting on the test page removes the device from the app's data, not just from the page.
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("bath-heater"), nullptr);
}

}  // namespace
}  // namespace domovane
