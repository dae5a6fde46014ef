#include "account/model/connect_server.h"
#include "framework/view/scene.h"
#include "net/net_manager.h"
#include "platform/ui/ui.h"
#include "speakers/model/sound_box.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

constexpr char kAccessPoint[] = "jlaqfdsdyprzmqb";
constexpr double kCountdownOver = 11;  // Seconds until the next key may be pressed.

class SpeakerAccessPoint : public SetupJourney {
 protected:
  void SetUp() override {
    SignIn();
    SetupContext::o().SetSpeakerRoom(SpeakerKind::SoundBox, CDataMainData::o().GetRoomByID("study"));
  }

  // From the study's add page to the page that takes the phone to the speaker's network, once its key may
  // be pressed.
  void Begin(std::string_view password = kPassword) {
    OpenRoom("study");
    Tap("topbar_right");
    Tap("text=智能音箱");
    Tap("text=智能语音音箱");
    ConfirmWifi(password);
    Tap("airsubmit");
    Tap("submit");
    UntilScreen(screen::CModuleSoundBoxAPInit2View);
    Wait(kCountdownOver);
  }

  static bool NextEnabled() {
    return Screens::View(screen::CModuleSoundBoxAPInit2View)->Child<ui::Object>("submit").enabled();
  }
};

TEST_F(SpeakerAccessPoint, TakesThePhoneToTheSpeakerAndBack) {
  Begin(R"(say "hi"\)");
  Shot("CModuleSoundBoxAPInit2View");
  EXPECT_FALSE(CNetManager::o().isConnected());
  Tap("submit");
  // The confirmation names the network that the user was just sent to: any other name would have him look
  // for a network that no speaker opens.
  EXPECT_EQ(TextOf("hintText"), "确认已经连接网络 \n\"jlaqfdsdyprzmqb\" \n点击\"下一步\"");
  Tap("submit");  // Still at home.
  EXPECT_EQ(TextOf("hintText"), "网络连接错误,\n请连接网络\"jlaqfdsdyprzmqb\" \n ");

  Sim(std::string("phone wifi ") + kAccessPoint);
  Tap("submit");
  EXPECT_FALSE(NextEnabled());  // The count starts again: 10 down to 1, then the key at the eleventh second.
  Until("text:请再次切换至手机WIFI设置界面", 5);  // The speaker has answered.
  Shot("CModuleSoundBoxAPInit2View-answered");
  EXPECT_EQ(hardware().heard->password, R"(say "hi"\)");  // Escaped on the way, whole on arrival.
  Back();  // Neither back key leaves the speaker's network behind.
  EXPECT_EQ(Top(), "CModuleSoundBoxAPInit2View");
  EXPECT_EQ(TextOf("hintText"), "网络连接错误,\n请断开网络\"jlaqfdsdyprzmqb\" \n ");

  ASSERT_TRUE(WaitFor([] { return Shows("text=1秒后可点击下一步"); }, kCountdownOver));
  EXPECT_FALSE(NextEnabled());
  Wait(1.1);
  EXPECT_TRUE(NextEnabled());
  Tap("submit");
  EXPECT_EQ(TextOf("submit"), "我已连接网络");
  Tap("submit");
  EXPECT_EQ(TextOf("hintText"), "网络连接错误,请连接网络 Home-2.4G");
  Sim(std::string("phone wifi ") + kSsid);
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitView3);
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 40);
  const DevicePtr speaker = CDataMainData::o().GetDeviceByID(CDataSoundBox::o()._id);
  ASSERT_TRUE(speaker);
  EXPECT_EQ(json::Text(hardware().handOver, "serialno"), speaker->serialno);
  EXPECT_TRUE(phone().Calls("startSmartLink").empty());
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_TRUE(CNetManager::o().isConnected());
  ExpectQuietNetwork();  // The speaker would hear the phone's address again.
}

// However the phone leaves the page, it is back on its server and broadcasts nothing.
TEST_F(SpeakerAccessPoint, LeavingBringsTheServerBack) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the phone's back key" : "the page's back key");
    Begin();
    Tap("submit");
    Sim(std::string("phone wifi ") + kAccessPoint);
    Tap("submit");
    Sim(std::string("phone wifi ") + kSsid);
    byKey ? Back() : Tap("back_btn");
    EXPECT_EQ(Top(), "CModuleSoundBoxAPInitView");
    Wait(3);
    EXPECT_TRUE(CNetManager::o().isConnected());
    Sim(std::string("phone wifi ") + kAccessPoint);
    hardware().heard.reset();
    Wait(3);
    EXPECT_FALSE(hardware().heard);
    Sim(std::string("phone wifi ") + kSsid);
    GoHome();
  }
}

// A speaker that says nothing fails the network screen, which stops the broadcast of the phone's address,
// and trying again leads back to the speaker's network.
TEST_F(SpeakerAccessPoint, ASpeakerThatSaysNothingFailsAndTriesAgainFromItsNetwork) {
  Sim("pairing flaw mute");
  Begin();
  Tap("submit");
  Sim(std::string("phone wifi ") + kAccessPoint);
  Tap("submit");
  Wait(kCountdownOver);
  Tap("submit");
  Sim(std::string("phone wifi ") + kSsid);
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitView3);
  ASSERT_TRUE(WaitFor([&] { return hardware().heard.has_value(); }, 5));
  EXPECT_EQ(hardware().heard->phoneAddress, PhoneAddress());
  UntilScreen(screen::CModuleSoundBoxInitViewFail, kLongWait);
  EXPECT_EQ(TextOf("error"), "配网失败");
  hardware().flaw = sim::PairingMode::Flaw::None;
  hardware().heard.reset();
  Wait(3);
  EXPECT_FALSE(hardware().heard);
  Tap("tryAgain");
  EXPECT_EQ(Top(), "CModuleSoundBoxAPInitView");
}

}  // namespace
}  // namespace domovane
