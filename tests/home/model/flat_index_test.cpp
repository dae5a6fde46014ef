#include "home/model/cache/flat_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/model/records/device.h"

namespace domovane {
namespace {

struct Entry {
  DevicePtr record;
  int round = 0;
};

DevicePtr Record(const std::string& id) {
  auto device = std::make_shared<DModelMainDeviceInfo>();
  device->_id = id;
  return device;
}

TEST(FlatIndexTest, FindsEveryIdThroughGrowthAndSweepsAndNoOther) {
  FlatIndex<Entry> index;
  EXPECT_EQ(index.Find("a"), nullptr) << "empty";
  constexpr int kIds = 5000;
  for (int id = 0; id < kIds; ++id) index.Put(Record("device-" + std::to_string(id))).round = id % 3;
  ASSERT_EQ(index.size(), static_cast<std::size_t>(kIds));

  // An id that comes again keeps its entry, with its new record.
  const DevicePtr again = Record("device-7");
  EXPECT_EQ(index.Put(again).round, 1);
  EXPECT_EQ(index.size(), static_cast<std::size_t>(kIds));

  // Whatever a sweep takes out of the middle of a run of taken slots, the rest are found past the gap.
  index.Sweep([](const Entry& entry) { return entry.round != 0; });
  for (int id = 0; id < kIds; ++id) {
    const std::string name = "device-" + std::to_string(id);
    const Entry* found = index.Find(name);
    if (id % 3 == 0) {
      EXPECT_EQ(found, nullptr) << name;
    } else {
      ASSERT_NE(found, nullptr) << name;
      EXPECT_EQ(found->record->_id, name);
    }
  }
  EXPECT_EQ(index.Find("device-7")->record, again);
  EXPECT_EQ(index.Find("device-"), nullptr);
  EXPECT_EQ(index.Find(""), nullptr);

  index.Sweep([](const Entry&) { return false; });
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.Find("device-1"), nullptr);
}

// Ids up to a length are kept beside their entries and longer ones are read from the record: either side of
// that length, and ids that share all the kept bytes, are each found as themselves, through a rebuild.
TEST(FlatIndexTest, FindsIdsOfEveryLengthAsThemselves) {
  FlatIndex<Entry> index;
  std::vector<std::string> ids;
  for (std::size_t length = 1; length <= 40; ++length) ids.push_back(std::string(length, 'x'));
  ids.push_back(std::string(23, 'x') + "y");
  ids.push_back(std::string(23, 'x') + "yz");
  for (std::size_t at = 0; at < ids.size(); ++at) index.Put(Record(ids[at])).round = static_cast<int>(at);
  index.Sweep([](const Entry&) { return true; });
  for (std::size_t at = 0; at < ids.size(); ++at) {
    const Entry* found = index.Find(ids[at]);
    ASSERT_NE(found, nullptr) << ids[at];
    EXPECT_EQ(found->round, static_cast<int>(at)) << ids[at];
  }
  EXPECT_EQ(index.Find(std::string(41, 'x')), nullptr);
  EXPECT_EQ(index.Find(std::string(23, 'x') + "z"), nullptr);
}

}  // namespace
}  // namespace domovane
