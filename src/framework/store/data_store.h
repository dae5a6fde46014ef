// The persisted key/value store: one enciphered JSON file per key, global or in a user's folder.
//
// Saving only notes the value. It is turned into JSON and written at the next flush, at most three
// seconds later, so a module may save on every change.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/containers.h"
#include "base/record.h"
#include "base/singleton.h"

namespace domovane {

// Anything that can be saved: JSON, nullptr, a record, a container of records, or a function that returns
// the JSON. What a shared pointer points to is written as it stands at the flush. A function runs at the
// flush too, perhaps after a logout, so it should hold its data rather than look it up.
class StoredValue {
 public:
  StoredValue() = default;
  StoredValue(std::nullptr_t) {}

  template <class T>
  requires(!std::is_same_v<T, StoredValue>) StoredValue(T value) : _value(std::move(value)) {
    _toJson = [](const std::any& held) -> Json {
      if constexpr (std::is_invocable_r_v<Json, const T&>) {
        return std::any_cast<const T&>(held)();
      } else {
        return domovane::ToJson(std::any_cast<const T&>(held));
      }
    };
  }

  Json ToJson() const { return _toJson ? _toJson(_value) : Json(); }

  template <class T>
  const T* GetIf() const {
    return std::any_cast<T>(&_value);
  }

 private:
  std::any _value;
  Json (*_toJson)(const std::any&) = nullptr;
};

// What loading a T gives: the T itself when it can be null, else an optional one.
template <class T>
using Loaded = std::conditional_t<detail::Nullable<T>, T, std::optional<T>>;

class CToolDataStore : public Singleton<CToolDataStore>, public Owner {
 public:
  static constexpr double DELAY_TIME = 3;
  // What the largest value that the server can send (a body of 16 MiB) takes on disk, with room to spare.
  // A larger file is damaged.
  static constexpr std::int64_t kLargestFile = 24 << 20;

  CToolDataStore();

  // Never reports a failure. `noCache` writes at once; an empty `userID` is the global scope.
  void SaveData(StoredValue data, std::string_view key, bool noCache = false, std::string_view userID = {});

  // An object or an array; null when there is none, or its file is damaged.
  Json LoadData(std::string_view key, std::string_view userID = {}) const;

  // Before the flush this is the very value that was saved.
  template <class T>
  Loaded<T> LoadData(std::string_view key, std::string_view userID = {}) const {
    const std::string path = PathOf(key, userID);
    const StoredValue* cached = _dataDic.Find(path);
    if (const T* same = cached ? cached->GetIf<T>() : nullptr) return *same;
    return FromJson<Loaded<T>>(Read(path));
  }

  void FlushData();

  // The cipher and Base64 steps of the file format.
  static std::string Encode(std::string_view text);
  static std::optional<std::string> Decode(std::string_view text);

  // Who is signed in, for the per-user data modules. The account feature sets the source.
  void SetUserSource(std::function<std::string()> source) { _userSource = std::move(source); }
  std::string currentUser() const { return _userSource ? _userSource() : std::string(); }

 private:
  static std::string PathOf(std::string_view key, std::string_view userID);
  static void Write(const std::string& path, const StoredValue& data);
  Json Read(const std::string& path) const;

  QELDictionary<std::string, StoredValue> _dataDic;  // By path: what was saved since the last flush.
  std::string _userWithFolder;
  std::function<std::string()> _userSource;
};

}  // namespace domovane
