#include "framework/tools/string_utils.h"
#include "framework/tools/time_convert.h"
#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

using Tools = StorageFixture;

TEST_F(Tools, NowIsTheServersButTodayIsThePhones) {
  const DateTime phone(2024, 3, 9, 23, 50);
  const DateTime server(2024, 3, 10, 0, 5);
  Clock::o().SetUnixMillis(phone.unixMillis());
  EXPECT_EQ(TimeConvert::Now(), phone);

  TimeConvert::SetServerClock([=] { return server; });
  EXPECT_EQ(TimeConvert::Now(), server);
  EXPECT_EQ(TimeConvert::GetTimeByDayTime(48'600'000), DateTime(2024, 3, 9, 13, 30));
}

TEST_F(Tools, TypedTextIsMeasuredInDisplayUnitsAndCheckedForDigits) {
  EXPECT_EQ(StringUtils::GetStrLength("ab客厅é"), 7);
  EXPECT_EQ(StringUtils::GetStrLength("灯\U0001F4A1"), 6) << "two units of UTF-16, each counting 2";
  for (const char* text : {"", "12345", "12345678901", "12345a", "-123456", "123456\n"}) {
    EXPECT_FALSE(StringUtils::isNumeric6to10(text)) << text;
  }
  EXPECT_TRUE(StringUtils::isNumeric6to10("000000"));
  EXPECT_TRUE(StringUtils::isNumeric6to10("1234567890"));
}

}  // namespace
}  // namespace domovane
