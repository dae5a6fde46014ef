/*
 * Checks the basic value types: JSON text, records read from JSON, character counting and number
 * parsing, dates, and the masking of secrets in log text. Most cases feed in damaged or extreme
 * input and pin down what is kept, replaced or refused. The tests share nothing but the Lamp
 * record.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/containers.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/record.h"
#include "base/text.h"

namespace domovane {
namespace {

// The defaults differ from zero and empty where it matters, so a member that was not read can be
// told from one that was. The member default_ appears in JSON as "default".
struct Lamp {
  std::string name = "灯";
  int level = 1;
  std::optional<std::string> room;
  bool default_ = false;
  std::vector<std::shared_ptr<Lamp>> slaves;
  QELDictionary<std::string, double> readings;
};
BOOST_DESCRIBE_STRUCT(Lamp, (), (name, level, room, default_, slaves, readings))

TEST(Json, WritesPlainDecimalsInMemberOrder) {
  const std::string text = R"({"z":22.5,"a":[1,-0.25,true,null],"t":"引\"号\n\u0001"})";
  EXPECT_EQ(json::Write(json::Parse(text).value()), text);
  EXPECT_FALSE(json::Parse("{\"a\":"));
  EXPECT_EQ(json::Text(json::Parse("{\"a\":\"x\xff\"}").value(), "a"), "x\uFFFD");
}

TEST(Record, ReadsWhatFitsAndKeepsTheDefaultsOfTheRest) {
  // A value that can be converted is, so "3" becomes 3 and 1 becomes true. An object for a name or
  // 1e30 for an int leaves the default. List entries that are no objects and readings that are no
  // numbers are dropped, and an unset room is not written.
  const auto lamp = FromJson<Lamp>(*json::Parse(
      R"({"name":{},"level":"3","room":null,"default":1,"slaves":[null,5,{"level":1e30,"room":""}],
          "readings":{"b":"2.5","x":[],"a":1}})"));
  EXPECT_EQ(json::Write(ToJson(lamp)),
            R"({"name":"灯","level":3,"default":true,"slaves":[{"name":"灯","level":1,"room":"",)"
            R"("default":false,"slaves":[],"readings":{}}],"readings":{"b":2.5,"a":1}})");
}

TEST(Text, CountsCharactersAndParsesOnlyWholeNumbers) {
  EXPECT_EQ(text::Left("客厅😀é灯", 4), "客厅😀é");
  EXPECT_EQ(text::Length("\xe5\xae"), 2);
  EXPECT_EQ(text::PercentEncode("a&b=灯 ~"), "a%26b%3D%E7%81%AF%20~");
  EXPECT_EQ(text::ToInt(" -12 "), -12);
  for (const char* bad : {"", "12px", "1.5", "99999999999"}) EXPECT_FALSE(text::ToInt(bad)) << bad;
  EXPECT_FALSE(text::ToNumber("nan"));
}

TEST(DateTime, IsWallClockTimeEightHoursAheadOfUtc) {
  EXPECT_EQ(DateTime().Format("yyyy-MM-dd HH:mm:ss"), "1970-01-01 08:00:00");
  EXPECT_EQ(DateTime::Parse("2024-02-28T16:30:00.000Z")->Format("M月d日 HH:mm"), "2月29日 00:30");
  // Month 13 of 2024 rolls over to January 1, 2025, a Wednesday, hence 3.
  EXPECT_EQ(DateTime(2024, 13, 1, 13, 30).date().dayOfWeek(), 3);
  EXPECT_EQ(DateTime::FromUnixMillis(INT64_MAX).AddDays(9).year(), 9999);
  EXPECT_FALSE(DateTime::Parse("2023-02-29"));
}

// Keys match in any case, a name may stand before or after its value, and quoted JSON and text cut
// off midway are covered too.
TEST(MaskSecrets, HidesSecretsWhereverTheyStand) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(send:{"a":[{"PassWord":"s3cret"}],"b":1})", R"(send:{"a":[{"PassWord":"***"}],"b":1})"},
      {R"([{"value":"s3cret","name":"deviceKey"}])", R"([{"value":"***","name":"deviceKey"}])"},
      {R"({"body":"{\"token\":42}"})", R"({"body":"{\"token\":\"***\"}"})"},
      {"GET /a?mobile=1&verifyCode=s3cret&x=2", "GET /a?mobile=1&verifyCode=***&x=2"},
      {R"(cut off {"temToken": "s3\"cret","name":"passwd","value":"s3c)",
       R"(cut off {"temToken": "***","name":"passwd","value":"***)"},
      {"route main.resetPassword: ok", "route main.resetPassword: ok"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

}  // namespace
}  // namespace domovane
