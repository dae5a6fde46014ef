#include "account/model/paged_list.h"

#include <gtest/gtest.h>

#include <numeric>

namespace domovane {
namespace {

std::vector<int> Page(int first, int count = PagedList<int>::kPageSize) {
  std::vector<int> rows(count);
  std::iota(rows.begin(), rows.end(), first);
  return rows;
}

TEST(PagedList, AnswersThatAreNoLongerAwaitedAreDropped) {
  PagedList<int> list;
  list.Arrived(*list.Next(false), Page(0));
  ASSERT_EQ(list.Next(false), 2);
  ASSERT_EQ(list.Next(true), 1) << "a reload overtakes the load-more";

  list.Arrived(2, Page(100));
  list.Failed(2);
  EXPECT_EQ(list.rows(), Page(0)) << "the overtaken page's rows are not taken for the first page's";

  list.Arrived(1, Page(50, 3));
  EXPECT_EQ(list.rows(), Page(50, 3));
  EXPECT_FALSE(list.isMore());
  EXPECT_EQ(list.Next(false), std::nullopt);
}

TEST(PagedList, AFailedPageIsAskedForAgain) {
  PagedList<int> list;
  list.Arrived(*list.Next(false), Page(0));
  const int second = *list.Next(false);
  list.Failed(second);
  EXPECT_EQ(list.Next(false), second);
  list.Arrived(second, Page(10));
  EXPECT_EQ(list.rows().size(), 20U);
  EXPECT_EQ(list.page(), 2);
}

}  // namespace
}  // namespace domovane
