#include "home/model/control/command_sender.h"

#include "home/model/control/data_control.h"
#include "home/model/services/data_dev.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kLevelOnly[] = {"level"};
constexpr SenderRow kDimmer{"CDataDimmer", "KDataDimmer", kLevelOnly};

class CommandSenderTest : public ModelFixture {
 protected:
  CommandSenderTest() {
    // The home goes in first, because Open() looks its device up there. The sender is bound
    // already, as member initialisers run before this body.
    PushHome(R"([{"_id": "a"}, {"_id": "b"}])"_json);
    Watch({"KDataDimmer", "KSendRemoteControl", "KDataGetExtraKeys"});
    Open("a");
  }

  void Open(const std::string& id) { sender.Enter(CDataControl::o().ParamFor(*Device(id))); }

  // Stores the level as text in the control data but sends it as a number, so a request carries 2
  // and not "2".
  void Dim(int level) {
    sender.GetControlData()->SetProperty("level", std::to_string(level));
    sender.SendDataAsState("level", level);
  }

  static std::vector<Json> SentValues() {
    std::vector<Json> values;
    for (const auto& call : server().calls) values.push_back(call.body.at_pointer("/props/0/value"));
    return values;
  }

  CommandSender& sender = CommandSender::Of(kDimmer);
};

TEST_F(CommandSenderTest, OnePropertyGoesOutAtOnce) {
  sender.SendData("status", "1");
  // The options outrank the open device: the request names b while a is open, and the empty value
  // is written as null.
  sender.SendData("wind", {}, {.method = "inc", .notControlDevice = true, .deviceId = "b"});

  ASSERT_EQ(server().calls.size(), 2u);
  EXPECT_EQ(server().calls[0].route, "main.userHandler.remoteControll");
  EXPECT_FALSE(server().calls[0].showsLoading);
  EXPECT_EQ(json::Write(server().calls[0].body),
            R"({"deviceId":"a","props":[{"name":"status","method":"set","value":"1"}]})");
  EXPECT_EQ(
      json::Write(server().calls[1].body),
      R"({"deviceId":"b","props":[{"name":"wind","method":"inc","value":null}],"notControlDevice":true})");
  EXPECT_THAT(events, ElementsAre("KSendRemoteControl", "KSendRemoteControl"));
}

TEST_F(CommandSenderTest, ABurstOfStatesEndsInOneMoreSendOfTheLast) {
  Dim(1);
  Pass(0.1);
  Dim(2);
  Pass(0.25);
  // At 0.35 s this replaces the waiting 2 without starting the wait anew: 3 is out by 0.41 s, and
  // 2 is not sent at all.
  Dim(3);
  EXPECT_THAT(SentValues(), ElementsAre(1));
  Pass(0.06);
  EXPECT_THAT(SentValues(), ElementsAre(1, 3));

  Dim(4);
  // After the flush 4 goes out once, not a second time when the wait ends, and 5 then leaves at
  // once.
  sender.FlushRemoteData();
  Pass(0.31);
  EXPECT_THAT(SentValues(), ElementsAre(1, 3, 4));
  Dim(5);
  EXPECT_THAT(SentValues(), ElementsAre(1, 3, 4, 5));
}

TEST_F(CommandSenderTest, AWaitingStateIsSentBeforeItsDeviceGoes) {
  Dim(1);
  Dim(2);
  // The 2 is still waiting here; leaving sends it, addressed to a, before b is opened.
  sender.Exit();
  Open("b");
  Dim(3);
  Open("a");
  Pass(1);

  EXPECT_THAT(SentValues(), ElementsAre(1, 2, 3));
  EXPECT_EQ(server().calls[1].body.at("deviceId"), "a");
  EXPECT_EQ(server().calls[2].body.at("deviceId"), "b");
}

TEST_F(CommandSenderTest, RecordingRedrawsButSendsNothing) {
  CDataControl::o().SetEnterType(PanelMode::Record);
  sender.SendData("status", "1");
  sender.SendDataAndRedraw("status", "1");
  Dim(1);
  EXPECT_THAT(server().calls, IsEmpty());
  EXPECT_THAT(events, ElementsAre("KDataDimmer", "KDataDimmer", "KSendRemoteControl"));
}

TEST_F(CommandSenderTest, ACodeTestKeepsTheSpeakerContextAndSendsTestCodes) {
  sender.Exit();
  // The panel is entered with an empty parameter, so the terminal, kind and code in the request
  // come from what is set here beforehand.
  CDataDev::o().SetSoundboxInfo(Device("b"));
  CDataDev::o().SetType("fan");
  CDataDev::o().SetIrCode("77");
  CDataControl::o().SetEnterType(PanelMode::CodeTest);
  sender.Enter(PanelParam());
  Dim(2);

  ASSERT_EQ(server().calls.size(), 1u);
  EXPECT_EQ(server().calls[0].route, "main.deviceHandler.sendTestIrCodeWithProps");
  EXPECT_EQ(server().calls[0].body, R"({"typeCode": "77", "deviceType": "fan", "terminalId": "b",
                                        "props": [{"name": "level", "method": "set", "value": 2}]})"_json);
}

TEST_F(CommandSenderTest, ExtraKeysAreFetchedOncePerVisitAndStayWithTheirDevice) {
  sender.GetExtendKeys();
  sender.Exit();
  Open("b");
  sender.GetExtendKeys();
  // The answer for a arrives while b is open, so it announces nothing.
  server().calls[0].reply(R"({"code": 200, "data": [{"name": "of-a"}]})"_json);
  EXPECT_THAT(events, IsEmpty());

  server().calls[1].reply(R"({"code": 200, "data": [{"name": "of-b"}]})"_json);
  // The keys of b are held by now: this announces them again without a third request.
  sender.GetExtendKeys();
  EXPECT_THAT(events, ElementsAre("KDataGetExtraKeys", "KDataGetExtraKeys"));
  EXPECT_EQ(sender.extend.at(0).name, "of-b");
  EXPECT_EQ(server().calls.size(), 2u);

  sender.Exit();
  Open("a");
  sender.GetExtendKeys();
  EXPECT_EQ(server().calls.size(), 3u);
}

}  // namespace
}  // namespace domovane
