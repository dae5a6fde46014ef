#include "framework/tools/time_convert.h"
#include "framework/view/scene.h"
#include "framework/widgets/wheel.h"
#include "navigation/lock.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class LockTimeWheels : public Journey {
 protected:
  void SetUp() override { SignIn(); }
  void OpenOn(const std::string& time) {
    Open(screen::CModuleSmartLockSelectTimeView, {.type = 1, .time = time});
  }
  static Wheel& wheel(const char* name) {
    return Screens::View(screen::CModuleSmartLockSelectTimeView)->Child<Wheel>(name);
  }
  static std::string Shown() {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", wheel("year").value(), wheel("month").value(),
                       wheel("day").value(), wheel("hour").value(), wheel("minute").value());
  }
};

TEST_F(LockTimeWheels, ShowWhatTheyCanOfTheTimeAndRestAtTheNearestEnd) {
  const DateTime now = TimeConvert::Now();
  const std::string thisYear = std::to_string(now.year());
  const std::string later = std::to_string(now.year() + 2);
  const struct {
    std::string time;
    std::string shown;
  } cases[] = {
      {"", now.Format("yyyy-MM-dd HH:mm")},
      {"20200105083000", thisYear + "-01-05 08:30"},  // An earlier year rests on this one.
      {later + "0229233000", later + (std::stoi(later) % 4 == 0 ? "-02-29" : "-02-28") + " 23:30"},
      {std::to_string(now.year() + 9) + "1231235900", std::to_string(now.year() + 4) + "-12-31 23:59"},
      {"20xx0105083000", thisYear + "-01-05 08:30"},
  };
  for (const auto& [time, shown] : cases) {
    OpenOn(time);
    EXPECT_EQ(Shown(), shown) << time;
    EXPECT_TRUE(Shows(fmt::format("text={}年", wheel("year").value()))) << "every wheel says what it counts";
    Tap("back_btn");
  }
}

TEST_F(LockTimeWheels, ADayThatTheNewMonthLacksBecomesItsLast) {
  const std::string next = std::to_string(TimeConvert::Now().year() + 1);
  OpenOn(next + "1231120000");
  Drag("month", 0, 80);  // One row back, to November.
  EXPECT_EQ(Shown(), next + "-11-30 12:00");
  EXPECT_EQ(TextOf("text_date"), "开始日期");
}

}  // namespace
}  // namespace domovane
