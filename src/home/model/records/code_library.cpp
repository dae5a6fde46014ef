/*
 * Builds the brand page's rows in one pass over a sorted copy: each brand gets a letter from its
 * pinyin, the copy is sorted by letter and name, and a header goes in wherever the letter changes.
 */
#include "home/model/records/code_library.h"

#include <algorithm>
#include <tuple>

#include "base/text.h"

namespace domovane {
namespace {

constexpr char kNoLetter[] = "#";

std::string FirstLetter(std::string_view pinyin) {
  // An empty pinyin gives "", which sorts below "A", so it falls under "#" like a digit does.
  const std::string letter = text::ToUpper(pinyin.substr(0, 1));
  return letter >= "A" && letter <= "Z" ? letter : kNoLetter;
}

}  // namespace

bool DModelBrandListCompare::operator()(const DModelBrandList& x, const DModelBrandList& y) const {
  // "#" precedes "A" as a character; comparing this flag first, false before true, puts it last.
  const bool xLast = x.firstLetter == kNoLetter;
  const bool yLast = y.firstLetter == kNoLetter;
  return std::tie(xLast, x.firstLetter, x.name) < std::tie(yLast, y.firstLetter, y.name);
}

std::vector<DModelBrandList> GroupBrands(const std::vector<DModelKKBrand>& brands) {
  std::vector<DModelBrandList> sorted;
  for (const DModelKKBrand& brand : brands) {
    sorted.push_back({.name = brand.brandName,
                      .firstLetter = FirstLetter(brand.pinyin),
                      .brandId = brand.brandId,
                      .brandEName = brand.brandEName});
  }
  std::ranges::stable_sort(sorted, DModelBrandListCompare());

  std::vector<DModelBrandList> rows;
  for (DModelBrandList& row : sorted) {
    // One header per letter relies on the sort above having made equal letters adjacent.
    if (rows.empty() || rows.back().firstLetter != row.firstLetter) {
      rows.push_back({.type = DModelBrandList::kHeader, .firstLetter = row.firstLetter});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace domovane
