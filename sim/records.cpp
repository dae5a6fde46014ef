/*
 * Edits JSON records in place, by member name and by "_id". Lookup and erasure share one linear
 * search, which takes the first match. Device properties live in a "props" object that is made at
 * the first write, while reading one leaves the record unchanged. Id lists build on those
 * properties: they are split from text, altered, and written back whole.
 */
#include "sim/records.h"

#include <algorithm>

#include "base/text.h"

namespace domovane::sim {
namespace {

JsonArray::iterator Position(JsonArray& records, std::string_view id) {
  return std::ranges::find_if(records, [id](const Json& record) { return json::Text(record, "_id") == id; });
}

void SetIdList(JsonObject& device, std::string_view name, const std::vector<std::string>& ids) {
  SetProperty(device, name, Json(text::Join(ids, ",")));
}

}  // namespace

// A missing member starts as null and becomes an empty array; a value of another type is replaced
// and lost.
JsonArray& Items(JsonObject& record, std::string_view key) {
  Json& member = record[key];
  return member.is_array() ? member.get_array() : member.emplace_array();
}

JsonObject& Members(JsonObject& record, std::string_view key) {
  Json& member = record[key];
  return member.is_object() ? member.get_object() : member.emplace_object();
}

// Elements that are not objects are skipped. The references point into the array, so adding or
// erasing elements can invalidate them.
std::vector<std::reference_wrapper<JsonObject>> Children(JsonObject& record, std::string_view key) {
  std::vector<std::reference_wrapper<JsonObject>> children;
  Json* member = record.if_contains(key);
  if (!member || !member->is_array()) return children;
  for (Json& child : member->get_array()) {
    if (child.is_object()) children.emplace_back(child.get_object());
  }
  return children;
}

std::string IdOf(const JsonObject& record) {
  return json::Text(record, "_id");
}

JsonObject* FindById(JsonArray& records, std::string_view id) {
  const auto found = Position(records, id);
  return found == records.end() ? nullptr : found->if_object();
}

bool EraseById(JsonArray& records, std::string_view id) {
  const auto found = Position(records, id);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

void Merge(JsonObject& record, const JsonObject& changes) {
  for (const auto& [key, value] : changes) record[key] = value;
}

std::string Property(const JsonObject& device, std::string_view name) {
  return json::Text(json::Object(device, "props"), name);
}

void SetProperty(JsonObject& device, std::string_view name, Json value) {
  Members(device, "props")[name] = std::move(value);
}

std::vector<std::string> IdList(const JsonObject& device, std::string_view name) {
  std::vector<std::string> ids = text::Split(Property(device, name), ",");
  // Empty parts are no ids: "a,,b" gives a and b.
  std::erase(ids, "");
  return ids;
}

void AddToIdList(JsonObject& device, std::string_view name, const std::string& id) {
  std::vector<std::string> ids = IdList(device, name);
  // Adding b to "a,b" leaves it "a,b", so an id is not listed twice by this call.
  if (std::ranges::count(ids, id) == 0) ids.push_back(id);
  SetIdList(device, name, ids);
}

void RemoveFromIdList(JsonObject& device, std::string_view name, const std::string& id) {
  std::vector<std::string> ids = IdList(device, name);
  // Without a match nothing is written, so a missing property is not created.
  if (std::erase(ids, id) > 0) SetIdList(device, name, ids);
}

}  // namespace domovane::sim
