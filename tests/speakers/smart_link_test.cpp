/*
 * Walks a speaker's set-up from the Wi-Fi page to its result against a simulated cloud and
 * simulated hardware, then checks the requests the speaker models send by themselves. A test puts
 * a room or a known speaker into SetupContext, starts with Configure(), and usually ends in
 * Added() or Failure(), which wait for the page of success or of failure. CDataSoundBox keeps the
 * id of the speaker being set up, so a second set-up in the same test works on the same singleton.
 * What the phone passes to the speaker is read back from hardware(), and what it asks of the
 * server from cloud().
 */
#include <fmt/core.h>

#include "navigation/adding.h"
#include "speakers/model/sound_box.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;

class Speaker : public SetupJourney {
 protected:
  void SetUp() override {
    SignIn();
    // The room is looked up in the home's data, so the sign-in has to come first.
    SetupContext::o().SetSpeakerRoom(SpeakerKind::SoundBox, CDataMainData::o().GetRoomByID("study"));
  }

  // Returns as soon as the set-up is started, without waiting for a result, so a test can look at
  // the progress page or step in before the speaker is done.
  void Configure(SetupType type = SetupType::TYPE_SOUNDBOX_ADD) {
    Open(screen::CModuleWifiInitView, {.type = type});
    ConfirmWifi();
    Tap("submit");
  }

  DevicePtr Added() {
    UntilScreen(screen::CModuleSoundBoxInitViewSuc, 40);
    Tap("submit");
    EXPECT_EQ(Top(), "CModuleMainIndex");
    // The record comes from the main data and not from the set-up, so finding it also shows that
    // the new speaker has reached the home's list.
    return CDataMainData::o().GetDeviceByID(CDataSoundBox::o()._id);
  }

  std::string Failure() {
    UntilScreen(screen::CModuleSoundBoxInitViewFail, kLongWait);
    return TextOf("error");
  }
};

TEST_F(Speaker, CallsThePhoneIsRegisteredAndComesOnline) {
  Configure();
  Until("text=4%");
  Shot("CModuleSoundBoxInitView3");
  // At 4% the speaker has not called yet, and without its serial number there is nothing to
  // register.
  EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());
  Until("text=等待音箱上线......");
  Shot("CModuleSoundBoxInitView3-waiting");
  const DevicePtr speaker = Added();
  EXPECT_EQ(hardware().heard.value().password, kPassword);
  EXPECT_EQ(
      Sent("addDevice"),
      fmt::format(R"({{"homeGridId":"study","deviceType":"soundBox","serialno":"{}"}})", speaker->serialno));
  // The password handed over here is the device key in the speaker's record; the Wi-Fi password
  // went to it earlier, as heard above.
  EXPECT_EQ(HandedOver(),
            fmt::format(R"({{"server":"127.0.0.1","port":3016,"serialno":"{}","password":"{}"}})",
                        speaker->serialno, speaker->deviceKey));
  ExpectQuietNetwork();

  // The last speaker's news does not end the next set-up.
  Configure();
  Sim("device online " + speaker->_id);
  EXPECT_EQ(Top(), "CModuleSoundBoxInitView3");
}

// The first read is the MAC whole, without trimming: a line's end after it goes to the server, and to the
// speaker, with it.
TEST_F(Speaker, AMacThatEndsItsLineIsRegisteredAsItCame) {
  Sim("pairing flaw line-end");
  Configure();
  const DevicePtr speaker = Added();
  ASSERT_TRUE(speaker);
  EXPECT_TRUE(speaker->serialno.ends_with("\n")) << speaker->serialno;
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "serialno"), speaker->serialno);
  EXPECT_EQ(json::Text(hardware().handOver, "serialno"), speaker->serialno);
}

// The whole road from the home screen: the room's add page, the speaker's model, the Wi-Fi entry and the
// choice of road.
TEST_F(Speaker, TheAddPageLeadsAllTheWay) {
  // SetUp() chose the study, so "bedroom" in the request below shows that the add page's room
  // takes its place.
  OpenAddPage("bedroom");
  Tap("text=智能音箱");
  Tap("text=智能语音音箱");
  ConfirmWifi();
  UntilScreen(screen::CModuleSoundBoxInitChoseView);
  Tap("submit");
  const DevicePtr speaker = Added();
  ASSERT_TRUE(speaker);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDevice"), "homeGridId"), "bedroom");
  EXPECT_EQ(speaker->homeGrid, "bedroom");
}

TEST_F(Speaker, OnlyTheSameSpeakerIsPutOnANetworkAgain) {
  Configure();
  const DevicePtr speaker = Added();
  SetupContext::o().SetSpeaker(SpeakerKind::SoundBox, {CDataSoundBox::o().currentRoom(), speaker});
  // The first set-up registered the speaker. Without forgetting that request, the check for no
  // addDevice at the end would fail.
  cloud().ForgetRequests();
  hardware().handOver.clear();

  Configure(SetupType::TYPE_SOUNDBOX_RESET);  // It is still online, so the speaker that calls is another.
  EXPECT_EQ(Failure(), "配置的音箱与实际音箱不匹配");
  EXPECT_THAT(hardware().handOver, IsEmpty());
  Sim("device online " + speaker->_id);  // After a failure its news ends nothing.
  EXPECT_EQ(Top(), "CModuleSoundBoxInitViewFail");

  Sim("device offline " + speaker->_id);
  Tap("tryAgain");
  Tap("submit");
  Added();
  // A speaker put on a network again gets the key it already has, which is why no new registration
  // is needed.
  EXPECT_EQ(json::Text(hardware().handOver, "password"), speaker->deviceKey);
  EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());
}

// It keeps its id, so it may be back online before it has called the phone; what it does after that ends
// nothing.
TEST_F(Speaker, ASpeakerPutOnANetworkAgainMayBeOnlineBeforeItCalls) {
  Configure();
  const DevicePtr speaker = Added();
  SetupContext::o().SetSpeaker(SpeakerKind::SoundBox, {CDataSoundBox::o().currentRoom(), speaker});
  // The commands in `afterwards` run once the page of success is up, and `handedOver` says whether
  // the speaker should still get its server and key after that.
  const struct {
    const char* trace;
    std::vector<std::string> afterwards;
    bool handedOver;
  } cases[] = {
      {"it never says its MAC", {"pairing flaw mute"}, false},
      {"another speaker calls", {"pairing speaker A4CF13000000", "pairing flaw none"}, false},
      {"it calls after all", {"pairing speaker " + speaker->serialno, "pairing flaw offline"}, true},
  };
  for (const auto& [trace, afterwards, handedOver] : cases) {
    SCOPED_TRACE(trace);
    Sim("pairing flaw deaf");
    Sim("device offline " + speaker->_id);
    hardware().handOver.clear();
    Configure(SetupType::TYPE_SOUNDBOX_RESET);
    Sim("device online " + speaker->_id);
    EXPECT_EQ(Top(), "CModuleSoundBoxInitViewSuc");

    for (const std::string& command : afterwards) Sim(command);
    if (handedOver) {
      // The page of success does not stop the hand-over: a speaker that calls late still gets its
      // key.
      ASSERT_TRUE(WaitFor([&] { return !hardware().handOver.empty(); }, 40));
      EXPECT_EQ(json::Text(hardware().handOver, "password"), speaker->deviceKey);
    }
    Wait(kLongWait);  // Past the wait for its call, and for its coming online after the hand-over.
    EXPECT_EQ(Top(), "CModuleSoundBoxInitViewSuc");
    EXPECT_EQ(hardware().handOver.empty(), !handedOver);
    Tap("submit");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }
  // The single request is from the first Configure(); the three rounds of resetting add none.
  EXPECT_THAT(cloud().Requests("addDevice"), testing::SizeIs(1));
}

TEST_F(Speaker, EachFailureSaysWhy) {
  Configure();
  // Each case spoils the set-up between going back and submitting again. The last one answers with
  // code 200 but no device, which must count as a failure although the code says success.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Refuse("addDevice", "房间已满"); }, "房间已满"},
      {[&] { Sim("pairing flaw mute"); }, "配网失败"},
      {[&] { cloud().Override("addDevice", R"({"code": 200, "codetxt": "成功"})"_json); }, "服务器异常"},
  };
  for (const auto& [spoil, reason] : cases) {
    // In the first round this leaves the set-up that Configure() started, and in later rounds the
    // page of failure. The Wi-Fi entry is kept, so submit alone starts again.
    Tap("back_btn");
    spoil();
    Tap("submit");
    EXPECT_EQ(Failure(), reason);
    ExpectQuietNetwork();
  }
  Tap("btn_ok");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(Speaker, APortThatWasTakenIsTriedAgainAndALateSpeakerStillCounts) {
  // OnLog() fails the test on any line above debug level that is not allowed beforehand.
  AllowLog("Cannot listen on port 5566");
  Sim("pairing flaw offline");
  // Holds the port the phone listens on, so that its first attempt fails. The optional lets the
  // test give the port up at a chosen moment.
  std::optional<io::TcpServer> squatter(std::in_place, io::Endpoint{PhoneAddress(), 5566}, nullptr);
  Configure();
  squatter.reset();
  // Reaching this text means that a later attempt got the port and the speaker has called.
  Until("text=等待音箱上线......", 40);
  EXPECT_EQ(Failure(), "配网失败");
  // The wait has already ended in failure, yet the speaker's coming online still turns it into
  // success, unlike after the mismatch in the test of resetting.
  Sim("device online " + CDataSoundBox::o()._id);
  EXPECT_EQ(Top(), "CModuleSoundBoxInitViewSuc");
}

TEST_F(Speaker, SettingsGoThroughTheServer) {
  SetupContext::o().SetSpeakerRoom(SpeakerKind::Vesk, CDataSoundBox::o().currentRoom());
  CDataSoundBoxVesk::o().AddSoundBox("aa");
  AfterAction();
  EXPECT_EQ(Sent("addDevice"),
            R"({"homeGridId":"study","deviceType":"soundBox","serialno":"aa","e_model":"soundBox_vesk"})");

  // The id is there only after the server's answer, so it is read after AfterAction().
  const std::string id = CDataSoundBoxVesk::o()._id;
  std::vector<std::string> events;
  for (const char* type : {"KSelectBlueDevice", "KDataSoundBoxSlience"}) {
    CEventBus::o().AddEventListener(
        type, Bind([&](const EventContext& event) { events.emplace_back(event.type); }));
  }
  // The speaker is still offline, so this ends in a message and raises no event. The single
  // KSelectBlueDevice expected below belongs to the second call.
  CDataSoundBox::selectBluetooth("00:11", id);
  Until("text=音箱不在线");

  Sim("device online " + id);
  CDataSoundBox::startSearchBluetooth(id);
  CDataSoundBox::selectBluetooth("00:11", id);
  CDataSoundBox::RequestSlience(id, 27000, -1);
  CDataSoundBox::RequestUserBinder(id, true);
  AfterAction();
  // Quiet hours and single wake both report with KDataSoundBoxSlience, so a listener cannot tell
  // from the type which of them changed.
  EXPECT_THAT(events,
              testing::ElementsAre("KSelectBlueDevice", "KDataSoundBoxSlience", "KDataSoundBoxSlience"));
  EXPECT_EQ(cloud().LastRequest("appToSoundBox").at("data"), R"({"type": 1002, "address": "00:11"})"_json);
  // Times are seconds after midnight: 27000 is 7.5 * 3600, or 07:30. The -1 of an unset side is
  // sent as it is.
  EXPECT_EQ(cloud().LastRequest("remoteControll").at("props"),
            R"([{"name": "silenceStart", "method": "set", "value": 27000},
                {"name": "silenceEnd", "method": "set", "value": -1}])"_json);
  EXPECT_EQ(cloud().LastRequest("soundboxUseBind").at("useBind"), true);
}

}  // namespace
}  // namespace domovane
