#include "home/model/records/device.h"

#include <algorithm>
#include <array>

namespace domovane {
namespace {

// The reader of each member, by its key. A device has many members and a record on the wire names few of
// them, so the keys that came are looked up among the members, rather than every member among the keys:
// the house tree of a large home is mostly devices.
struct MemberReader {
  std::string_view key;
  void (*read)(const Json& from, DModelMainDeviceInfo& to);
};

using DeviceMembers = detail::MembersOf<DModelMainDeviceInfo>;

// By length first, which settles most comparisons without reading a character.
constexpr bool ShorterFirst(std::string_view left, std::string_view right) {
  return left.size() != right.size() ? left.size() < right.size() : left < right;
}

constexpr auto SortedReaders() {
  std::array<MemberReader, boost::mp11::mp_size<DeviceMembers>::value> readers{};
  std::size_t next = 0;
  boost::mp11::mp_for_each<DeviceMembers>([&](auto member) {
    using Member = decltype(member);
    readers[next++] = {detail::KeyOf(Member::name), [](const Json& from, DModelMainDeviceInfo& to) {
                         ReadInto(from, to.*Member::pointer);
                       }};
  });
  std::ranges::sort(readers, ShorterFirst, &MemberReader::key);
  return readers;
}

constexpr auto kReaders = SortedReaders();

template <class T>
T TypedProperty(const JsonObject& props, std::string_view name, T value) {
  const Json* stored = props.if_contains(name);
  if (stored && stored->is_null()) return T();
  if (stored) ReadInto(*stored, value);
  return value;
}

}  // namespace

std::string DModelMainDeviceInfo::GetProperty(std::string_view pname) const {
  const Json& value = json::Get(*props, pname);
  if (value.is_bool()) return value.get_bool() ? "True" : "False";
  if (value.is_structured()) return json::Write(value);
  return json::AsText(value).value_or("");
}

int DModelMainDeviceInfo::GetPropertyInt(std::string_view pname, int theDefault) const {
  return TypedProperty(*props, pname, theDefault);
}

std::int64_t DModelMainDeviceInfo::GetPropertyLong(std::string_view pname, std::int64_t theDefault) const {
  return TypedProperty(*props, pname, theDefault);
}

float DModelMainDeviceInfo::GetPropertyFloat(std::string_view pname, float theDefault) const {
  return TypedProperty(*props, pname, theDefault);
}

bool DModelMainDeviceInfo::GetPropertyBool(std::string_view pname, bool theDefault) const {
  return TypedProperty(*props, pname, theDefault);
}

void DModelMainDeviceInfo::SetProperty(std::string_view pname, PropValue value) {
  (*props)[pname] = std::move(value.value);
}

bool DModelMainDeviceInfo::isDouble() const {
  return json::Has(*props, "type") && GetProperty("type") != "0";
}

bool DModelMainDeviceInfo::ReadJson(const Json& from) {
  if (!from.is_object()) return false;
  for (const auto& entry : from.get_object()) {
    const std::string_view key(entry.key().data(), entry.key().size());
    const auto [first, last] = std::ranges::equal_range(kReaders, key, ShorterFirst, &MemberReader::key);
    for (auto reader = first; reader != last; ++reader) reader->read(entry.value(), *this);
  }
  return true;
}

Json DModelMainDeviceInfo::WriteJson() const {
  return WriteMembers(*this);
}

}  // namespace domovane
