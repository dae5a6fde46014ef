// Reads a record straight from JSON text, exactly as FromJson() reads it from the parsed text, but without a
// JSON tree between: the records of a large house tree are built as its text is read, rather than parsed into
// thousands of values that are copied into records and freed.
//
// Only records are built so: structs with a BOOST_DESCRIBE_STRUCT list and no reader of their own (or one
// that says it reads each key into its members, as `kReadsMembersByKey`), pointers to them and lists of
// either. Any other member's value is parsed as JSON and read with ReadInto(), as FromJson() would; a key
// that no member has is skipped.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/record.h"

namespace domovane {
namespace text_reading {

// What takes the next value where the text stands: the members of an object, the elements of a list, or a
// single value.
class Frame {
 public:
  virtual ~Frame() = default;
  // In an object, the key of the value that follows.
  virtual void Key(std::string_view) {}
  // The value that follows opens an object (or a list): the frame that reads it, or null to have it parsed
  // whole and handed to Take().
  virtual std::unique_ptr<Frame> Open(bool object) = 0;
  virtual void Take(Json&& value) = 0;
  virtual void TakeText(std::string_view text) { Take(Json(text)); }
  // The object or list of this frame has ended.
  virtual void End() {}
};

// False when the text is not well-formed JSON; what `root` has taken by then is to be thrown away.
bool Read(std::string_view text, Frame& root);

template <class T>
concept Record = boost::describe::has_describe_members<T>::value &&
    (requires { T::kReadsMembersByKey; } ||
     !(
         requires(T record, const Json& from) { record.ReadJson(from); } ||
         requires(T record) { record.AfterRead(); }));

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Held = T;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
  using Held = T;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
  using Element = T;
};

// A record by value, or shared.
template <class T>
constexpr bool kOpensAsObject = [] {
  if constexpr (Record<T>)
    return true;
  else if constexpr (IsShared<T>::value)
    return Record<typename IsShared<T>::Held>;
  else
    return false;
}();

template <class T>
constexpr bool Opens(bool object) {
  if constexpr (IsOptional<T>::value) {
    return Opens<typename IsOptional<T>::Held>(object);
  } else if constexpr (IsList<T>::value) {
    return !object && kOpensAsObject<typename IsList<T>::Element>;
  } else {
    return object && kOpensAsObject<T>;
  }
}

template <class T>
std::unique_ptr<Frame> Open(T& to, bool object);

// A value as ReadInto() takes it. A shared object is moved in rather than copied, to the same effect.
template <class T>
void Take(T& to, Json&& value) {
  if constexpr (std::is_same_v<T, std::shared_ptr<JsonObject>>) {
    if (JsonObject* object = value.if_object())
      return void(to = std::make_shared<JsonObject>(std::move(*object)));
  }
  ReadInto(value, to);
}

template <class T>
void TakeText(T& to, std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    to.assign(text);
  } else {
    ReadInto(Json(text), to);
  }
}

// Skips a value that no member takes.
class Skip : public Frame {
 public:
  std::unique_ptr<Frame> Open(bool) override { return std::make_unique<Skip>(); }
  void Take(Json&&) override {}
  void TakeText(std::string_view) override {}
};

// The members of a record, by key: each is read as its value comes.
template <class T>
class Members : public Frame {
 public:
  explicit Members(T& to) : _to(to) {}

  // Among the members of the key's length, which are few.
  void Key(std::string_view key) override {
    _first = _last = nullptr;
    if (key.size() > kLongest) return;
    const Member* const end = kMembers.data() + kByLength[key.size() + 1];
    for (const Member* member = kMembers.data() + kByLength[key.size()]; member != end; ++member) {
      if (member->key != key) continue;
      _first = member;
      for (_last = member + 1; _last != end && _last->key == key;) ++_last;
      return;
    }
  }
  std::unique_ptr<Frame> Open(bool object) override {
    if (_first == _last) return std::make_unique<Skip>();
    if (_last - _first != 1 || !_first->opens(object)) return nullptr;
    return _first->open(_to, object);
  }
  void Take(Json&& value) override {
    if (_last - _first == 1) return _first->take(_to, std::move(value));
    for (auto member = _first; member != _last; ++member) member->take(_to, Json(value));
  }
  void TakeText(std::string_view text) override {
    for (auto member = _first; member != _last; ++member) member->takeText(_to, text);
  }

 private:
  struct Member {
    std::string_view key;
    bool (*opens)(bool object);
    std::unique_ptr<Frame> (*open)(T& to, bool object);
    void (*take)(T& to, Json&& value);
    void (*takeText)(T& to, std::string_view text);
  };
  using Described = detail::MembersOf<T>;

  // By length first, which settles most comparisons without reading a character.
  static constexpr bool ShorterFirst(std::string_view left, std::string_view right) {
    return left.size() != right.size() ? left.size() < right.size() : left < right;
  }

  static constexpr auto Sorted() {
    std::array<Member, boost::mp11::mp_size<Described>::value> members{};
    std::size_t next = 0;
    boost::mp11::mp_for_each<Described>([&](auto described) {
      using D = decltype(described);
      using M = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;
      members[next++] = {detail::KeyOf(D::name), &Opens<M>,
                         [](T& to, bool object) { return text_reading::Open(to.*D::pointer, object); },
                         [](T& to, Json&& value) { text_reading::Take(to.*D::pointer, std::move(value)); },
                         [](T& to, std::string_view text) { text_reading::TakeText(to.*D::pointer, text); }};
    });
    std::ranges::sort(members, ShorterFirst, &Member::key);
    return members;
  }
  static constexpr auto kMembers = Sorted();
  static constexpr std::size_t kLongest = [] {
    std::size_t longest = 0;
    for (const Member& member : kMembers) longest = std::max(longest, member.key.size());
    return longest;
  }();
  // Where the members of each length begin, and one past the longest: those of `n` lie between [n] and [n +
  // 1].
  static constexpr auto kByLength = [] {
    std::array<std::size_t, kLongest + 2> starts{};
    for (std::size_t length = 0; length < starts.size(); ++length) {
      starts[length] =
          std::ranges::count_if(kMembers, [&](const Member& m) { return m.key.size() < length; });
    }
    return starts;
  }();

  T& _to;
  const Member* _first = nullptr;
  const Member* _last = nullptr;
};

// A record made where it will live, and put there once it has been read.
template <class T, class Put>
class Made : public Frame {
 public:
  explicit Made(Put put) : _put(std::move(put)) {}

  void Key(std::string_view key) override { _members.Key(key); }
  std::unique_ptr<Frame> Open(bool object) override { return _members.Open(object); }
  void Take(Json&& value) override { _members.Take(std::move(value)); }
  void TakeText(std::string_view text) override { _members.TakeText(text); }
  void End() override { _put(std::move(_made)); }

 private:
  std::shared_ptr<T> _made = std::make_shared<T>();
  Members<T> _members{*_made};
  Put _put;
};

// The elements of a list of records, in place of what it held.
template <class T>
class Elements : public Frame {
 public:
  explicit Elements(std::vector<T>& to) : _to(to) { _to.clear(); }

  std::unique_ptr<Frame> Open(bool object) override {
    if (!object) return nullptr;
    if constexpr (Record<T>) {
      return std::make_unique<Members<T>>(_to.emplace_back());
    } else {
      using Held = typename IsShared<T>::Held;
      auto put = [&to = _to](std::shared_ptr<Held>&& made) { to.push_back(std::move(made)); };
      return std::make_unique<Made<Held, decltype(put)>>(put);
    }
  }
  void Take(Json&& value) override {
    T element = T();
    if (ReadInto(value, element)) _to.push_back(std::move(element));
  }

 private:
  std::vector<T>& _to;
};

template <class T>
std::unique_ptr<Frame> Open(T& to, bool object) {
  if constexpr (!Opens<T>(true) && !Opens<T>(false)) {
    return nullptr;
  } else if constexpr (IsOptional<T>::value) {
    if (!Opens<T>(object)) return nullptr;
    to.emplace();
    return text_reading::Open(*to, object);
  } else if constexpr (IsList<T>::value) {
    if (object) return nullptr;
    return std::make_unique<Elements<typename IsList<T>::Element>>(to);
  } else if constexpr (Record<T>) {
    if (!object) return nullptr;
    return std::make_unique<Members<T>>(to);
  } else {
    if (!object) return nullptr;
    using Held = typename IsShared<T>::Held;
    auto put = [&to](std::shared_ptr<Held>&& made) { to = std::move(made); };
    return std::make_unique<Made<Held, decltype(put)>>(put);
  }
}

// The whole text as one value.
template <class T>
class Whole : public Frame {
 public:
  explicit Whole(T& to) : _to(to) {}
  std::unique_ptr<Frame> Open(bool object) override { return text_reading::Open(_to, object); }
  void Take(Json&& value) override { text_reading::Take(_to, std::move(value)); }
  void TakeText(std::string_view text) override { text_reading::TakeText(_to, text); }

 private:
  T& _to;
};

}  // namespace text_reading

// Null when the text is not well-formed JSON (FromJson() of its repaired parse is then the way).
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  std::optional<T> value(std::in_place);
  text_reading::Whole<T> whole(*value);
  if (!text_reading::Read(text, whole)) return std::nullopt;
  return value;
}

}  // namespace domovane
