#include <fmt/core.h>

#include "framework/view/scene.h"
#include "net/net_manager.h"
#include "platform/shell/shell.h"
#include "platform/ui/ui.h"
#include "provisioning/model/wifi_init.h"
#include "speakers/model/duer.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;

class Duer : public SetupJourney {
 protected:
  static std::string ListPage(const AnyScreenId& id) {
    return Screens::View(id)->Child<ui::Controller>("c1").page();
  }
  void Begin(SetupType type, JsonObject settings = {}) {
    SignIn(std::move(settings));
    SetupContext::o().SetSpeakerRoom(SpeakerKind::Duer, CDataMainData::o().GetRoomByID("study"));
    CDataWifiInit::o().SetNetwork(kSsid, kPassword);
    Open(screen::CModuleDuerInitView1, type);
  }

  // An iPhone goes by the speaker's own network.
  void ToAccessPoint(SetupType type = SetupType::TYPE_DUER_ADD) {
    Begin(type, {{"PLATFORM", "iOS"}});
    Tap("submit");
    UntilScreen(screen::CModuleDuerInitApView);
  }

  std::string Failure(double seconds = kLongWait) {
    UntilScreen(screen::CModuleDuerInitViewFail, seconds);
    return TextOf("error");
  }
};

TEST_F(Duer, AnIphoneAddsTheSpeakerFromItsOwnNetwork) {
  ToAccessPoint();
  Shot("CModuleDuerInitApView");
  EXPECT_FALSE(CNetManager::o().isConnected());
  Tap("submit");
  EXPECT_EQ(TextOf("submit"), "切换网络");
  Sim("phone wifi DuerOS_2B07");
  Sim("duer report");  // While the phone has no server: it reconnects, and adds a moment later.
  Wait(1);
  EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());
  UntilScreen(screen::CModuleDuerInitViewSuc, 10);
  Shot("CModuleDuerInitViewSuc");
  const JsonObject added = cloud().LastRequest("addDevice");
  EXPECT_EQ(
      json::Write(added),
      fmt::format(
          R"({{"homeGridId":"study","deviceType":"soundBox","e_model":"soundBox_baidu","serialno":"{}",)"
          R"("props":[{{"name":"accessToken","method":"set","value":""}}]}})",
          json::Text(added, "serialno")));
  Until("text=配网成功", 1);  // Entered without a type, it tells of a new network.
  Sim("duer report");         // A second report adds nothing.
  EXPECT_THAT(cloud().Requests("addDevice"), testing::SizeIs(1));
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// A report with an empty id names no speaker as much as one without: registering it would put a speaker
// under an empty serial number in the room, which no speaker answers to, and tell the user that it worked.
TEST_F(Duer, AReportThatNamesNoSpeakerFailsAndSendsNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"deviceid": ""})", "配网失败"},
      {R"({"errorTxt": "音箱未响应"})", "音箱未响应"},
      {"not json", "配网失败"},
  };
  bool first = true;
  for (const auto& [report, reason] : cases) {
    SCOPED_TRACE(report);
    if (first) ToAccessPoint();
    first = false;
    Sim(fmt::format("duer report '{}'", report));
    EXPECT_EQ(Failure(), reason);
    EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());
    Tap("btn_ok");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    EXPECT_TRUE(WaitFor([] { return CNetManager::o().isConnected(); }, 5));
    Open(screen::CModuleDuerInitView1, SetupType::TYPE_DUER_ADD);
    Tap("submit");
  }
}

TEST_F(Duer, ASpeakerOnANewNetworkIsBoundToItsNewIdentity) {
  SignIn({{"PLATFORM", "iOS"}});
  const DevicePtr speaker = CDataMainData::o().GetDeviceByID("showroom-speaker");
  SetupContext::o().SetSpeaker(SpeakerKind::Duer, {CDataMainData::o().GetRoomByID("showroom"), speaker});
  Open(screen::CModuleDuerInitView1, SetupType::TYPE_DUER_RESET);
  EXPECT_EQ(TextOf("topbar_title"), "开始配网");
  Tap("submit");
  Sim(R"(duer report '{"qelback": "1"}')");  // Back to the first step.
  EXPECT_THAT(cloud().Requests("rejoinNetwork"), IsEmpty());
  // With its key, which a report hides: without it the user could only go back.
  EXPECT_TRUE(Shows("submit"));
  EXPECT_EQ(TextOf("submit"), "下一步");
  Sim(R"(duer report '{"deviceid": "duer-77"}')");
  UntilScreen(screen::CModuleDuerInitViewSuc, 10);
  EXPECT_EQ(
      Sent("rejoinNetwork"),
      R"({"deviceId ":"showroom-speaker","serialno":"duer-77","props":[{"name":"accessToken","method":"set","value":""}]})");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("showroom-speaker")->serialno, "duer-77");
}

// Bound to an empty id, the speaker's record would lose the serial number by which the server reaches it.
TEST_F(Duer, ASpeakerOnANewNetworkIsNotBoundToAnEmptyIdentity) {
  SignIn({{"PLATFORM", "iOS"}});
  const DevicePtr speaker = CDataMainData::o().GetDeviceByID("showroom-speaker");
  const std::string serialno = speaker->serialno;
  SetupContext::o().SetSpeaker(SpeakerKind::Duer, {CDataMainData::o().GetRoomByID("showroom"), speaker});
  Open(screen::CModuleDuerInitView1, SetupType::TYPE_DUER_RESET);
  Tap("submit");
  Sim(R"(duer report '{"deviceid": "", "errorTxt": "音箱未响应"}')");
  EXPECT_EQ(Failure(), "音箱未响应");
  EXPECT_THAT(cloud().Requests("rejoinNetwork"), IsEmpty());
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("showroom-speaker")->serialno, serialno);
}

TEST_F(Duer, EitherBackKeyBringsTheServerBack) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the phone's back key" : "the page's back key");
    if (!byKey) ToAccessPoint();
    if (byKey) {
      Tap("submit");
      UntilScreen(screen::CModuleDuerInitApView);
    }
    EXPECT_FALSE(CNetManager::o().isConnected());
    byKey ? Back() : Tap("back_btn");
    EXPECT_EQ(Top(), "CModuleDuerInitView1");
    EXPECT_TRUE(WaitFor([] { return CNetManager::o().isConnected(); }, 5));
  }
}

// On Android the shell tells the picked speaker the network over Bluetooth LE.
TEST_F(Duer, TheConfiguringPageTakesTheFirstOutcomeOnly) {
  Begin(SetupType::TYPE_DUER_ADD);
  CDataDuer::o().SetBleDevice({.bleDeviceName = "小度", .mac = "A1", .bluetoothDevice = {.mAddress = "A1"}});
  Open(screen::CModuleDuerInitView3, SetupType::TYPE_DUER_ADD);
  Until("text=5%", 2);
  Shot("CModuleDuerInitView3");
  EXPECT_EQ(phone().Calls("startDuerConfig").at(0).Text(0),
            R"({"bleDeviceName":"小度","mac":"A1","version":0,"bluetoothDevice":{"mAddress":"A1"}})");
  UntilScreen(screen::CModuleDuerInitViewSuc, 10);
  Until("text=添加成功", 1);
  const std::string token = json::Text(json::Array(cloud().LastRequest("addDevice"), "props").at(0), "value");
  EXPECT_FALSE(token.empty());
  for (const std::string& line : log()) EXPECT_EQ(line.find(token), std::string::npos) << line;
  Tap("submit");  // A new speaker's skills.
  EXPECT_THAT(phone().Calls("startSkillPage"), testing::SizeIs(1));
  EXPECT_EQ(Top(), "CModuleDuerInitViewSuc");

  const std::pair<const char*, const char*> cases[] = {{"deaf", "配网失败"}, {"mute", "配网失败"}};
  for (const auto& [flaw, reason] : cases) {
    SCOPED_TRACE(flaw);
    Sim(std::string("pairing flaw ") + flaw);
    GoHome();
    Open(screen::CModuleDuerInitView3, SetupType::TYPE_DUER_ADD);
    EXPECT_EQ(Failure(130), reason);                                 // Past the wait for an outcome.
    shell::SendMessage("DuerConfigSuc", R"({"deviceId": "late"})");  // After the first outcome, nothing.
    Wait(1);
    EXPECT_EQ(Top(), "CModuleDuerInitViewFail");
  }
  EXPECT_THAT(cloud().Requests("addDevice"), testing::SizeIs(1));
}

// The shell reports each speaker as often as it hears it, and garbles some reports.
TEST_F(Duer, TheListNamesEachSpeakerOnceAndConfiguresThePickedOne) {
  Sim("pairing flaw garbage");
  Begin(SetupType::TYPE_DUER_ADD);
  Tap("submit");
  UntilScreen(screen::CModuleDuerInitView2);
  EXPECT_THAT(phone().Calls("enableBLE"), testing::SizeIs(1));
  EXPECT_EQ(ListPage(screen::CModuleDuerInitView2), "searching");
  Until("text:小度智能音箱-", 5);
  Wait(1);
  Shot("CModuleDuerInitView2");
  EXPECT_EQ(ListPage(screen::CModuleDuerInitView2), "list");
  // Two speakers of one name are two rows; the same speaker again is none.
  shell::SendMessage("DuerBleDevice", R"({"bleDeviceName": "小度智能音箱-A", "mac": "M2"})");
  shell::SendMessage("DuerBleDevice", R"({"bleDeviceName": "小度智能音箱-A", "mac": "M3"})");
  shell::SendMessage("DuerBleDevice", R"({"bleDeviceName": "小度智能音箱-A", "mac": "M3"})");
  Wait(1);
  TapRow("list", 2);
  EXPECT_EQ(CDataDuer::o().bleDevice().mac, "M3");
  EXPECT_TRUE(WaitFor([] { return Top() == "CModuleDuerInitView3"; }, 2));
  Sim("pairing flaw none");
  Back();
  Tap("text:小度智能音箱-");
  UntilScreen(screen::CModuleDuerInitViewSuc, 10);
  EXPECT_THAT(phone().Calls("disableBLE"), testing::SizeIs(1));
}

// From the speaker's settings a DuerOS speaker goes onto a new network: the Wi-Fi entry, the start, the
// list of what Bluetooth finds, and the picked speaker bound to its new identity.
TEST_F(Duer, ItsSettingsPutTheSpeakerOnANewNetworkByTaps) {
  SignIn();
  OpenDeviceSettings("showroom-duer");
  Tap("btn_wifi");
  ConfirmWifi();
  UntilScreen(screen::CModuleDuerInitView1);
  EXPECT_EQ(CDataWifiInit::o().username(), kSsid);
  Tap("submit");
  UntilScreen(screen::CModuleDuerInitView2);
  Until("text:小度智能音箱-", 5);
  Tap("text:小度智能音箱-");
  UntilScreen(screen::CModuleDuerInitView3);
  EXPECT_EQ(json::Text(*json::Parse(phone().Calls("startDuerConfig").at(0).Text(0)), "mac"),
            CDataDuer::o().bleDevice().mac);
  UntilScreen(screen::CModuleDuerInitViewSuc, 10);
  EXPECT_EQ(json::Text(cloud().LastRequest("rejoinNetwork"), "deviceId "), "showroom-duer");
  EXPECT_TRUE(cloud().Requests("addDevice").empty());
}

TEST_F(Duer, AListThatFindsNothingSearchesAgainOnATap) {
  Sim("pairing flaw deaf");
  Begin(SetupType::TYPE_DUER_ADD);
  Tap("submit");
  UntilScreen(screen::CModuleDuerInitView2);
  Wait(43);  // Two seconds for Bluetooth to come on, then the wait of the search.
  EXPECT_EQ(ListPage(screen::CModuleDuerInitView2), "empty");
  Shot("CModuleDuerInitView2-nothing");
  Sim("pairing flaw none");
  Tap("empty");
  EXPECT_THAT(phone().Calls("startBLEDiscovery"), testing::SizeIs(2));
  Until("text:小度智能音箱-", 5);
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleDuerInitView1");
  EXPECT_THAT(phone().Calls("disableBLE"), testing::SizeIs(1));
}

// However the server fails the add, the failure page says why, and Bluetooth goes off.
TEST_F(Duer, AFailedAddSaysWhy) {
  Begin(SetupType::TYPE_DUER_ADD);
  CDataDuer::o().SetBleDevice({.bleDeviceName = "小度", .mac = "A1", .bluetoothDevice = {.mAddress = "A1"}});
  const std::pair<sim::Fault, const char*> cases[] = {
      {{.kind = sim::Fault::Kind::Refuse, .route = "addDevice", .once = true, .text = "房间已满"},
       "房间已满"},
      {{.kind = sim::Fault::Kind::Refuse, .route = "addDevice", .once = true, .text = ""}, "服务器异常"},
      {{.kind = sim::Fault::Kind::Silent, .route = "addDevice", .once = true}, "您的网络不稳定，请重试!"},
  };
  for (const auto& [fault, reason] : cases) {
    SCOPED_TRACE(reason);
    const std::size_t off = phone().Calls("disableBLE").size();
    cloud().faults().Add(fault);
    Open(screen::CModuleDuerInitView3, SetupType::TYPE_DUER_ADD);
    EXPECT_EQ(Failure(30), reason);
    if (fault.kind == sim::Fault::Kind::Silent) Shot("CModuleDuerInitViewFail-silent");
    EXPECT_EQ(phone().Calls("disableBLE").size(), off + 1);
    GoHome();
  }
}

// A server that answers after the user has left a set-up, and started it again, ends nothing of the new one:
// the speaker of the new one has not been heard of yet.
TEST_F(Duer, ALateAnswerForAPageThatWasLeftEndsNoOther) {
  Begin(SetupType::TYPE_DUER_ADD);
  CDataDuer::o().SetBleDevice({.bleDeviceName = "小度", .mac = "A1", .bluetoothDevice = {.mAddress = "A1"}});
  DelayOnce("addDevice", 10);
  Open(screen::CModuleDuerInitView3, SetupType::TYPE_DUER_ADD);
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addDevice").empty(); }, 10));
  Wait(6);  // The busy indicator has given up.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Sim("pairing flaw mute");  // The speaker of the new set-up says nothing.
  Open(screen::CModuleDuerInitView3, SetupType::TYPE_DUER_ADD);
  Wait(6);  // Past the late answer.
  EXPECT_EQ(Top(), "CModuleDuerInitView3");
  EXPECT_EQ(ListPage(screen::CModuleDuerInitView3), "configuring");
  EXPECT_THAT(cloud().Requests("addDevice"), testing::SizeIs(1));
}

// The speaker's own network too: an add that the server answers late, for a page that the user has left,
// neither succeeds nor fails the page that he opened again.
TEST_F(Duer, ALateAnswerForAnAccessPointPageThatWasLeftEndsNoOther) {
  ToAccessPoint();
  DelayOnce("addDevice", 30);
  Sim("duer report");
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addDevice").empty(); }, 10));
  Wait(6);  // The busy indicator has given up.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleDuerInitView1");
  Tap("submit");
  UntilScreen(screen::CModuleDuerInitApView);
  Wait(30);  // Past the late answer, and past the request's own time-out.
  EXPECT_EQ(Top(), "CModuleDuerInitApView");
}

}  // namespace
}  // namespace domovane
