// Maps records to and from JSON by their BOOST_DESCRIBE_STRUCT list.
//
// A member's name is its key, less one trailing underscore (`default_` travels as "default"). Reading
// forgives: a member that is absent or unfit keeps its value, and unfit elements of a list or map are
// skipped. An empty optional or pointer member is not written. A record may define `void AfterRead()`,
// or take over altogether with `bool ReadJson(const Json&)` and `Json WriteJson() const`, which can
// call ReadMembers() and WriteMembers().
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <type_traits>

#include "base/json.h"

namespace domovane {
namespace detail {

template <class T>
concept Nullable = requires(T value) {
  *value;
  value.reset();
};

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
concept Sequence = requires(T list, typename T::value_type element) {
  list.push_back(element);
};

template <class T>
using MembersOf =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

constexpr std::string_view KeyOf(std::string_view member) {
  return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

bool ReadPlain(const Json& from, Json& to);
bool ReadPlain(const Json& from, JsonObject& to);
bool ReadPlain(const Json& from, JsonArray& to);
bool ReadPlain(const Json& from, std::string& to);
bool ReadPlain(const Json& from, bool& to);
bool ReadPlain(const Json& from, int& to);
bool ReadPlain(const Json& from, std::int64_t& to);
bool ReadPlain(const Json& from, double& to);
bool ReadPlain(const Json& from, float& to);

template <class T>
concept Plain = requires(const Json& from, T& to) {
  ReadPlain(from, to);
};

}  // namespace detail

// Returns whether `from` was fit to be a T.
template <class T>
bool ReadInto(const Json& from, T& to);

template <class T>
Json ToJson(const T& value);

template <class T>
T FromJson(const Json& from) {
  T value = T();
  ReadInto(from, value);
  return value;
}

template <class T>
void ReadMembers(const JsonObject& from, T& record) {
  boost::mp11::mp_for_each<detail::MembersOf<T>>([&](auto member) {
    if (const Json* value = from.if_contains(detail::KeyOf(member.name))) {
      ReadInto(*value, record.*member.pointer);
    }
  });
}

template <class T>
JsonObject WriteMembers(const T& record) {
  JsonObject object;
  boost::mp11::mp_for_each<detail::MembersOf<T>>([&](auto member) {
    Json value = ToJson(record.*member.pointer);
    if (!value.is_null()) object[detail::KeyOf(member.name)] = std::move(value);
  });
  return object;
}

template <class T>
bool ReadInto(const Json& from, T& to) {
  if constexpr (requires { to.ReadJson(from); }) {
    return to.ReadJson(from);
  } else if constexpr (detail::Plain<T>) {
    return detail::ReadPlain(from, to);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<int> number = json::AsInt(from);
    if (number) to = static_cast<T>(*number);
    return number.has_value();
  } else if constexpr (detail::Nullable<T>) {
    using Held = std::remove_cvref_t<decltype(*to)>;
    if (from.is_null()) return false;
    if constexpr (requires { to.has_value(); }) {
      Held value = Held();
      if (!ReadInto(from, value)) return false;
      to.emplace(std::move(value));
    } else {
      // Read where it will live: a large tree's records are then neither moved nor made twice.
      auto made = std::make_shared<Held>();
      if (!ReadInto(from, *made)) return false;
      to = std::move(made);
    }
    return true;
  } else if constexpr (detail::Map<T>) {
    if (!from.is_object()) return false;
    to.clear();
    for (const auto& member : from.get_object()) {
      auto value = typename T::mapped_type();
      if (ReadInto(member.value(), value)) to.insert_or_assign(std::string(member.key()), std::move(value));
    }
    return true;
  } else if constexpr (detail::Sequence<T>) {
    if (!from.is_array()) return false;
    to.clear();
    for (const Json& element : from.get_array()) {
      auto value = typename T::value_type();
      if (ReadInto(element, value)) to.push_back(std::move(value));
    }
    return true;
  } else {
    if (!from.is_object()) return false;
    ReadMembers(from.get_object(), to);
    if constexpr (requires { to.AfterRead(); }) to.AfterRead();
    return true;
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { value.WriteJson(); }) {
    return value.WriteJson();
  } else if constexpr (detail::Plain<T>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (detail::Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Map<T>) {
    JsonObject object;
    for (const auto& [key, element] : value) object[key] = ToJson(element);
    return object;
  } else if constexpr (detail::Sequence<T>) {
    JsonArray array;
    array.reserve(value.size());
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return WriteMembers(value);
  }
}

}  // namespace domovane
