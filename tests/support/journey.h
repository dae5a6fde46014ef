// The fixture of journey tests: the whole app against the simulator, worked by real taps on a stepped clock.
//
// A journey fails on any error, warning or exception in the log that it did not expect, and on a click
// handler on a visible object that has no size. Each screen that it reaches is saved as build/shots/<id>.png,
// by the first journey of the run to reach it.
//
// In the environment, JOURNEY_LOG=1 prints the app's log and JOURNEY_HEIGHT sets the stage's height.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "base/events.h"
#include "base/log.h"
#include "framework/core/screens.h"
#include "navigation/records.h"
#include "sim/simulator.h"
#include "tools/drive/driver.h"

namespace domovane {

class HeadlessApp;

// Tap, Hold, Drag, Type, Back, Wait, Until and Shows come from Driver. Here each action first waits for its
// target and scrolls to it, and afterwards lets replies arrive and transitions end.
class Journey : public testing::Test, public Driver, public Owner {
 protected:
  // `simSeed` is what the simulator draws by chance from, such as the codes it texts.
  explicit Journey(std::uint32_t simSeed = 1);
  // On the data folder of an earlier run, as that left it, the simulator's accounts with it; an empty name
  // makes a new folder.
  Journey(std::uint32_t simSeed, std::string dataDir);
  ~Journey() override;

  // Starts the app, with these settings, and runs it to its first screen.
  void Start(JsonObject settings = {});
  // On the login screen: types the number and the password, and taps the sign-in key.
  void SubmitLogin(std::string_view mobile, std::string_view password);
  // Starts it and signs in to the demo account.
  void SignIn(JsonObject settings = {});
  // Quits the app and starts it again with the same settings, data folder and simulator.
  void Restart();

  // Enters a screen that no tap leads to.
  void Open(const AnyScreenId& id);
  template <class P>
  void Open(const ScreenId<P>& id, std::type_identity_t<P> param) {
    Screens::Enter(id, std::move(param));
    AfterAction();
  }

  // The id of the full screen on top.
  static std::string Top();
  // Runs until that screen is on top of its stack.
  void UntilScreen(const AnyScreenId& id, double seconds = kPatience);
  static std::string TextOf(std::string_view target);
  static std::string PageOf(std::string_view target, const std::string& controller = "c1");
  // Drags a list onwards until the target shows.
  void ScrollUntil(std::string_view list, std::string_view target);
  // Drags a list, either way, to its row at `index`, and taps that.
  void TapRow(std::string_view list, int index);

  // The device of that id in the app's cache of the house, or null.
  static DevicePtr Cached(const std::string& id);

  // Each takes a user's way there: back to the home's device list, to the house, to the room's tile, and to
  // the device's row.
  void GoHome();
  void OpenHouse(const std::string& homeId);
  void OpenRoom(const std::string& roomId);
  void OpenDevice(const std::string& deviceId);
  // The add page, by the add button over the room's devices.
  void OpenAddPage(const std::string& roomId);
  // The add page's search field: its back button has a title of its own.
  static constexpr char kSearchField[] = "normalLayer/title";
  // From the add page, takes the first hit of its search.
  void SearchAddPage(std::string_view text);
  // From the room's add page and its search, the code test of a light of the brand 欧普.
  void OpenLightsCodeTest(const std::string& roomId = "living");
  // The device's panel (checked to be `panel` where one is given), and from its settings key its information
  // page, where its settings are.
  void OpenDeviceSettings(const std::string& deviceId, const AnyScreenId* panel = nullptr);
  // The studio's 485 bridge, from its row, to the page that adds a central-air gateway to it.
  void OpenGatewayAdding();
  // The ducted air conditioner's weekly timers, from its panel's settings.
  void OpenDuctedTimers(const std::string& deviceId);
  // A new skill's page, from the commands' tab.
  void OpenNewSkill();
  // In the automation editor on top: adds the demo's floor lamp switched on, from the editor's add row.
  void AddLampAction();

  // Saves a further state of a screen, or a pop-up, as build/shots/<name>.png: <screen id>-<state>, or the
  // pop-up's name. Fails when another test of the run saves that name too.
  void Shot(std::string_view name);

  // Lets log lines that contain `text` pass.
  void AllowLog(std::string text) { _allowed.push_back(std::move(text)); }
  // What Qt WebEngine needs, should the journey open a web page (web_engine.cpp).
  void PrepareWebEngine();
  const std::vector<std::string>& log() const { return _log; }
  // How often the event is raised on the bus from now on.
  const int& Count(const char* event);
  // From now on, notes each of these events from `source` in `into`, as "type" or "type text".
  void NoteEvents(EventDispatcher& source, std::initializer_list<const char*> types,
                  std::vector<std::string>& into);

  // The simulator exists before Start(), so that a test can prepare it.
  sim::Simulator& sim();
  sim::Cloud& cloud() { return sim().cloud(); }
  // The cloud answers the next request of `route` `seconds` late: longer than the busy indicator waits, the
  // user can act again before the answer.
  void DelayOnce(std::string route, double seconds) {
    cloud().faults().Add(
        {.kind = sim::Fault::Kind::Delay, .route = std::move(route), .once = true, .seconds = seconds});
  }
  // Taps `target` with the next answer of `route` `seconds` late, and waits until the busy indicator has
  // given up on it: the user can act again, and the answer is still to come.
  void TapWhileSlow(std::string route, std::string_view target, double seconds = 10) {
    DelayOnce(std::move(route), seconds);
    Tap(target);
    Wait(6);
  }
  // Taps `target` and confirms its question, the answer of `route` `seconds` late, and does it again once the
  // busy indicator has given up on the first.
  void ConfirmAgainWhileSlow(std::string route, std::string_view target, double seconds = 10) {
    DelayOnce(std::move(route), seconds);
    for (const double wait : {6, 4}) {
      Tap(target);
      Tap("content/confirmButton");
      Wait(wait);
    }
  }
  // While the save of an editor that was left, `seconds` ago, is on its way: the editor open now saves with
  // its own answer late as well, is still open once the first answer has come, and sends nothing more at a
  // second tap; its own answer then closes it for `after`. `meanwhile` checks what the first answer has done.
  void ExpectOwnSaveAnswersItself(const std::string& route, std::string_view editor, const AnyScreenId& after,
                                  const std::function<void()>& meanwhile = {}) {
    DelayOnce(route, 12);
    Tap("confirmButton");
    Wait(7);  // The first save is answered; the second is not.
    EXPECT_EQ(Top(), editor);
    if (meanwhile) meanwhile();
    Tap("confirmButton");
    EXPECT_EQ(cloud().Requests(route).size(), 2U);
    UntilScreen(after, 15);
  }
  // The same, and taps again: the second tap of a user who thinks the first was lost.
  void TapAgainWhileSlow(std::string route, std::string_view target, double seconds = 10) {
    TapWhileSlow(std::move(route), target, seconds);
    Tap(target);
  }
  // A `sim` command, such as Sim("device offline hub-1"), followed by time for its pushes to arrive.
  JsonObject Sim(std::string_view command);
  const std::string& dataDir() const { return _dataDir; }

  void BeforeAction(std::string_view target) override;
  void AfterAction() override;

 private:
  // Checks what shows, and unless told not to, saves it.
  void SaveShot(std::string_view name, bool save = true);
  void OnLog(LogLevel level, const std::string& line);
  void VisitNewScreens();
  // Says what shows, for a failure's message.
  static std::string Describe();
  void TearDown() override;

  std::string _dataDir;
  JsonObject _settings;
  std::unique_ptr<HeadlessApp> _app;
  bool _started = false;
  std::vector<std::string> _allowed;
  std::vector<std::string> _log;
  std::set<const AnyScreenId*> _visited;
  std::map<std::string, int> _counts;
};

// Parses JSON, for comparing with what went on the wire: EXPECT_EQ(body, R"({"a": 1})"_json).
Json operator""_json(const char* text, std::size_t size);

}  // namespace domovane
