/*
 * Checks the order of version texts, and that an update is offered only when the later version is
 * known.
 */
#include <gtest/gtest.h>

#include "base/versions.h"

namespace domovane {
namespace {

TEST(Versions, CompareByTheirNumbersAndTextOnlyWhereAPartIsNoNumber) {
  // Parts compare as numbers of any length, so 9 comes before 10 and twenty digits before
  // twenty-one. A number comes before a text, as in 1.9 and 1.a.
  const std::pair<const char*, const char*> ascending[] = {
      {"1.9", "1.10"},  {"1.9.9", "1.10.0"}, {"2", "10"},
      {"1.2", "1.2.1"}, {"", "0.1"},         {"1.2-beta", "1.3"},
      {"1.a", "1.b"},   {"1.9", "1.a"},      {"99999999999999999999", "100000000000000000000"},
      {"v1.2", "v1.3"}, {"01.2", "1.10"}};
  for (const auto& [lower, higher] : ascending) {
    EXPECT_TRUE(CompareVersions(lower, higher) < 0) << lower << " < " << higher;
    EXPECT_TRUE(CompareVersions(higher, lower) > 0) << higher << " > " << lower;
  }
  // Missing parts count as zero; leading zeros and outer spaces do not count.
  const std::pair<const char*, const char*> equal[] = {
      {"1.2", "1.2.0"}, {"01.02", "1.2"}, {" 3.1 ", "3.1"}, {"", "0"}};
  for (const auto& [left, right] : equal)
    EXPECT_TRUE(CompareVersions(left, right) == 0) << left << " = " << right;
}

TEST(Versions, OnlyAKnownLaterVersionIsNewer) {
  EXPECT_TRUE(IsNewerVersion("1.9", "1.10"));
  EXPECT_FALSE(IsNewerVersion("1.10", "1.9"));
  EXPECT_FALSE(IsNewerVersion("1.10", "1.10.0"));
  EXPECT_FALSE(IsNewerVersion("1.0", "")) << "a server that names no latest version offers none";
  // Here the installed version is the unknown one, and any named version is newer.
  EXPECT_TRUE(IsNewerVersion("", "1.0"));
}

}  // namespace
}  // namespace domovane
