/*
 * Covers the list of custom keys, first as plain data and then as rows on a heater's panel. The
 * list answers which names and long presses are taken, and the rows must not send a second delete
 * while one is unanswered.
 */
#include "panels/base/custom_keys.h"

#include <gtest/gtest.h>

#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

TEST(CustomKeyList, KnowsTheNamesAndLongPressesInUse) {
  CDataCustomButton keys;
  keys.SetlistData(FromJson<std::vector<StudyPtr>>(*json::Parse(R"([
    {"_id": "a", "sentence": "Dry", "triggerItems": [{"props": []}]},
    null,
    {"_id": "b", "sentence": "沐浴", "triggerItems": [{"props": [{"name": "longPress", "value": "light"}]}]}
  ])")));

  // Names are compared with their case, and the null entry is passed over. A key never clashes
  // with itself: b may not take the name Dry from a, but a may keep it.
  EXPECT_TRUE(keys.IsContains({.sentence = "Dry"}));
  EXPECT_TRUE(keys.IsContains({._id = "b", .sentence = "Dry"}));
  EXPECT_FALSE(keys.IsContains({._id = "a", .sentence = "Dry"}));
  EXPECT_FALSE(keys.IsContains({.sentence = "dry"}));

  const auto used = keys.getLongPressKeyUsed();
  ASSERT_EQ(used.size(), 1U);
  EXPECT_EQ(used[0].value, "light");
  // The id given is left out of the search, so b's own long press does not count as used.
  EXPECT_TRUE(keys.getLongPressKeyUsed("b").empty());
  EXPECT_EQ(keys.getLongPressKeyUsed("a").size(), 1U);
}

class CustomKeyRows : public HeaterJourney {};

// A refused delete may be asked for again; a slow server outlasts the busy indicator, and the key asked for
// again meanwhile is not deleted twice.
TEST_F(CustomKeyRows, ASecondDeleteWhileTheFirstIsOnItsWaySendsNothing) {
  SignIn();
  OpenDevice("bath-heater");
  Tap("n5");
  const auto remove = [&] {
    Tap("n36/0/deleteButton");
    Tap("confirmButton");
  };
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "deleteStudyItem", .once = true});
  remove();
  Until("text=服务器繁忙，请稍后再试");
  Wait(3);

  // The answer takes 10 seconds and the next attempt comes after 6, while this delete is still
  // unanswered. Three attempts in all therefore make two requests.
  DelayOnce("deleteStudyItem", 10);
  remove();
  Wait(6);
  remove();
  Until("text=您已经删除该操作", 10);
  Wait(2);
  EXPECT_EQ(cloud().Requests("deleteStudyItem").size(), 2U) << "the refused one and the one that deleted";
}

}  // namespace
}  // namespace domovane
