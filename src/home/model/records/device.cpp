#include "home/model/records/device.h"

namespace domovane {
namespace {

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
  ReadMembers(json::Object(from), *this);
  return from.is_object();
}

Json DModelMainDeviceInfo::WriteJson() const {
  return WriteMembers(*this);
}

}  // namespace domovane
