#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "navigation/adding.h"
#include "navigation/speakers.h"
#include "platform/ui/ui.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class BluetoothSource : public Journey {
 protected:
  static constexpr char kSpeaker[] = "study-speaker";
  static constexpr double kTimeOut = 20;

  void SetUp() override { SignIn(); }

  // By the speaker's page and its settings key.
  void OpenDialog() {
    if (!Screens::IsOpen(screen::CModuleDeviceInfoView)) {
      OpenDeviceSettings(kSpeaker);
    }
    Tap("btn_bluetooth");
  }

  void Search() {
    OpenDialog();
    Tap("connect");
    UntilScreen(screen::CModuleSoundBoxBlueToothView);
  }

  static ui::List& List() {
    return Screens::View(screen::CModuleSoundBoxBlueToothView)->Child<ui::List>("list");
  }
  static std::string Page() {
    return Screens::View(screen::CModuleSoundBoxBlueToothView)->Child<ui::Controller>("c1").page();
  }

  Json Command() { return cloud().LastRequest("appToSoundBox").at("data"); }
};

TEST_F(BluetoothSource, TheSpeakerSearchesAndConnectsToTheChosenDevice) {
  OpenDialog();
  Until("connect");
  Shot("SoundBluetoothDialog");
  Tap("connect");
  UntilScreen(screen::CModuleSoundBoxBlueToothView);
  EXPECT_EQ(Command(), R"({"type": 1001})"_json);
  EXPECT_EQ(json::Text(cloud().LastRequest("appToSoundBox"), "deviceId"), kSpeaker);

  Until("text=车载播放器");
  Until("text=搜索完成");
  Wait(3);  // The search's toast goes before the list is pictured.
  Shot("CModuleSoundBoxBlueToothView");
  EXPECT_EQ(List().count(), 3);
  TapRow("list", 1);
  EXPECT_EQ(Command(), R"({"type": 1002, "address": "A8:9C:ED:03:44:B2"})"_json);
  // The server took it: the page closes onto the information page.
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID(kSpeaker)->GetProperty("bluetoothAddress"), "A8:9C:ED:03:44:B2");

  Tap("btn_bluetooth");
  Tap("disconnect");
  EXPECT_EQ(Command(), R"({"type": 1004})"_json);
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID(kSpeaker)->GetProperty("bluetoothAddress"), "");
  Tap("btn_bluetooth");
  Tap("btn_cancle");
  EXPECT_FALSE(Shows("disconnect"));
}

// However the speaker answers, the page lists what it can and ends on a list or on the nothing-found state.
TEST_F(BluetoothSource, WhatTheSpeakerReportsIsListedAsItCame) {
  const struct {
    const char* flaw;
    int rows;
    const char* page;
  } cases[] = {
      {"twice", 2, "list"},     // A device reported twice is listed twice.
      {"garbled", 1, "list"},   // Reports that name no device are dropped.
      {"nothing", 0, "empty"},  // The search ends without a report.
  };
  for (const auto& [flaw, rows, page] : cases) {
    SCOPED_TRACE(flaw);
    Sim(std::string("speaker bluetooth ") + flaw);
    Search();
    Until("text=搜索完成");
    EXPECT_EQ(List().count(), rows);
    EXPECT_EQ(Page(), page);
    Tap("back_btn");
    Tap("back_btn");
  }
}

TEST_F(BluetoothSource, ASilentSpeakerEndsInNothingFoundAndATapSearchesAgain) {
  Sim("speaker bluetooth silent");
  Search();
  Wait(kTimeOut - 1);
  EXPECT_EQ(Page(), "list");
  Wait(1.5);
  EXPECT_EQ(Page(), "empty");
  Shot("CModuleSoundBoxBlueToothView-empty");

  // A report that comes late still lists its device.
  cloud().Push(sim().account(), "onSoundBoxMsg",
               R"({"type": 1003, "devices": {"name": "", "address": "11:22:33:44:55:66"}})"_json);
  Until("text=11:22:33:44:55:66");
  EXPECT_EQ(Page(), "list");

  Sim("speaker bluetooth none");
  cloud().ForgetRequests();
  cloud().Push(sim().account(), "onSoundBoxMsg", R"({"type": 1005})"_json);
  Wait(kTimeOut + 1);  // A finished search with rows keeps them.
  EXPECT_EQ(List().count(), 1);
  EXPECT_EQ(cloud().Requests("appToSoundBox").size(), 0u);
}

TEST_F(BluetoothSource, ARefusedCommandSaysWhyAndTheEmptyStateSearchesAgain) {
  Sim("device offline " + std::string(kSpeaker));
  Search();
  Until("text=音箱不在线");
  Wait(kTimeOut + 1);
  EXPECT_EQ(Page(), "empty");
  Sim("device online " + std::string(kSpeaker));
  Tap("empty");
  Until("text=小林的手机");
  EXPECT_EQ(cloud().Requests("appToSoundBox").size(), 2u);
  // A refused choice leaves the page open.
  Sim("device offline " + std::string(kSpeaker));
  TapRow("list", 0);
  Until("text=音箱不在线");
  EXPECT_EQ(Top(), "CModuleSoundBoxBlueToothView");
}

// The server takes a choice after the user has left its page and opened the search again: the new page stays,
// since nothing has been chosen on it.
TEST_F(BluetoothSource, ALateAcceptanceForAPageThatWasLeftClosesNoOther) {
  Search();
  Until("text=搜索完成");
  DelayOnce("appToSoundBox", 10);
  TapRow("list", 1);
  Wait(6);  // The busy indicator has given up.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  Search();
  Wait(6);  // Past the late acceptance.
  EXPECT_EQ(Top(), "CModuleSoundBoxBlueToothView");
  TapRow("list", 0);  // Its own choice closes it.
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
}

// A slow server outlasts the busy indicator: another tap meanwhile chooses nothing more. A refusal lets the
// user choose again.
TEST_F(BluetoothSource, ATapWhileAChoiceIsOnItsWaySendsNothingMore) {
  Search();
  Until("text=搜索完成");
  const auto selects = [this] {
    std::size_t sent = 0;
    for (const JsonObject& request : cloud().Requests("appToSoundBox")) {
      sent += json::Int(json::Object(request).at("data"), "type") == 1002 ? 1 : 0;
    }
    return sent;
  };
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "appToSoundBox", .once = true, .text = "音箱忙"});
  TapRow("list", 0);
  Until("text=音箱忙");
  EXPECT_EQ(Top(), "CModuleSoundBoxBlueToothView");
  DelayOnce("appToSoundBox", 10);
  TapRow("list", 1);
  const Json chosen = Command();
  Wait(6);  // The busy indicator has given up.
  TapRow("list", 2);
  EXPECT_EQ(selects(), 2U);
  UntilScreen(screen::CModuleDeviceInfoView, 10);
  EXPECT_EQ(Command(), chosen);
  EXPECT_EQ(selects(), 2U);
}

TEST_F(BluetoothSource, WithoutASpeakerThePageReturnsAtOnce) {
  Open(screen::CModuleDeviceInfoView, CDataMainData::o().GetDeviceByID(kSpeaker));
  Open(screen::CModuleSoundBoxBlueToothView, nullptr);
  Wait(1);
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
  EXPECT_EQ(cloud().Requests("appToSoundBox").size(), 0u);
}

}  // namespace
}  // namespace domovane
