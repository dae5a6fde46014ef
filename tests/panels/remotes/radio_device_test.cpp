#include "home/model/control/data_control.h"
#include "home/model/study/study.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

using RadioDevices = RemoteJourney;

TEST_F(RadioDevices, ADoorSendsItsStateUntested) {
  SignIn();
  OpenDevice("kitchen-door");
  EXPECT_EQ(Page(), "closed");
  EXPECT_TRUE(Shows("extra"));
  Shot("CModuleDoor");

  // No learnt code is asked for, and open goes as the whole state, a number, with the kind.
  EXPECT_EQ(Press("openButton"), "status=1");
  EXPECT_EQ(Page(), "open");
  Wait(1);
  Shot("CModuleDoor-open");

  // The throttled state opens no echo window, so the door's own report shows at once.
  Press("closeButton");
  Sim("device set kitchen-door status 1");
  EXPECT_EQ(Page(), "open");
  Wait(1);

  cloud().ForgetRequests();
  Tap("closeButton");
  Wait(0.4);
  const auto bodies = cloud().Requests("remoteControll");
  ASSERT_EQ(bodies.size(), 1U);
  EXPECT_EQ(json::Text(bodies[0], "deviceType"), "door");
  EXPECT_EQ(Sent(), "status=0");
  EXPECT_EQ(Press("stopButton"), "stop=null");

  Tap("extra");
  EXPECT_EQ(Page(), "extra");
  EXPECT_EQ(Press("text=半开"), R"(extKey="half_open")");
  Wait(1);
  Sim("device set kitchen-door status 1");
  EXPECT_EQ(Page(), "open");

  // A press that the throttle holds back still goes when the panel is left at once.
  Wait(1);
  cloud().ForgetRequests();
  Tap("closeButton");
  Tap("openButton");
  Tap("back");
  EXPECT_EQ(Sent(), "status=0; status=1");
  EXPECT_EQ(Cached("kitchen-door")->GetPropertyInt("status"), 1);
}

TEST_F(RadioDevices, ATheatreCurtainHasOneSwitch) {
  SignIn();
  Sim("device set bedroom-screen status 2");
  OpenDevice("bedroom-screen");
  EXPECT_FALSE(Part("n6").Get("selected").as_bool());
  Shot("CModuleTheatreCurtain");

  cloud().ForgetRequests();
  Tap("n6");
  Wait(0.4);
  const auto bodies = cloud().Requests("remoteControll");
  ASSERT_EQ(bodies.size(), 1U);
  EXPECT_FALSE(bodies[0].contains("deviceType"));
  EXPECT_EQ(Sent(), "status=1");
  EXPECT_TRUE(Part("n6").Get("selected").as_bool());
  Wait(1);
  Shot("CModuleTheatreCurtain-down");

  Tap("extra");
  EXPECT_EQ(Page(), "extra");
  EXPECT_EQ(Press("text=暂停"), R"(extKey="pause")");
  Sim("device set bedroom-screen status 0");
  Wait(1);
  EXPECT_EQ(Page(), "extra");
  EXPECT_FALSE(Part("n6").Get("selected").as_bool());
  Tap("back");
  EXPECT_EQ(Page(), "main");
  Tap("back");
  EXPECT_NE(Top(), "CModuleTheatreCurtain");
}

// An infrared screen has no codes of its own to learn and no extra keys: its switch alone drives it.
TEST_F(RadioDevices, AnInfraredTheatreCurtainHasTheSwitchAlone) {
  SignIn();
  OpenDevice("cinema-screen");
  EXPECT_EQ(Top(), "CModuleTheatreCurtain");
  EXPECT_TRUE(Part("n6").Get("selected").as_bool());
  EXPECT_FALSE(Shows("study"));
  EXPECT_FALSE(Shows("extra"));
  EXPECT_TRUE(cloud().Requests("getExtraKeys").empty());
  Shot("CModuleTheatreCurtain-infrared");
  cloud().ForgetRequests();
  Tap("n6");
  Wait(0.4);
  EXPECT_EQ(Sent(), "status=0");
}

TEST_F(RadioDevices, ACustomDeviceListsOnAndOffFirst) {
  SignIn();
  // Until the learnt keys arrive, and when they never do, on and off are there.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getExtraKeys", .once = true});
  AllowLog("getExtraKeys");
  OpenDevice("bedroom-aroma");
  EXPECT_TRUE(Shows("text=开机"));
  EXPECT_FALSE(Shows("text=喷雾"));
  EXPECT_EQ(Press("text=开机"), "status=1");
  Tap("back");
  OpenDevice("bedroom-aroma");
  Until("text=喷雾");
  Wait(3);  // Until the first visit's tip has gone.
  Shot("CModuleCustomSP");
  Tap("back");

  // A learnt key under the name of a fixed entry acts as that entry, and never sends its own code.
  cloud().Override("getExtraKeys", R"({"code": 200, "data": [{"name": "mist", "display_name": "喷雾"},
                                                           {"name": "own_off", "display_name": "关机"},
                                                           {"name": "own_on", "display_name": "开机"}]})"_json);
  OpenDevice("bedroom-aroma");
  EXPECT_EQ(Press("text=喷雾"), R"(extKey="mist")");
  TapRow("list", 3);
  Wait(0.4);
  const auto bodies = cloud().Requests("remoteControll");
  ASSERT_EQ(bodies.size(), 1U);
  EXPECT_EQ(json::Text(bodies[0], "deviceType"), "custom");
  EXPECT_EQ(Sent(), "status=0");
  TapRow("list", 4);
  Wait(0.4);
  EXPECT_EQ(Sent(), "status=1");
  TapRow("list", 1);
  Wait(0.4);
  EXPECT_EQ(Sent(), "status=0");
}

// While a command is recorded these panels record nothing of their own, so their state keys change nothing
// either: a status that was never sent must not reach the house's list when the panel is left.
TEST_F(RadioDevices, InRecordModeTheStateKeysChangeNothing) {
  struct Case {
    const ScreenId<PanelParam>* screen;
    const char* device;
    const char* key;
  };
  const Case cases[] = {
      {&screen::CModuleDoor, "kitchen-door", "openButton"},
      {&screen::CModuleTheatreCurtain, "bedroom-screen", "n6"},
      {&screen::CModuleCustomSP, "bedroom-aroma", "text=开机"},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    const std::string before = Cached(c.device)->GetProperty("status");
    CDataControl::o().SetEnterType(PanelMode::Record);
    PanelParam param = CDataControl::o().ParamFor(*Cached(c.device));
    param.originItem = std::make_shared<DModelStudyItem>();
    Open(*c.screen, param);
    cloud().ForgetRequests();
    Tap(c.key);
    Wait(0.4);
    EXPECT_EQ(Sent(), "");
    Tap("back");
    Wait(0.4);
    EXPECT_EQ(Cached(c.device)->GetProperty("status"), before);
    EXPECT_TRUE(param.originItem->props.empty());
  }
}

TEST_F(RadioDevices, TheOlderCurtainBoardSendsTheState) {
  SignIn();
  Open(screen::CModuleWin, CDataControl::o().ParamFor(*Cached("bedroom-curtain")));
  EXPECT_EQ(PageOf("windowStatus"), "窗帘关");
  Shot("CModuleWin");
  EXPECT_EQ(Press("openButton"), "status=1");
  EXPECT_EQ(PageOf("windowStatus"), "窗帘开");
  EXPECT_EQ(Press("stopButton"), "stop=null");
  Tap("closeButton");
  Tap("openButton");
  Tap("back");
  EXPECT_EQ(Sent(), "status=0; status=1");
}

TEST_F(RadioDevices, TheOlderCurtainBoardRecordsItsStatusAlone) {
  SignIn();
  CDataControl::o().SetEnterType(PanelMode::Record);
  PanelParam param = CDataControl::o().ParamFor(*Cached("bedroom-curtain"));
  param.originItem = std::make_shared<DModelStudyItem>();
  Open(screen::CModuleWin, param);
  cloud().ForgetRequests();
  Tap("openButton");
  EXPECT_EQ(PageOf("windowStatus"), "窗帘开");
  Tap("confirmButton");
  ASSERT_EQ(param.originItem->props.size(), 1U);
  EXPECT_EQ(param.originItem->firstProp().name, "status");
  EXPECT_EQ(json::AsInt(param.originItem->firstProp().value), 1);
  EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace domovane
