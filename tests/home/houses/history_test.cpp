// Sensor history: the hourly means, their cache, and the charts.
#include "framework/consts/data_consts.h"
#include "framework/core/event_bus.h"
#include "framework/tools/time_convert.h"
#include "home/model/consts.h"
#include "home/model/history/monitor.h"
#include "home/model/setup/setup_context.h"
#include "navigation/home.h"
#include "tests/home/model/model_fixture.h"

namespace domovane {
namespace {

using testing::ElementsAre;

using HourlyMeans = ModelFixture;

TEST_F(HourlyMeans, AverageEachHourBegunAndFillTheGaps) {
  const DateTime day(2024, 3, 9);
  const auto at = [&](double hour, double temperature) {
    return DModelSensor{temperature, 50, day.AddMillis(hour * DateTime::kHour).unixMillis()};
  };
  // The readings of 90 lie half an hour before the day and exactly at its end. Neither belongs to
  // it, and either would show at once in a mean.
  const SensorList readings = {at(-0.5, 90), at(1, 20), at(1.9, 21), at(2, 0), at(3.5, 25), at(24, 90)};
  const auto temperaturesAt = [&](DateTime now) {
    // The server's time decides how many hours have begun. It is captured by value because the
    // clock callback outlives this call.
    TimeConvert::SetServerClock([now] { return now; });
    std::vector<double> values;
    for (const DModelSensor& hour : CDataMonitor::_CalAverageMonitorData(readings, day))
      values.push_back(hour.temperature);
    return values;
  };

  // At 4:10 five hours have begun. Hour 1 is (20 + 21) / 2 = 20.5, and hour 0, which has no
  // reading, takes that value from after it. The 0 in hour 2 counts as no reading, so 20.5 carries
  // on; hour 3 is 25 and hour 4 repeats it.
  EXPECT_THAT(temperaturesAt(DateTime(2024, 3, 9, 4, 10)), ElementsAre(20.5, 20.5, 20.5, 25, 25));
  // At midnight sharp the first hour counts as begun; a day long past stops at 24.
  EXPECT_EQ(temperaturesAt(day).size(), 1U);
  EXPECT_EQ(temperaturesAt(day.AddDays(3)).size(), 24U);
  EXPECT_EQ(temperaturesAt(day.AddDays(3)).back(), 25);
}

class History : public Journey {
 protected:
  static DateTime Day(int offset) { return TimeConvert::Now().date().AddDays(offset); }
  // The history is kept under the milliseconds of the day's midnight, so a test can fill it
  // directly with these keys.
  static std::string Key(int offset) { return std::to_string(Day(offset).unixMillis()); }
  static std::string Date(int offset) { return "text=" + Day(offset).Format("MM.dd"); }
  std::size_t Fetches() { return cloud().Requests("getSensorDataHistory").size(); }
};

TEST_F(History, FetchesEachDayOnceAndKeepsIt) {
  SignIn();
  Open(screen::CModuleMonitor);
  Until("valueText0");
  // The range ends at tomorrow's midnight and so takes in all of today.
  EXPECT_EQ(json::Long(cloud().LastRequest("getSensorDataHistory"), "endTime"), Day(1).unixMillis());
  Sim("sensor hub-1 35.25 41");
  EXPECT_EQ(TextOf("temperatureButton/valueText"), "35.3");
  EXPECT_TRUE(Shows("temperatureButton/arrowUp"));
  Tap("humidityButton");
  EXPECT_EQ(TextOf("unitText0"), "%");

  Tap(Date(-1));
  Shot("CModuleMonitor-yesterday");
  Tap(Date(0));
  Tap(Date(-1));
  // One fetch for today and one for yesterday; going back to either adds none.
  EXPECT_EQ(Fetches(), 2U);
  Drag("dateList", 2000, 0);
  Wait(2);
  // The list ends nine days back, which makes ten days with today.
  EXPECT_EQ(json::Long(cloud().LastRequest("getSensorDataHistory"), "startTime"), Day(-9).unixMillis());

  // A room is asked for by its terminal over a route of its own, not by the hub's.
  Tap("roomList/1");
  EXPECT_EQ(json::Text(cloud().LastRequest("getTSensorDataHistory"), "terminalId"), "unit-living");
  Tap("roomList/4");
  Shot("CModuleMonitor-noUnit");
  EXPECT_FALSE(Shows("addCenterBoxButton"));
  AllowLog("CModuleMyQRCode");
  Tap("addTerminalButton");
  EXPECT_EQ(SetupContext::o().homeGridId(), "kitchen");

  Restart();
  UntilScreen(screen::CModuleMainIndex);
  // Today, yesterday and the oldest day were fetched, and they come back from disk after the
  // restart.
  EXPECT_EQ(CDataMonitor::o().monitorDic().size(), 3U);
}

TEST_F(History, DropsOldDaysAndCompletesShortOnes) {
  SignIn();
  const Json oneHour = R"({"hub-1": [{"temperature": 22.5, "humidity": 40}]})"_json;
  // One day too old to keep and one with a single hour out of 24 are put straight into the store,
  // as if left by an earlier run.
  CDataMonitor::o().SaveData(JsonObject{{Key(-11), oneHour}, {Key(-1), oneHour}}, "KDataMonitor");
  EXPECT_FALSE(CDataMonitor::o().GetSensorDataList(Day(-11), "hub-1"));

  Open(screen::CModuleMonitor);
  // Added only once the page is open, so that the refusal is there for yesterday's request. The
  // chart must then make do with the one kept hour, 22.5, on a scale from 22.0 to 23.0.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getSensorDataHistory", .once = true});
  Tap(Date(-1));
  EXPECT_EQ(TextOf("valueText0") + "–" + TextOf("valueText5"), "22.0–23.0");
  // Leaving the day and coming back asks for it again, and this time the answer fills all 24
  // hours.
  Tap(Date(0));
  Tap(Date(-1));
  EXPECT_EQ(CDataMonitor::o().GetSensorDataList(Day(-1), "hub-1")->size(), 24U);
}

// The chart is taken away only while the day it lacks is being asked for.
TEST_F(History, OnlyADayBeingFetchedHidesTheChart) {
  SignIn();
  // An empty list is a known day without readings, which differs from a day that is absent.
  CDataMonitor::o().SaveData(JsonObject{{Key(-1), R"({"hub-1": []})"_json}}, "KDataMonitor");
  Open(screen::CModuleMonitor);
  Until("valueText0");
  Tap(Date(-1));
  EXPECT_TRUE(Shows("diagram")) << "an empty day";

  // This request gets no answer, so the page stays in the state of waiting for the day.
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "getSensorDataHistory", .once = true});
  Tap(Date(-2));
  EXPECT_FALSE(Shows("diagram")) << "a day on its way";
  // Announcing the unchanged history makes the page redraw while the answer is still missing, and
  // the chart has to come back.
  Broadcast(CDataConsts::KDataMonitor, CDataMonitor::o().monitorDic());
  Wait(0.2);
  EXPECT_TRUE(Shows("diagram")) << "a redraw that asks for nothing";
}

}  // namespace
}  // namespace domovane
