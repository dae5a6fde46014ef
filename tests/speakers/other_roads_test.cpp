#include <fmt/core.h>

#include "framework/view/scene.h"
#include "platform/shell/shell.h"
#include "platform/ui/ui.h"
#include "provisioning/model/wifi_init.h"
#include "speakers/model/sound_box.h"
#include "tests/support/setup_journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;

class SpeakerRoads : public SetupJourney {
 protected:
  static std::string ListPage(const AnyScreenId& id) {
    return Screens::View(id)->Child<ui::Controller>("c1").page();
  }
  void SetUp() override {
    SignIn();
    const RoomPtr study = CDataMainData::o().GetRoomByID("study");
    SetupContext::o().SetSpeakerRoom(SpeakerKind::SoundBox, study);
    SetupContext::o().SetSpeakerRoom(SpeakerKind::Vesk, study);
  }

  void ToVeskNetwork(SetupType type = SetupType::TYPE_VESK_ADD) {
    Open(screen::CModuleWifiInitView, {.type = type});
    ConfirmWifi();
    Tap("submit");
    Tap("submit");
  }

  int Plays() { return static_cast<int>(phone().Calls("startVoiceRecoder").size()); }
};

// From the study's add page.
TEST_F(SpeakerRoads, TheVeskSpeakerHearsTheNetworkAsASound) {
  OpenRoom("study");
  Tap("topbar_right");
  Tap("text=智能音箱");
  Tap("text=乐珀珀音箱");
  ConfirmWifi(R"(p#w"d)");
  UntilScreen(screen::CModuleSoundBoxVeskInitView1);
  EXPECT_EQ(TextOf("topbar_title"), "开始添加");
  Tap("submit");
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxVeskInitView3);
  // Played once, then again a second after each play ends.
  EXPECT_EQ(phone().Calls("startVoiceRecoder").at(0).Text(0),
            fmt::format(R"({}#p#w"d#{})", kSsid, PhoneAddress()));
  Until("text=等待音箱上线......", 40);
  const int plays = Plays();
  EXPECT_GE(plays, 2);
  Shot("CModuleSoundBoxVeskInitView3-waiting");
  UntilScreen(screen::CModuleSoundBoxVeskInitViewSuc, 40);
  EXPECT_EQ(Plays(), plays);  // No play after the speaker was found.
  EXPECT_FALSE(phone().Calls("stopVoiceRecoder").empty());
  const DevicePtr speaker = CDataMainData::o().GetDeviceByID(CDataSoundBoxVesk::o()._id);
  ASSERT_TRUE(speaker);
  EXPECT_EQ(speaker->e_model, "soundBox_vesk");
  EXPECT_EQ(
      Sent("addDevice"),
      fmt::format(
          R"({{"homeGridId":"study","deviceType":"soundBox","serialno":"{}","e_model":"soundBox_vesk"}})",
          speaker->serialno));
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  ExpectQuietNetwork();
}

TEST_F(SpeakerRoads, EachVeskFailureSaysWhyAndStartsAgainFromTheFirstPage) {
  ToVeskNetwork();
  Shot("CModuleSoundBoxVeskInitView3");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { Sim("pairing flaw garbage"); }, "配网失败"},  // a report that is no MAC address
      {[&] { Refuse("addDevice", "房间已满"); }, "房间已满"},
      {[&] { Sim("pairing flaw late"); }, "配网失败"},
  };
  for (const auto& [spoil, reason] : cases) {
    SCOPED_TRACE(reason);
    Tap("back_btn");
    spoil();
    Tap("submit");
    UntilScreen(screen::CModuleSoundBoxVeskInitViewFail, kLongWait);
    EXPECT_EQ(TextOf("error"), reason);
    const int plays = Plays();
    Wait(5);
    EXPECT_EQ(Plays(), plays);
    Tap("back_btn");
    EXPECT_EQ(Top(), "CModuleSoundBoxVeskInitView1");
    Sim("pairing flaw none");
    Tap("submit");
    Tap("submit");
  }
  GoHome();
  ExpectQuietNetwork();
}

TEST_F(SpeakerRoads, AVeskSpeakerPutOnANetworkAgainMustBeTheSameOne) {
  SetupContext::o().SetSpeaker(
      SpeakerKind::Vesk, {CDataSoundBoxVesk::o().currentRoom(), std::make_shared<DModelMainDeviceInfo>()});
  ToVeskNetwork(SetupType::TYPE_VESK_RESET);
  EXPECT_EQ(TextOf("topbar_title"), "网络连接");
  UntilScreen(screen::CModuleSoundBoxVeskInitViewFail, kLongWait);
  EXPECT_EQ(TextOf("error"), "配置的音箱与实际音箱不匹配");
  EXPECT_THAT(cloud().Requests("addDevice"), IsEmpty());
  EXPECT_THAT(hardware().handOver, IsEmpty());
}

// Nothing in the app enters the start and instruction pages; opened, they lead to the choice and to
// smart-link.
TEST_F(SpeakerRoads, TheStartAndInstructionPagesLeadOn) {
  Open(screen::CModuleSoundBoxInitView1, SetupType::TYPE_SOUNDBOX_RESET);
  EXPECT_EQ(TextOf("topbar_title"), "开始配网");
  Tap("submit");
  EXPECT_EQ(Top(), "CModuleSoundBoxInitChoseView");

  CDataWifiInit::o().SetNetwork(kSsid, kPassword);
  Open(screen::CModuleSoundBoxInitView2, SetupType::TYPE_SOUNDBOX_ADD);
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitView3);
  const auto told = phone().Calls("startSmartLink");
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0].Text(0), kSsid);
  EXPECT_EQ(told[0].Text(1), kPassword);
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 40);
  EXPECT_THAT(cloud().Requests("addDevice"), testing::SizeIs(1));

  // With no choice behind it, back from the network screen is the instruction page.
  GoHome();
  Open(screen::CModuleSoundBoxInitView2, SetupType::TYPE_SOUNDBOX_ADD);
  Tap("submit");
  UntilScreen(screen::CModuleSoundBoxInitView3);
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleSoundBoxInitView2");
}

// Told over Bluetooth, once, the speaker is registered at once after its call.
TEST_F(SpeakerRoads, TheBluetoothRoadTellsThePickedSpeaker) {
  Open(screen::CModuleSoundBoxInitView1, SetupType::TYPE_SOUNDBOX_ADD);
  EXPECT_EQ(TextOf("topbar_title"), "开始添加");
  CDataWifiInit::o().SetNetwork(kSsid, kPassword);
  Open(screen::CModuleSoundBoxInitView31,
       {.type = SetupType::TYPE_SOUNDBOX_ADD, .address = "4C:A1:61:00:2B:07"});
  Wait(2.5);
  Until("text=10%", 1);  // The ring shows the count of "正在配置中......10%".
  EXPECT_FALSE(WaitFor([] { return TextOf("title") == "20%"; }, 1.5));
  Shot("CModuleSoundBoxInitView31");
  const auto sent = phone().Calls("sendContentByBluetooth");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].Text(0), "4C:A1:61:00:2B:07");
  EXPECT_EQ(sent[0].Text(1),
            fmt::format(R"({{"ssid":"{}","password":"{}","sender_ip":"{}","security":"wpa2"}})", kSsid,
                        kPassword, PhoneAddress()));
  Until("text=等待音箱上线......", 10);
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 40);
  Tap("submit");
  ExpectQuietNetwork();
}

// A server that registers a speaker after the user has left its set-up, and started another, tells the new
// one nothing: no speaker has called it yet.
TEST_F(SpeakerRoads, ALateRegistrationForAScreenThatWasLeftEndsNoOther) {
  CDataWifiInit::o().SetNetwork(kSsid, kPassword);
  DelayOnce("addDevice", 10);
  const auto open = [&] {
    Open(screen::CModuleSoundBoxInitView31,
         {.type = SetupType::TYPE_SOUNDBOX_ADD, .address = "4C:A1:61:00:2B:07"});
  };
  open();
  ASSERT_TRUE(WaitFor([&] { return !cloud().Requests("addDevice").empty(); }, 20));
  Wait(6);  // The busy indicator has given up.
  Tap("back_btn");
  Sim("pairing flaw deaf");  // The speaker of the new set-up does not hear the network.
  open();
  Wait(6);  // Past the late answer.
  EXPECT_FALSE(Shows("text=等待音箱上线......"));
  EXPECT_FALSE(Screens::View(screen::CModuleSoundBoxInitView31)->Child("submit").enabled());
  EXPECT_EQ(CDataSoundBox::o()._id, "");
}

// The phone's own scan lists each address once, under the first text that named it; the picked speaker is
// told the network.
TEST_F(SpeakerRoads, ThePhonesScanListsEachSpeakerOnceAndThePickedOneIsTold) {
  CDataWifiInit::o().SetNetwork(kSsid, kPassword);
  Sim("pairing flaw deaf");
  Open(screen::CModuleSoundBoxInitViewblue, SetupType::TYPE_SOUNDBOX_ADD);
  Until("text=邻居的耳机@F0:5C:77:1A:90:3E", 5);
  Wait(20);  // A device heard before the wait ends keeps the list.
  EXPECT_EQ(ListPage(screen::CModuleSoundBoxInitViewblue), "list");

  EXPECT_FALSE(Shows("empty"));
  Sim("pairing flaw none");
  Back();
  Open(screen::CModuleSoundBoxInitViewblue, SetupType::TYPE_SOUNDBOX_ADD);
  Until("text=小维音箱@4C:A1:61:00:2B:07", 5);
  Wait(4);
  Shot("CModuleSoundBoxInitViewblue");
  EXPECT_TRUE(Shows("text=邻居的耳机@F0:5C:77:1A:90:3E"));
  EXPECT_FALSE(Shows("text=小维音箱@4C:A1:61:00:2B:07@paired"));
  Tap("text=小维音箱@4C:A1:61:00:2B:07");
  UntilScreen(screen::CModuleSoundBoxInitView31);
  EXPECT_THAT(phone().Calls("cancleBluetoothScan"), testing::Not(IsEmpty()));
  EXPECT_EQ(phone().Calls("sendContentByBluetooth").at(0).Text(0), "4C:A1:61:00:2B:07");
  UntilScreen(screen::CModuleSoundBoxInitViewSuc, 60);
}

// A failed Bluetooth set-up has no choice page behind it: trying again, or going back, leads to the list of
// the phone's scan, and from there home.
TEST_F(SpeakerRoads, AFailedBluetoothSetUpLeadsBackToTheScan) {
  CDataWifiInit::o().SetNetwork(kSsid, kPassword);
  Sim("pairing flaw garbage");  // A report that is no MAC address.
  for (const char* key : {"tryAgain", "back_btn"}) {
    SCOPED_TRACE(key);
    Open(screen::CModuleSoundBoxInitViewblue, SetupType::TYPE_SOUNDBOX_ADD);
    Until("text=小维音箱@4C:A1:61:00:2B:07", 5);
    Tap("text=小维音箱@4C:A1:61:00:2B:07");
    UntilScreen(screen::CModuleSoundBoxInitViewFail, 30);
    EXPECT_EQ(TextOf("error"), "配网失败");
    Tap(key);
    EXPECT_EQ(Top(), "CModuleSoundBoxInitViewblue");
    Tap("back_btn");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }
  Open(screen::CModuleSoundBoxInitView31,
       {.type = SetupType::TYPE_SOUNDBOX_ADD, .address = "4C:A1:61:00:2B:07"});
  UntilScreen(screen::CModuleSoundBoxInitViewFail, 30);
  Tap("back_btn");  // Entered from nowhere, it goes home.
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(SpeakerRoads, AScanThatHearsNothingOffersAnother) {
  // The phone hears no device at all.
  sim().Get<sim::Phone>().On("startBluetoothScan", [](const sim::ShellCall&) {});
  Open(screen::CModuleSoundBoxInitViewblue, SetupType::TYPE_SOUNDBOX_ADD);
  Wait(21);
  Shot("CModuleSoundBoxInitViewblue-nothing");
  Tap("empty");
  EXPECT_THAT(phone().Calls("startBluetoothScan"), testing::SizeIs(2));
  shell::SendMessage("ScanedBlueDevice", "音箱");  // Heard late, and with no "@": the name is the address.
  Until("text=音箱", 2);
  Tap("text=音箱");
  UntilScreen(screen::CModuleSoundBoxInitView31);
  EXPECT_EQ(phone().Calls("sendContentByBluetooth").at(0).Text(0), "音箱");
}

}  // namespace
}  // namespace domovane
