/*
 * Checks small helpers for time, for typed text and for loosely typed JSON values. The fixture
 * resets the singletons for each test, so the phone's clock and the server's clock set in the
 * first test do not carry over.
 */
#include "framework/tools/string_utils.h"
#include "framework/tools/time_convert.h"
#include "framework/tools/tool_parse.h"
#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

using Tools = StorageFixture;

TEST_F(Tools, NowIsTheServersButTodayIsThePhones) {
  // The two clocks are only 15 minutes apart but on either side of midnight, so they disagree
  // about the date.
  const DateTime phone(2024, 3, 9, 23, 50);
  const DateTime server(2024, 3, 10, 0, 5);
  Clock::o().SetUnixMillis(phone.unixMillis());
  EXPECT_EQ(TimeConvert::Now(), phone);

  TimeConvert::SetServerClock([=] { return server; });
  EXPECT_EQ(TimeConvert::Now(), server);
  // 48,600,000 ms are 13.5 hours, counted from midnight of the phone's day: 13:30 on the 9th,
  // though the server already has the 10th.
  EXPECT_EQ(TimeConvert::GetTimeByDayTime(48'600'000), DateTime(2024, 3, 9, 13, 30));
}

TEST_F(Tools, TypedTextIsMeasuredInDisplayUnitsAndCheckedForDigits) {
  // Latin letters count 1, accented ones too, and Chinese characters 2: 1 + 1 + 2 + 2 + 1 = 7.
  EXPECT_EQ(StringUtils::GetStrLength("ab客厅é"), 7);
  EXPECT_EQ(StringUtils::GetStrLength("灯\U0001F4A1"), 6) << "two units of UTF-16, each counting 2";
  // Five and eleven digits lie just outside the range; a sign or a line break at the end spoils a
  // number that is otherwise long enough.
  for (const char* text : {"", "12345", "12345678901", "12345a", "-123456", "123456\n"}) {
    EXPECT_FALSE(StringUtils::isNumeric6to10(text)) << text;
  }
  EXPECT_TRUE(StringUtils::isNumeric6to10("000000"));
  EXPECT_TRUE(StringUtils::isNumeric6to10("1234567890"));
}

// What the server sends loosely typed converts; what does not convert gives the caller's fallback rather than
// ending the callback that reads it, since a server's or a device's value is outside input.
TEST_F(Tools, LooseValuesConvertAndWhatDoesNotGivesTheFallback) {
  EXPECT_EQ(CToolParse::ToInt(Json(), 5), 5);
  EXPECT_EQ(CToolParse::ToInt(Json("12"), 0), 12);
  EXPECT_EQ(CToolParse::ToLong(Json("1700000000000"), 0), 1'700'000'000'000);
  EXPECT_TRUE(CToolParse::ToBool(Json("true"), false));
  // The fallback is the opposite of the expected result, which proves that the text was read,
  // whatever its case.
  EXPECT_FALSE(CToolParse::ToBool(Json("False"), true));
  EXPECT_DOUBLE_EQ(CToolParse::ToDouble(Json("25.5"), 0), 25.5);
  EXPECT_EQ(CToolParse::ToString(Json(7), ""), "7");
  EXPECT_EQ(CToolParse::ToString(Json(), "无"), "无");
  // A number at the start is not enough, and 99999999999 is all digits but does not fit a 32-bit
  // int, so it gives the fallback and is not wrapped.
  for (const Json& bad : {Json("十二"), Json("12px"), Json(JsonObject{}), Json("99999999999")}) {
    EXPECT_EQ(CToolParse::ToInt(bad, -1), -1) << json::Write(bad);
  }
  EXPECT_TRUE(CToolParse::ToBool(Json("yes?"), true));
}

}  // namespace
}  // namespace domovane
