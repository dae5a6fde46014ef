// A list and a map whose readers give an empty value for what is not there.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace domovane {

// Returns a copy, or T() for an index below zero or past the end, so T needs a default
// constructor.
template <class T>
T At(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : T();
}

template <class T>
struct QELList : std::vector<T> {
  using std::vector<T>::vector;
  T Get(int index) const { return At(*this, index); }
};

// Keeps its entries in the order of their first insertion.
template <class Key, class Value>
class QELDictionary {
 public:
  using mapped_type = Value;

  // The pointer leads into _entries, so a later insert or erase may leave it dangling; Get()
  // copies instead.
  const Value* Find(const Key& key) const {
    const auto found = _positions.find(key);
    return found == _positions.end() ? nullptr : &_entries[found->second].second;
  }
  Value Get(const Key& key) const { return contains(key) ? *Find(key) : Value(); }
  Value GetAt(int index) const { return At(_entries, index).second; }

  // A known key keeps its place and only its value changes. For a new key, the size before the
  // append is its position.
  void insert_or_assign(const Key& key, Value value) {
    const auto [position, added] = _positions.try_emplace(key, _entries.size());
    if (added) _entries.emplace_back(key, Value());
    _entries[position->second].second = std::move(value);
  }

  void erase(const Key& key) {
    const auto removed = _positions.extract(key);
    if (!removed) return;
    _entries.erase(_entries.begin() + removed.mapped());
    // Later entries have moved down by one: after erasing position 1 of four, positions 2 and 3
    // become 1 and 2.
    for (auto& entry : _positions) entry.second -= entry.second > removed.mapped();
  }

  void clear() { *this = {}; }
  bool contains(const Key& key) const { return _positions.contains(key); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<std::pair<Key, Value>> _entries;
  // Holds each key's index in _entries; both must change together.
  std::unordered_map<Key, std::size_t> _positions;
};

}  // namespace domovane
