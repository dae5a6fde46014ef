#include "panels/base/custom_keys.h"

#include <gtest/gtest.h>

namespace domovane {
namespace {

TEST(CustomKeyList, KnowsTheNamesAndLongPressesInUse) {
  CDataCustomButton keys;
  keys.SetlistData(FromJson<std::vector<StudyPtr>>(*json::Parse(R"([
    {"_id": "a", "sentence": "Dry", "triggerItems": [{"props": []}]},
    null,
    {"_id": "b", "sentence": "沐浴", "triggerItems": [{"props": [{"name": "longPress", "value": "light"}]}]}
  ])")));

  EXPECT_TRUE(keys.IsContains({.sentence = "Dry"}));
  EXPECT_TRUE(keys.IsContains({._id = "b", .sentence = "Dry"}));
  EXPECT_FALSE(keys.IsContains({._id = "a", .sentence = "Dry"}));
  EXPECT_FALSE(keys.IsContains({.sentence = "dry"}));

  const auto used = keys.getLongPressKeyUsed();
  ASSERT_EQ(used.size(), 1U);
  EXPECT_EQ(used[0].value, "light");
  EXPECT_TRUE(keys.getLongPressKeyUsed("b").empty());
  EXPECT_EQ(keys.getLongPressKeyUsed("a").size(), 1U);
}

}  // namespace
}  // namespace domovane
