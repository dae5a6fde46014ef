// Editing the JSON records in which the simulator keeps its state.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace domovane::sim {

// The array or object under `key`, made when there is none. Making it moves the record's other members.
JsonArray& Items(JsonObject& record, std::string_view key);
JsonObject& Members(JsonObject& record, std::string_view key);

// The objects of the array under `key`. The record stays as it is.
std::vector<std::reference_wrapper<JsonObject>> Children(JsonObject& record, std::string_view key);

std::string IdOf(const JsonObject& record);
JsonObject* FindById(JsonArray& records, std::string_view id);
bool EraseById(JsonArray& records, std::string_view id);

// Sets every member of `changes` on `record`.
void Merge(JsonObject& record, const JsonObject& changes);

// A member of a device's "props", as text.
std::string Property(const JsonObject& device, std::string_view name);
void SetProperty(JsonObject& device, std::string_view name, Json value);

// A property that holds ids joined by commas.
std::vector<std::string> IdList(const JsonObject& device, std::string_view name);
void AddToIdList(JsonObject& device, std::string_view name, const std::string& id);
void RemoveFromIdList(JsonObject& device, std::string_view name, const std::string& id);

}  // namespace domovane::sim
