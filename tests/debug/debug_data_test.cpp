/*
 * Checks the two bounded lists of the shared debug store: errors, of which the newest five stay,
 * and network entries, of which the newest fifty stay with their secrets masked. The store, the
 * event bus and the debug flag are shared state, so the singletons are reset after each test.
 */
#include "debug/model/debug_data.h"
#include "debug/model/consts.h"

#include <gmock/gmock.h>

#include "framework/core/event_bus.h"

namespace domovane {
namespace {

class DebugStore : public testing::Test {
  void TearDown() override { Singletons::Reset(); }
};

TEST_F(DebugStore, KeepsTheLastFiveErrorsAndNoWarnings) {
  int announced = 0;
  CEventBus::o().AddEventListener(CEventConsts::KDebugError, Unowned([&] { ++announced; }));
  // Six errors push out "1@": an entry is the message with the second argument appended. The
  // warning is neither listed nor announced, so the count stays at six.
  for (const char* message : {"1", "2", "3", "4", "5", "6"})
    DebugData::AddError(message, "@", LogLevel::Error);
  DebugData::AddError("7", "", LogLevel::Warning);

  EXPECT_THAT(DebugData::o().errorList, testing::ElementsAre("2@", "3@", "4@", "5@", "6@"));
  EXPECT_EQ(announced, 6);
}

TEST_F(DebugStore, KeepsFiftyMaskedNetworkEntriesWhileDebugging) {
  const auto& log = DebugData::o().networkLogList;
  DebugData::AddNetworkLog("unseen", "");
  EXPECT_TRUE(log.empty());

  CLog::SetDebug(true);
  for (int i = 0; i < 50; ++i) DebugData::AddNetworkLog(std::to_string(i), "");
  // This is the fifty-first entry, so "0" drops out and "1" comes first. Masking reaches both a
  // URL's query and nested JSON.
  DebugData::AddNetworkLog("http://host/a?token=secret", JsonObject{{"deep", JsonObject{{"pwd", "secret"}}}});
  EXPECT_EQ(log.front().title, "1");
  EXPECT_EQ(log.back().title, "http://host/a?token=***");
  EXPECT_EQ(log.back().content, R"({"deep":{"pwd":"***"}})");
}

}  // namespace
}  // namespace domovane
