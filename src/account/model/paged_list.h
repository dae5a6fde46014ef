// A list that the server hands out a page at a time: pages of 10 numbered from 1, a short page ending it.
// The message centre and the estate's lists keep their rows in one each.
#pragma once

#include <optional>
#include <vector>

namespace domovane {

template <class Row>
class PagedList {
 public:
  static constexpr int kPageSize = 10;

  // The page to ask for next, or nothing when the list has ended and there is nothing to ask. A reload
  // starts over; it forgets the rows only when its page comes.
  std::optional<int> Next(bool reload) {
    if (reload) return _pending = 1;
    if (!_isMore) return std::nullopt;
    return _pending = _page + 1;
  }

  // The page asked for has come. A page that is no longer awaited (a load-more overtaken by a reload) is
  // dropped, so that its rows are never taken for another page's.
  void Arrived(int page, std::vector<Row> rows = {}) {
    if (_pending != page) return;
    if (page == 1) _rows.clear();
    _page = *std::exchange(_pending, std::nullopt);
    _isMore = std::ssize(rows) >= kPageSize;
    for (Row& row : rows) _rows.push_back(std::move(row));
  }

  // A failed page changes nothing, so that the next load asks for it again.
  void Failed(int page) {
    if (_pending == page) _pending.reset();
  }

  std::vector<Row>& rows() { return _rows; }
  const std::vector<Row>& rows() const { return _rows; }
  int page() const { return _page; }
  bool isMore() const { return _isMore; }

 private:
  std::vector<Row> _rows;
  int _page = 0;
  bool _isMore = true;
  std::optional<int> _pending;
};

}  // namespace domovane
