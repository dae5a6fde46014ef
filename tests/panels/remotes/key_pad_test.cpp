/*
 * These tests press the keys of the remotes that are laid out as key pads, from televisions to
 * cameras, and compare the commands that go out. A table gives the keys and their commands for
 * each device, and further tests cover odd states, channel lists, trials, throttled power keys and
 * recording. Another group resizes the window and measures the boards, so that keys stay apart and
 * large enough to touch. The panels open on simulated devices, whose state the tests set before a
 * press.
 */
#include "editing/model/editing_state.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "home/model/control/data_control.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

using KeyPads = RemoteJourney;

// Keys are found by what the user reads on them, so a label on the wrong key shows here.
struct Remote {
  const char* device;
  const char* screen;
  // Pairs of a key and the text that it sends, pressed in this order. An empty text marks a key
  // that opens an inner page, and the pairs after it are looked up on that page.
  std::vector<std::pair<const char*, const char*>> presses;
};

// The order within a remote matters. Pressing mute twice gives "1" and then "0", and the two power
// presses of the air cleaner go from on to off and back.
const Remote kRemotes[] = {
    {"living-tv",
     "CModuleTelevision",
     {{"text=电源", R"(status="1")"},
      {"text=静音", R"(tv_ismute="1")"},
      {"text=静音", R"(tv_ismute="0")"},
      {"leftButton", "T_LEFT=null"},
      {"channelDownButton", "T_CHANNEL_DOWN=null"},
      {"text=菜单", "T_MENU=null"},
      {"text=主页", "T_HOME=null"},
      {"text=返回", "T_RETURN=null"},
      {"text=更多", ""},
      {"text=信号源", R"(extKey="input")"}}},
    {"living-stb",
     "CModuleSetTopBox",
     {{"text=电源", "status=1"},
      {"text=静音", R"(tv_ismute="1")"},
      {"text=快退", "REWIND=null"},
      {"text=快进", "FAST_FORWARD=null"},
      {"text=播放", "PLAY=null"},
      {"text=更多", ""},
      {"text=回看", R"(extKey="replay")"}}},
    {"bedroom-cleaner",
     "CModuleAirCleaner",
     {{"text=电源", "status=0"},
      {"text=电源", "status=1"},
      {"text=自动", "Auto=null"},
      {"text=睡眠", "SLEEP=null"},
      {"text=定时", "TIMER=null"},
      {"text=风速", "FAN_SPEED=null"},
      {"text=更多按键", ""},
      {"text=负离子", R"(extKey="anion")"}}},
    {"study-fan",
     "CModuleFanner",
     {{"text=电源", "status=1"},
      {"text=定时", "TIMER=null"},
      {"text=风速", "FAN_SPEED=null"},
      {"text=摇头", "SWING=null"},
      {"text=摆风模式", "SWING_MODE=null"},
      {"text=更多", ""},
      {"text=自然风", R"(extKey="natural")"}}},
    {"study-sweeper",
     "CModuleSweeperRobot",
     {{"text=启动", "status=1"},
      {"text=停止", "status=0"},
      {"rightButton", "T_RIGHT=null"},
      {"text=模式", "MODE=null"}}},
    {"cinema-dvd",
     "CModuleDVD",
     {{"text=电源", "status=1"},
      {"text=静音", R"(tv_ismute="1")"},
      {"text=出仓", "OPEN/CLOSE=null"},
      {"text=停止", "STOP=null"},
      {"text=快退", "REWIND=null"},
      {"text=确定", "T_OK=null"},
      {"text=数字", ""},
      {"text=0", "T_0=null"},
      {"text=9", "T_9=null"}}},
    {"cinema-box",
     "CModuleBox",
     {{"text=电源", "status=1"},
      {"volDownButton", "T_VOL_DOWN=null"},
      {"text=菜单", "T_MENU=null"},
      {"text=更多", ""},
      {"text=设置", R"(extKey="settings")"}}},
    {"cinema-amplifier",
     "CModulePowerAmplifier",
     {{"text=电源", "status=0"},
      {"text=显示", "DISPLAY=null"},
      {"text=上一曲", "PREVIOUS=null"},
      {"text=下一曲", "NEXT=null"},
      {"text=更多", ""},
      {"text=音源", R"(extKey="input")"}}},
    {"cinema-projector",
     "CModuleProjector",
     {{"text=电源", "status=1"},
      {"text=静音", R"(tv_ismute="1")"},
      {"text=返回", "T_RETURN=null"},
      {"text=更多", ""},
      {"text=梯形校正", R"(extKey="keystone")"}}},
    {"reception-heater",
     "CModuleHeater",
     {{"text=电源", "status=1"}, {"upButton", "TEMP+=null"}, {"downButton", "TEMP-=null"}}},
    {"reception-fireplace", "CModuleFireplace", {{"n6", "status=0"}, {"n6", "status=1"}}},
    {"studio-camera",
     "CModuleSLRCamera",
     {{"text=快门", "P_KEY=null"}, {"text=更多按键", ""}, {"text=延时快门", R"(extKey="timer_shot")"}}},
};

TEST_F(KeyPads, EachRemoteSendsItsKeys) {
  SignIn();
  for (const Remote& remote : kRemotes) {
    SCOPED_TRACE(remote.device);
    OpenDevice(remote.device);
    // Stops here if another screen opened, because the keys below would then be looked up on the
    // wrong one.
    ASSERT_EQ(Top(), remote.screen);
    EXPECT_EQ(TextOf("topbar_title"), Cached(remote.device)->e_name);
    // A trial of the same screen later takes its plain name.
    Shot(fmt::format("{}-control", remote.screen));

    bool onInnerPage = false;
    for (const auto& [key, sent] : remote.presses) {
      EXPECT_EQ(Press(key), sent) << key;
      // The text is empty just for keys that open an inner page, so its first character decides
      // whether there is a page to go back from.
      onInnerPage |= *sent == '\0';
    }
    if (onInnerPage) {
      Shot(fmt::format("{}-inner", remote.screen));
      // The first step back closes the inner page, which the return of the remote's first key
      // shows; the second one leaves the panel.
      Tap("back");
      EXPECT_TRUE(Shows(remote.presses.front().first));
    }
    Tap("back");
    EXPECT_NE(Top(), remote.screen);
  }
}

TEST_F(KeyPads, TogglesShowAndFlipOddStates) {
  struct Case {
    const char* device;
    const char* key;
    const char* status;
    // Whether the key is drawn as selected at that status, which does not mean the same on the
    // different panels.
    bool selected;
    const char* sent;
  };
  SignIn();
  // The television takes "broken" as not on: its key is selected and sends "1", while at "1" it is
  // not selected and sends "0". The DVD player is selected at an empty status but not at "0", and
  // sends 1 from both. The fireplace takes 2 as not on and sends 1.
  for (const Case& c : {Case{"living-tv", "mixContrlBoard/closeButton", "broken", true, R"(status="1")"},
                        Case{"living-tv", "mixContrlBoard/closeButton", "1", false, R"(status="0")"},
                        Case{"cinema-dvd", "n177/n166", "''", true, "status=1"},
                        Case{"cinema-dvd", "n177/n166", "0", false, "status=1"},
                        Case{"reception-fireplace", "n6", "2", false, "status=1"}}) {
    SCOPED_TRACE(fmt::format("{} at {}", c.device, c.status));
    OpenDevice(c.device);
    Sim(fmt::format("device set {} status {}", c.device, c.status));
    EXPECT_EQ(Part(c.key).selected(), c.selected);
    EXPECT_EQ(Press(c.key), c.sent);
  }
}

TEST_F(KeyPads, ChannelsAreListedOnceMatched) {
  SignIn();
  OpenDevice("living-tv");
  // One refused request leaves an empty list. Opening the list again has to ask again, so a
  // failure must not be kept as the answer.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getTVChannels", .once = true});
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=暂无频道"));
  Tap("back");
  Tap("channelButton");
  EXPECT_EQ(cloud().LastRequest("getTVChannels"), R"({"deviceId": "living-tv"})"_json);
  Wait(3);
  Shot("CModuleTelevision-channels");
  // The command carries the channel's own number 105, not the 5 that the user reads on the key.
  EXPECT_EQ(Press("text=5 CCTV-5 体育"), R"(channel="105")");

  OpenDevice("living-stb");
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=1 CCTV-1 综合"));
  Tap("back");

  // Without a table id the box counts as unmatched: the key shows the hint and must not ask for
  // channels. The earlier requests are cleared below so that the check covers this tap alone.
  Sim("device set living-stb epgId ''");
  cloud().ForgetRequests();
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=频道列表还未匹配，请先匹配!"));
  EXPECT_THAT(cloud().Requests("getTVChannels"), testing::IsEmpty());
}

TEST_F(KeyPads, ATrialKeepsItsOwnTogglesAndItsLayout) {
  SignIn();
  StartTrial(screen::CModuleTelevision, "television");
  Shot("CModuleTelevision-trial");
  // A trial starts as switched on and with the sound off, so the first presses send "0" for both.
  // The third press sends "1", which shows that the trial remembers its power state and that the
  // mute key does not disturb it.
  EXPECT_EQ(Try("closeButton"), R"(status="0")");
  EXPECT_EQ(Try("muteButton"), R"(tv_ismute="0")");
  EXPECT_EQ(Try("closeButton"), R"(status="1")");
  Tap("numberButton");
  EXPECT_EQ(Page(), "digits");
  EXPECT_EQ(Try("text=7"), "T_7=null");
  Tap("back");
  EXPECT_EQ(Page(), "trial");

  // The reference is to a screen constant that outlives the table. The absent key is one that the
  // trial's layout must not show; null skips that check.
  struct Trial {
    const ScreenId<PanelParam>& id;
    const char* kind;
    const char* absent = nullptr;
  };
  for (const Trial& trial :
       {Trial{screen::CModuleSetTopBox, "setTopBox", "channelButton"},
        Trial{screen::CModuleDVD, "dvd", "text=数字"}, Trial{screen::CModuleBox, "box", "text=更多"},
        Trial{screen::CModulePowerAmplifier, "powerAmplifier", "text=更多"},
        Trial{screen::CModuleProjector, "projector", "text=更多"},
        Trial{screen::CModuleFanner, "fan", "text=更多"}, Trial{screen::CModuleHeater, "waterHeater"},
        Trial{screen::CModuleAirCleaner, "airCleaner"}}) {
    SCOPED_TRACE(trial.kind);
    Wait(3);
    StartTrial(trial.id, trial.kind);
    Shot(fmt::format("{}-trial", trial.id.name));
    if (trial.absent) EXPECT_FALSE(Shows(trial.absent));
    EXPECT_TRUE(Shows("settingButton"));
    EXPECT_EQ(Try("text=电源"), R"(status="0")");
  }
  // This key belongs to the air cleaner, the last trial of the loop above, so that entry has to
  // stay last in the list.
  Tap("extraButton");
  Shot("CModuleAirCleaner-no-extra-keys");
  Tap("back");
  EXPECT_EQ(Page(), "trial");

  Wait(3);
  // The camera is tried on its own because the loop presses a power key, while the key to try here
  // is the shutter.
  StartTrial(screen::CModuleSLRCamera, "slr");
  Shot("CModuleSLRCamera-trial");
  EXPECT_EQ(Page(), "trial");
  EXPECT_FALSE(Shows("extraButton"));
  EXPECT_EQ(Try("text=快门"), "P_KEY=null");
}

// A power key that sends the whole state sends the first of a run of presses at once and the state after the
// last when the throttle's window ends, or at once when the panel is left first. A refused state keeps the
// power that the user chose until the device's next report, and says why.
TEST_F(KeyPads, APowerStateWaitsOutTheThrottleAndARefusalKeepsTheChoice) {
  struct Case {
    const char* device;
    const char* power;
    // False where the key's selected state is not checked after the refusal.
    bool showsState;
  };
  SignIn();
  for (const Case& c :
       {Case{"study-fan", "dianshan/n80", true}, Case{"bedroom-cleaner", "n62/switchButton", false},
        Case{"cinema-dvd", "n177/n166", true}}) {
    SCOPED_TRACE(c.device);
    OpenDevice(c.device);
    // Starting from a known 0 fixes what the presses send.
    Sim(fmt::format("device set {} status 0", c.device));
    cloud().ForgetRequests();
    // From 0 the presses choose 1, 0 and 1. The first goes out at once and the third when the
    // window ends; the 0 between them is never sent.
    for (int press = 0; press < 3; ++press) Tap(c.power);
    Wait(0.4);
    EXPECT_EQ(Sent(), "status=1; status=1") << "the first at once, the last when the window ends";

    // Lets the window end, so that the next press goes out at once. From 1 the two presses choose
    // 0 and 1, and the 1 is still pending when the panel is left.
    Wait(1);
    Tap(c.power);
    Tap(c.power);
    Tap("back");
    EXPECT_EQ(Sent(), "status=0; status=1") << "the pending state as the panel is left";
    EXPECT_EQ(Cached(c.device)->GetProperty("status"), "1");

    OpenDevice(c.device);
    // Back to 0, so that the refused choice of 1 can be told from the state that the device had
    // before.
    Sim(fmt::format("device set {} status 0", c.device));
    cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "remoteControll", .once = true});
    Tap(c.power);
    EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
    if (c.showsState) EXPECT_TRUE(Part(c.power).selected());
    Tap("back");
    EXPECT_EQ(Cached(c.device)->GetProperty("status"), "1") << "the choice, written back";
    Sim(fmt::format("device set {} status 0", c.device));
    EXPECT_EQ(Cached(c.device)->GetProperty("status"), "0") << "until the device reports";
    Wait(3);
  }
}

TEST_F(KeyPads, TheBoardFollowsTheStageHeight) {
  SignIn();
  OpenDevice("bedroom-cleaner");
  // The zoom fits the height divided by 1334 and cut to two places: 1500 gives 1.124 and so 1.12,
  // and 1200 gives 0.8996 and so 0.89, where rounding would give 0.90.
  for (const auto& [height, zoom] : {std::pair{1500, 1.12}, std::pair{1200, 0.89}}) {
    ui::inspect::ResizeWindow(750, height);
    AfterAction();
    EXPECT_EQ(json::AsNumber(Part("n62").Get("zoom")), zoom);
  }
}

// From the shortest stage to the tallest, a board whose keys are not held at their least size keeps to the
// room that it has, so that the page does not scroll; and however large its keys grow, a row's stay apart.
TEST_F(KeyPads, ABoardKeepsToItsRoomAndARowsKeysApart) {
  SignIn();
  // The assertions inside return from the lambda alone, so it has to return nothing, and a failed
  // sweep does not end the test.
  const auto sweep = [&] {
    // Steps of four run from 1194 to 1698, which keeps the number of layouts moderate while still
    // catching a height at which the scale jumps.
    for (int height = 1194; height <= 1700; height += 4) {
      ui::inspect::ResizeWindow(750, height);
      AfterAction();
      const ui::Object& board = Part("mixContrlBoard");
      // At the least scale the keys may not shrink further, so a board there may be taller than
      // its room and is not checked.
      if (json::AsNumber(board.Get("_scale")) > json::AsNumber(board.Get("minScale")))
        ASSERT_LE(json::AsNumber(board.Get("height")), json::AsNumber(board.Get("room"))) << height;

      std::vector<ui::Rect> row;
      // The tree is read anew at each height, because the rectangles change with the window.
      for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
        if (shown.path.ends_with("mixContrlBoard/closeButton") ||
            shown.path.ends_with("mixContrlBoard/muteButton"))
          row.push_back(shown.rect);
      }
      ASSERT_EQ(row.size(), 2u);
      // Five keys share the row, so four gaps lie between its ends.
      const double gap = (std::abs(row[1].x - row[0].x) - 4 * row[0].width) / 4;
      ASSERT_GE(gap, 28) << height;
    }
    // Restores the usual height, so that the next panel does not open on the tallest stage.
    ui::inspect::ResizeWindow(750, 1334);
  };
  for (const auto& [id, device, kind] : {std::tuple{&screen::CModuleTelevision, "living-tv", "television"},
                                         std::tuple{&screen::CModuleSetTopBox, "living-stb", "setTopBox"}}) {
    SCOPED_TRACE(kind);
    // The remote of a real device is swept first and then the trial of the same kind, since their
    // layouts differ.
    OpenDevice(device);
    sweep();
    Tap("back");
    Wait(3);
    StartTrial(*id, kind);
    sweep();
  }
}

// Whether a touch a finger's breadth from the key's centre, in any direction, still reaches it.
bool FingerWide(const ui::inspect::Shown& key) {
  constexpr double kReach = 43;
  const ui::Point centre = key.rect.center();
  // Four points at 43 from the centre, so a key needs 86 clear units across and down. Corners are
  // not tried.
  for (const auto& [dx, dy] : {std::pair{-kReach, 0.0}, {kReach, 0.0}, {0.0, -kReach}, {0.0, kReach}}) {
    const std::optional<std::string> hit = ui::inspect::PathAt({centre.x + dx, centre.y + dy});
    // A hit on a part inside the key counts, since its path begins with the key's own. No hit, or
    // one on something that covers the key, does not.
    if (!hit || !hit->starts_with(key.path)) return false;
  }
  return true;
}

// A trial on the shortest stage leaves a remote the least room: its board shrinks, but never below a finger.
TEST_F(KeyPads, EveryKeyKeepsRoomForAFingerOnAShortStage) {
  SignIn();
  ui::inspect::ResizeWindow(750, 1194);
  for (const auto& [id, kind] :
       {std::pair{&screen::CModuleSetTopBox, "setTopBox"},
        std::pair{&screen::CModuleTelevision, "television"}, std::pair{&screen::CModuleDVD, "dvd"}}) {
    SCOPED_TRACE(kind);
    Wait(3);
    StartTrial(*id, kind);
    for (const ui::inspect::Shown& shown : ui::inspect::Tree()) {
      // What the page has scrolled under its foot is out of reach until it scrolls back.
      const bool whole =
          shown.visible.height > shown.rect.height - 1 && shown.visible.width > shown.rect.width - 1;
      if (shown.hasClickHandler && shown.named && whole) EXPECT_TRUE(FingerWide(shown)) << shown.path;
    }
  }
}

TEST_F(KeyPads, RecordModeKeepsThePowerStateAndSendsNothing) {
  SignIn();
  // Recording needs a study to collect the actions, so it is entered once, before the first panel
  // opens.
  CDataVoiceStudy::o().Enter(StudyEditParam{});
  const auto record = [&](const ScreenId<PanelParam>& id, const std::string& device, const char* power) {
    // The mode is set before the panel opens, and again for each panel. The power press then sends
    // nothing, and the confirming broadcast hands the panel's state to the study.
    CDataControl::o().SetEnterType(PanelMode::Record);
    Open(id, CDataControl::o().ParamFor(*Cached(device)));
    EXPECT_EQ(Press(power), "");
    Broadcast(CEventConsts::KStudyConfirm);
    AfterAction();
    return CDataVoiceStudy::o().RunnableActions().size();
  };
  // The counts run on across the four panels: the DVD player adds no action that can be run, and
  // each of the other three adds one.
  EXPECT_EQ(record(screen::CModuleDVD, "cinema-dvd", "n166"), 0);
  EXPECT_EQ(record(screen::CModuleProjector, "cinema-projector", "n132"), 1);
  EXPECT_EQ(record(screen::CModuleSweeperRobot, "study-sweeper", "closeButton"), 2);
  EXPECT_EQ(record(screen::CModuleFireplace, "reception-fireplace", "n6"), 3);
}

TEST_F(KeyPads, InStoreReviewTheFanOnlyReportsSuccess) {
  SignIn();
  // The switch has to be set before the device opens, since it decides which screen the fan gets.
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  OpenDevice("study-fan");
  UntilScreen(screen::CModuleFanner_Review);
  EXPECT_FALSE(Shows("text=更多"));
  // The key sends nothing, yet the user is told that it worked.
  EXPECT_EQ(Press("text=摇头"), "");
  EXPECT_TRUE(Shows("text=操作成功"));
}

}  // namespace
}  // namespace domovane
