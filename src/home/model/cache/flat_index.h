// Records of the house tree by id, in one open-addressed table of slots that each hold the id's hash and the
// place of the record's entry. A push finds its device among ten thousand by reading a slot and the entry,
// which keeps the id's bytes beside it in one line of the processor's cache, where a map with a node for each
// id also read a bucket, the node before, the node and the node's own copy of the id, and reading the
// record's id cost its record's line and, for an id longer than a string holds in itself, another: each as
// likely as not out of the caches, and each waited for in turn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace domovane {

// `Entry` has a member `record`, a shared pointer to a record with an `_id`, and may have more, and a
// `Replaced()` that Put calls when the id's record is another.
template <class Entry>
class FlatIndex {
 public:
  // Null for an id that is not there.
  Entry* Find(std::string_view id) { return Find(id, Hash(id)); }
  const Entry* Find(std::string_view id) const { return const_cast<FlatIndex*>(this)->Find(id); }

  // The entry of the record's id, made empty but for the record when the id is new. It holds until the next
  // Put or Sweep.
  Entry& Put(const decltype(Entry::record)& record) {
    const std::uint64_t hash = Hash(record->_id);
    if (Entry* found = Find(record->_id, hash)) {
      // A push indexes its branch again with the records it had: a copy of the same pointer would write its
      // count twice, each a locked write. An entry may keep what it knew of the record that it held.
      if (found->record != record) {
        found->record = record;
        if constexpr (requires { found->Replaced(); }) found->Replaced();
      }
      return *found;
    }
    if ((_entries.size() + 1) * 2 > _slots.size()) Grow();
    _entries.push_back(Kept(record->_id, Entry{.record = record}));
    Place(hash, static_cast<std::uint32_t>(_entries.size() - 1));
    return _entries.back().entry;
  }

  // Keeps the entries for which `keep` holds.
  template <class Keep>
  void Sweep(Keep keep) {
    std::erase_if(_entries, [&](const Kept& kept) { return !keep(kept.entry); });
    Rebuild(kFewest);
  }

  std::size_t size() const { return _entries.size(); }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::size_t kFewest = 16;

  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t entry = kEmpty;
  };
  // An entry and its id, a line of the processor's cache for an entry of the house cache's size. An id too
  // long to be kept here is read from the record.
  struct alignas(64) Kept {
    static constexpr std::size_t kMost = 23;
    static constexpr std::uint8_t kLong = UINT8_MAX;

    Kept(std::string_view id, Entry entry) : entry(std::move(entry)) {
      length = id.size() <= kMost ? static_cast<std::uint8_t>(id.size()) : kLong;
      if (length != kLong) std::memcpy(bytes, id.data(), id.size());
    }
    std::string_view Id() const {
      return length == kLong ? std::string_view(entry.record->_id) : std::string_view(bytes, length);
    }

    Entry entry;
    std::uint8_t length;
    char bytes[kMost];
  };

  static std::uint64_t Hash(std::string_view id) { return std::hash<std::string_view>()(id); }
  std::size_t Mask() const { return _slots.size() - 1; }

  Entry* Find(std::string_view id, std::uint64_t hash) {
    if (_entries.empty()) return nullptr;
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = _slots[at];
      if (slot.entry == kEmpty) return nullptr;
      if (slot.hash == hash && _entries[slot.entry].Id() == id) return &_entries[slot.entry].entry;
    }
  }

  void Place(std::uint64_t hash, std::uint32_t entry) {
    std::size_t at = hash & Mask();
    while (_slots[at].entry != kEmpty) at = (at + 1) & Mask();
    _slots[at] = {hash, entry};
  }

  void Grow() { Rebuild(std::max(kFewest, _slots.size() * 2)); }

  // At most half the slots are taken, so that a search ends at an empty one after a slot or two.
  void Rebuild(std::size_t slots) {
    while (slots / 2 < _entries.size() + 1) slots *= 2;
    _slots.assign(slots, Slot());
    for (std::size_t entry = 0; entry < _entries.size(); ++entry)
      Place(Hash(_entries[entry].Id()), static_cast<std::uint32_t>(entry));
  }

  std::vector<Slot> _slots;
  std::vector<Kept> _entries;
};

}  // namespace domovane
