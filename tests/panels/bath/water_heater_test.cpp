#include "framework/config/application_config.h"
#include "framework/tools/time_convert.h"
#include "platform/engine/clock.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class WaterHeater : public HeaterJourney {
 protected:
  void OpenHeater(int hour, int minute, int second = 0) {
    SignIn();
    Clock::o().SetUnixMillis(DateTime(2027, 1, 20, hour, minute, second).unixMillis());
    OpenDevice("water-heater");
  }

  // Picks a time on the wheels of the time picker and confirms it.
  void PickTime(int hour, int minute, int second) {
    ASSERT_EQ(Top(), "CModuleSiderbarTimingSetTime");
    TapRow("n70", hour + 2);
    TapRow("n71", minute + 2);
    TapRow("n72", second + 2);
    Tap("n53");
  }

  JsonObject TimingSent() {
    const JsonObject sent = cloud().LastRequest("timingOpen");
    cloud().ForgetRequests();
    return sent;
  }
};

TEST_F(WaterHeater, StepsHalfDegreesWithinItsRangeWhileItHeats) {
  OpenHeater(9, 0);
  EXPECT_EQ(Top(), "CModuleWaterHeater_ylds");
  EXPECT_EQ(TextOf("topbar_title"), "热水器");
  EXPECT_EQ(TextOf("temperature"), "40.5");
  EXPECT_EQ(TextOf("curTemp"), "当前温度36.5℃");
  EXPECT_FALSE(Shows("timing"));
  EXPECT_FALSE(Shows("clean"));

  EXPECT_EQ(SentBy("temperatureUp"), "temperature=41");
  EXPECT_EQ(TextOf("temperature"), "41.0");
  EXPECT_EQ(SentBy("temperatureUp"), "temperature=41.5");
  EXPECT_EQ(SentBy("temperatureUp"), "temperature=42");
  EXPECT_FALSE(Shows("temperatureUp"));
  Wait(2);
  EXPECT_EQ(TextOf("temperature"), "42.0");

  Sim("device set water-heater temperature 30.5");
  EXPECT_EQ(SentBy("temperatureDown"), "temperature=30");
  EXPECT_FALSE(Shows("temperatureDown"));
  EXPECT_TRUE(Shows("temperatureUp"));

  Sim("device set water-heater clean 1");
  EXPECT_TRUE(Shows("clean"));
  Shot("CModuleWaterHeater_ylds-clean");
}

TEST_F(WaterHeater, OffItShowsNoTemperatureAndOffersATimedStart) {
  OpenHeater(9, 0);
  EXPECT_EQ(SentBy("status/n1"), R"(status="0")");
  EXPECT_EQ(PageOf("status"), "off");
  EXPECT_EQ(TextOf("temperature"), "----");
  EXPECT_EQ(TextOf("curTemp"), "");
  EXPECT_FALSE(Shows("temperatureUp") || Shows("temperatureDown"));
  EXPECT_TRUE(Shows("timing"));
  Shot("CModuleWaterHeater_ylds-off");

  // 07:30 has passed today, so the start is tomorrow's.
  Tap("timing/n0");
  PickTime(7, 30, 0);
  const JsonObject sent = TimingSent();
  EXPECT_EQ(json::Text(sent, "deviceId"), "water-heater");
  EXPECT_EQ(json::Text(sent, "homeId"), "home");
  EXPECT_EQ(json::Get(sent, "status"), "1");
  EXPECT_EQ(json::Long(sent, "time"), DateTime(2027, 1, 21, 7, 30).unixMillis());
  EXPECT_EQ(PageOf("timing"), "on");
  EXPECT_EQ(TextOf("timing/n1/title"), "将为您于明日07:30:00开机");
  Shot("CModuleWaterHeater_ylds-timing");

  // A start that is set is cancelled at once, without the picker.
  Tap("timing/n1");
  const JsonObject cancel = TimingSent();
  EXPECT_EQ(json::Get(cancel, "time"), 0);
  EXPECT_EQ(json::Get(cancel, "status"), "0");
  EXPECT_EQ(Top(), "CModuleWaterHeater_ylds");
  EXPECT_EQ(PageOf("timing"), "off");
}

TEST_F(WaterHeater, ATimedStartLaterTodaySwitchesTheHeaterOnThen) {
  OpenHeater(21, 0, 0);
  Tap("status/n1");
  Tap("timing/n0");
  PickTime(21, 0, 4);
  EXPECT_EQ(TextOf("timing/n1/title"), "将为您于21:00:04开机");
  EXPECT_EQ(PageOf("status"), "off");
  Wait(6);
  EXPECT_EQ(PageOf("status"), "on");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("water-heater")->GetProperty("timing"), "");
  EXPECT_TRUE(Shows("temperatureUp"));
}

TEST_F(WaterHeater, ARefusedStartSaysWhyAndLeavesThePanelAsTheDeviceIs) {
  OpenHeater(9, 0);
  Tap("status/n1");
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "timingOpen", .once = true});
  Tap("timing/n0");
  PickTime(10, 0, 0);
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  Shot("CModuleWaterHeater_ylds-refused");
  EXPECT_EQ(PageOf("timing"), "off");
  EXPECT_EQ(Top(), "CModuleWaterHeater_ylds");
}

// One timed start at a time: a tap while a slow server has the last one, once the busy indicator has given
// up, neither opens the picker again nor sends a second start or cancel; a start never answered does not keep
// the key from working.
TEST_F(WaterHeater, ATimedStartOnItsWayIsNotSentAgain) {
  OpenHeater(9, 0);
  Tap("status/n1");
  cloud().ForgetRequests();
  cloud().faults().Add({.kind = sim::Fault::Kind::Delay, .route = "timingOpen", .once = true, .seconds = 10});
  Tap("timing/n0");
  PickTime(10, 0, 0);
  Wait(6);
  Tap("timing/n0");
  EXPECT_EQ(Top(), "CModuleWaterHeater_ylds") << "no second picker";
  Wait(6);
  EXPECT_EQ(cloud().Requests("timingOpen").size(), 1U);
  EXPECT_EQ(PageOf("timing"), "on");

  cloud().faults().Add({.kind = sim::Fault::Kind::Delay, .route = "timingOpen", .once = true, .seconds = 10});
  Tap("timing/n1");
  Wait(6);
  Tap("timing/n1");
  Wait(6);
  EXPECT_EQ(cloud().Requests("timingOpen").size(), 2U) << "the start and one cancel";
  EXPECT_EQ(PageOf("timing"), "off");

  // Answered, or never answered once the wait for it has run out, the key works again.
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "timingOpen", .once = true});
  Tap("timing/n0");
  PickTime(11, 0, 0);
  Wait(16);
  Tap("timing/n0");
  EXPECT_EQ(Top(), "CModuleSiderbarTimingSetTime");
}

// For the store's reviewers the keys only pretend, though the temperature moves; a timed start is the
// server's.
TEST_F(WaterHeater, InStoreReviewTheKeysPretendButATimedStartIsSent) {
  OpenHeater(9, 0);
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  EXPECT_EQ(SentBy("temperatureUp"), "");
  EXPECT_TRUE(Shows("text=操作成功"));
  EXPECT_EQ(TextOf("temperature"), "41.0");
  Shot("CModuleWaterHeater_ylds-review");
  EXPECT_EQ(SentBy("status/n1"), "");
  EXPECT_EQ(PageOf("status"), "on");

  Sim("device set water-heater status 0");
  Tap("timing/n0");
  PickTime(10, 0, 0);
  EXPECT_EQ(json::Get(TimingSent(), "status"), "1");
}

TEST_F(WaterHeater, SenselessReportsShowDefaults) {
  OpenHeater(9, 0);
  Sim("device set water-heater temperature hot");
  Sim("device set water-heater curTemp --");
  EXPECT_EQ(TextOf("temperature"), "38.0");
  EXPECT_EQ(TextOf("curTemp"), "当前温度0.0℃");
  EXPECT_EQ(SentBy("temperatureDown"), "temperature=37.5");
  Sim("device set water-heater status 0");
  Sim("device set water-heater timing 1");
  Sim("device set water-heater timingTime soon");
  EXPECT_EQ(PageOf("timing"), "on");
}

TEST_F(WaterHeater, AHeaterRemovedWhileItsPanelIsOpenLeavesItUsable) {
  OpenHeater(9, 0);
  Sim("device remove water-heater");
  Tap("temperatureUp");
  Tap("status/n1");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("water-heater"), nullptr);
}

// The answer to a timed start matters even once the panel has closed: a refusal still says why.
TEST_F(WaterHeater, ARefusalThatComesAfterThePanelClosedStillSaysWhy) {
  OpenHeater(9, 0);
  Tap("status/n1");
  Tap("timing/n0");
  PickTime(10, 0, 0);
  ASSERT_EQ(PageOf("timing"), "on");
  cloud().Override("timingOpen", JsonObject{{"code", 500}, {"codetxt", "热水器未响应"}});
  TapWhileSlow("timingOpen", "timing/n1", 8);
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
  Wait(3);
  EXPECT_TRUE(Shows("text=热水器未响应"));
}

}  // namespace
}  // namespace domovane
