/*
 * Drives the heater panels of the single models through the screen and compares what they send
 * with what they show. A test opens a panel for a device of the simulated house, taps its parts by
 * name, and reads the commands as text, where an empty string means that nothing went out. Reading
 * the commands also clears them, so a test that does not care about some reads them once and drops
 * the result. A key lights up by the device's report and not by the tap, so tests about
 * unconfirmed commands mute the devices first.
 */
#include "base/text.h"
#include "panels/base/property_panel.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using BrandHeaters = HeaterJourney;

TEST_F(BrandHeaters, EveryToggleSendsItsPropertyAndLightsWhenTheDeviceReports) {
  // One word gives both the device, "bath-mcl", and its panel, CModuleBathHeater_mcl. The names
  // after it are at once the parts to tap and the properties that they send.
  const std::pair<std::string, std::string_view> models[] = {
      {"demo", "light"},
      {"feidiao", "heat1 heat2 breath blow dryhouse light"},
      {"mcl", "breath blow heat2 light"},
      {"mcl2", "breath blow heat1 heat2 swingwind light2 light"},
      {"mige", "heat1 heat2 breath blow swingwind light"},
      {"outaman", "swingwind blow blow2 heat1 breath dryhouse light"},
      {"pinge", "swingwind blow light2 heat1 breath bathe light"},
      {"pinge2", "swingwind blow breath light2 dryhouse heat1 light"},
      {"scene", "scene1 scene2 scene3 scene4"},
      {"corvaneQS080", "heat1 dryhouse blow breath swingwind"},
      {"corvaneQS097", "dryhouse blow breath swingwind timing"},
      {"yulin", "light2 blow breath heat1 heat2 dryhouse purge swingwind light"},
      {"zhouju", "heat1 heat2 breath blow swingwind dryhouse light"},
  };
  SignIn();
  for (const auto& [model, names] : models) {
    SCOPED_TRACE(model);
    OpenDevice("bath-" + model);
    ASSERT_EQ(Top(), "CModuleBathHeater_" + model);
    EXPECT_THAT(TextOf("topbar_title"), testing::AnyOf("智能浴霸", "澜川浴霸"));
    const std::vector<std::string> keys = text::Split(names, " ");
    for (const std::string& key : keys) {
      // A key has a part for each state: n0 is there to be tapped while it is off and sends "1",
      // n1 while it is on and sends "0".
      EXPECT_EQ(SentBy(key + "/n0"), key + R"(="1")");
      EXPECT_EQ(PageOf("owner/" + key), "on") << key;
    }
    Shot(Top() + "-on");
    // Just the last key is switched off by hand; the others are still on when the close key is
    // tapped, so that it has something to put out.
    EXPECT_EQ(SentBy(keys.back() + "/n1"), keys.back() + R"(="0")");
    if (model == "demo" || model == "scene") continue;
    EXPECT_EQ(SentBy("close/n0"), "close=null");
    for (const std::string& key : keys) EXPECT_EQ(PageOf("owner/" + key), "off") << key;
  }
}

TEST_F(BrandHeaters, KeysThatAreNoToggles) {
  SignIn();
  OpenDevice("bath-mcl");
  // This key steps through three values, 1, 2 and 0, and sends them as numbers, where the toggles
  // send "1" and "0" as text.
  EXPECT_EQ(SentBy("heat1/n0"), "heat1=1");
  EXPECT_EQ(SentBy("heat1/n1"), "heat1=2");
  EXPECT_EQ(SentBy("heat1/n45"), "heat1=0");

  OpenDevice("bath-mige");
  EXPECT_EQ(SentBy("status/n0"), R"(status="0")");
  Tap("light");
  Sent();
  // With the light on, the key shows its other part, and a tap on either part sends the same "0":
  // it can switch the heater off but not on.
  EXPECT_EQ(SentBy("status/n1"), R"(status="0")");

  OpenDevice("bath-scene");
  EXPECT_EQ(SentBy("tempUp"), "tempUp=null");
  EXPECT_EQ(SentBy("tempDown"), "tempDown=null");

  OpenDevice("bath-corvaneQS097");
  const auto row = [] {
    return PageOf("scene1") + " " + PageOf("scene2") + " " + PageOf("scene3") + " " + PageOf("scene4");
  };
  EXPECT_EQ(row(), "off off off off");
  EXPECT_EQ(SentBy("scene3/n0"), R"(scene="3")");
  // The scene that is on is sent again and not cleared, as the four keys choose one value of a
  // single property.
  EXPECT_EQ(SentBy("scene3/n1"), R"(scene="3")");
  EXPECT_EQ(row(), "off off on off");
  Shot("CModuleBathHeater_corvaneQS097-scene");
  // A value that belongs to none of the four keys puts out the one that was lit.
  Sim("device set bath-corvaneQS097 scene 5");
  EXPECT_EQ(row(), "off off off off");
}

// A step still waiting for its pause as the panel closes goes out then: dropped, the heater would never be
// told the temperature that the panel wrote back into the house.
TEST_F(BrandHeaters, AStepperSendsOnceTheTapsPauseOrThePanelCloses) {
  const struct {
    std::string id;
    std::string lowest;
    std::string highest;
  } steppers[] = {{"bath-pinge", "30", "40"},
                  {"bath-pinge2", "30", "40"},
                  {"bath-outaman", "30", "40"},
                  {"bath-corvaneQS080", "25", "50"}};
  SignIn();
  for (const auto& [id, lowest, highest] : steppers) {
    SCOPED_TRACE(id);
    OpenDevice(id);
    // Each tap moves the number on the screen at once, from 35 to 38, and sends nothing. After the
    // pause a single command carries the last value.
    for (int taps = 0; taps < 3; ++taps) EXPECT_EQ(SentBy("temperatureUp"), "");
    EXPECT_EQ(TextOf("temperature"), "38");
    Wait(2);
    EXPECT_EQ(Sent(), "temperature=38");

    Sim("device set " + id + " temperature " + highest);
    // At either end of the range the key that would lead out of it is hidden, so no step can pass
    // the limit.
    EXPECT_TRUE(!Shows("temperatureUp") && Shows("temperatureDown"));
    Sim("device set " + id + " temperature " + lowest);
    EXPECT_TRUE(Shows("temperatureUp") && !Shows("temperatureDown"));

    Tap("temperatureUp");
    // One step up from the lowest, 31 or 26, is still waiting for its pause here, and leaving the
    // panel sends it.
    EXPECT_EQ(SentBy("back"), "temperature=" + std::to_string(std::stoi(lowest) + 1));
  }
}

TEST_F(BrandHeaters, AStaleUpdateUndoesAStepOnlyWhereItIsNotHeldBack) {
  SignIn();
  MuteDevices();
  // Both step from 35 to 34, and the muted device does not confirm it. The update for the light
  // then brings the old 35 along: the first panel holds on to its 34, the second falls back.
  for (const auto& [id, shown] : {std::pair{"bath-pinge", "34"}, {"bath-pinge2", "35"}}) {
    OpenDevice(id);
    Tap("temperatureDown");
    ASSERT_TRUE(WaitFor([&] { return Sent() == "temperature=34"; }));
    Sim(std::string("device set ") + id + " light 1");
    // The light shows that the update has reached the panel; without this the temperature might be
    // read too early.
    EXPECT_EQ(PageOf("light"), "on") << id;
    EXPECT_EQ(TextOf("temperature"), shown) << id;
  }
}

TEST_F(BrandHeaters, MissingAndSenselessPropertiesAndAVanishedDevice) {
  // A negative or unreadable reading shows as "--". Without any reading one model leaves the
  // number out and another shows 0.0, and that one writes 21 as 21.0.
  const struct {
    std::string model;
    JsonObject props;
    std::string reading;
  } readings[] = {
      {"zhouju", {{"curTemp", "26"}}, "26"},
      {"zhouju", {{"curTemp", "-3"}}, "--"},
      {"zhouju", {{"curTemp", "warm"}, {"light", 9}, {"blow", JsonArray{}}}, "--"},
      {"mcl2", {{"curTemp", "23.5"}}, "23.5"},
      {"corvaneQS080", {}, "当前温度：℃"},
      {"pinge2", {{"curTemp", 21}}, "当前温度21.0℃"},
      {"pinge2", {}, "当前温度0.0℃"},
  };
  SignIn();
  std::string id;
  for (const auto& [model, props, reading] : readings) {
    // The id of the last row stays for the steps below: a heater of the model pinge2 that reports
    // no properties.
    id = OpenNew(model, props);
    EXPECT_EQ(TextOf("curTemp"), reading);
  }

  Shot("CModuleBathHeater_pinge2-empty");
  EXPECT_EQ(SentBy("light/n0"), R"(light="0")");
  // Without a temperature the stepper stands at its lowest, 30: there is no key down, and one step
  // up shows 31.
  EXPECT_FALSE(Shows("temperatureDown"));
  Tap("temperatureUp");
  EXPECT_EQ(TextOf("temperature"), "31");
  Sim("device remove " + id);
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID(id), nullptr);
}

TEST_F(BrandHeaters, TheVoiceButtonOpensTheGuideOrTheModelsOwnPage) {
  SignIn();
  for (const auto& [id, page] :
       {std::pair{"bath-feidiao", "YUBA"}, {"bath-pinge", "/bathHeater_pinge.html"}}) {
    OpenDevice(id);
    EXPECT_THAT(ParamAfterTap("voiceButton", screen::CModuleSoundBoxXiaoduIntro), testing::EndsWith(page));
  }
  OpenDevice("bath-yulin");
  EXPECT_FALSE(Shows("voiceButton"));
}

TEST_F(BrandHeaters, APanelOpensWithoutADevice) {
  SignIn();
  for (const auto* id : {&screen::CModuleBathHeater_corvaneQS080, &screen::CModuleYuba}) {
    // With no device in the parameter a tap has nothing to command, and closing the panel sends
    // nothing either.
    Open(*id, {});
    Tap("text=吹风");
    EXPECT_EQ(SentBy("back"), "");
    EXPECT_EQ(Top(), "CModuleMainIndex");
  }
}

TEST_F(BrandHeaters, ARowCanPickFromAListAndStepWithoutAPause) {
  static const ScreenId<PanelParam> kId("PickingPanel");
  // Static, because the constant kKeys refers to it, and a constant may refer only to what lives
  // as long as the program.
  static constexpr PropertyKey::Choice kMinutes[] = {{"15", "15分钟"}, {"30", "30分钟"}};
  static constexpr PropertyKey kKeys[] = {{.child = "bathe",
                                           .property = "timing",
                                           .tap = PropertyKey::Tap::Pick,
                                           .choices = kMinutes,
                                           .buttons = {}}};
  SignIn();
  BindPanel<PropertyPanelView>(
      kId, {"elections-yuba", "bathHeater_pinge", SenderRow{"CDataPicking", "KDataPicking"}},
      PropertyPanel{
          .keys = kKeys, .stepper = PropertyStepper{.highest = 60, .pause = 0}, .titledByDevice = true});
  Sim("device set bath-pinge timing 30");
  Open(kId, {.data = CDataMainData::o().GetDeviceByID("bath-pinge")->ShallowCopy()});

  EXPECT_EQ(TextOf("topbar_title"), "恒温浴霸");
  EXPECT_EQ(SentBy("temperatureUp"), "temperature=36");
  Tap("bathe");
  // The list opens at the device's own value, set to 30 above, so confirming without a choice
  // sends that.
  EXPECT_EQ(SentBy("text=确定"), R"(timing="30")");
}

// A heater's panel that lies under its settings and is opened again for a second heater of the model shows
// that heater and commands it, and the back key leaves it for the first heater's settings.
TEST_F(BrandHeaters, APanelOpenedAgainWhileCoveredShowsAndCommandsTheNewHeater) {
  SignIn();
  // Its light is on and that of bath-mcl is off, so the light tells which of the two heaters the
  // panel shows.
  const std::string second = OpenNew("mcl", {{"light", "1"}, {"blow", "0"}});
  OpenDevice("bath-mcl");
  EXPECT_EQ(PageOf("owner/light"), "off");
  Tap("settingButton");
  ASSERT_NE(Top(), "CModuleBathHeater_mcl");
  const std::string settings = Top();

  Open(screen::CModuleBathHeater_mcl, {.data = CDataMainData::o().GetDeviceByID(second)->ShallowCopy()});
  EXPECT_EQ(Top(), "CModuleBathHeater_mcl");
  EXPECT_EQ(PageOf("owner/light"), "on");
  Shot("CModuleBathHeater_mcl-again");
  Tap("light/n1");
  // The commands read as text name no device, so the id is taken from the request itself.
  EXPECT_EQ(json::Text(cloud().LastRequest("remoteControll"), "deviceId"), second);
  EXPECT_EQ(Sent(), R"(light="0")");

  Tap("back");
  EXPECT_EQ(Top(), settings);
}

}  // namespace
}  // namespace domovane
