/*
 * Turns a command for a device into changed properties and a push to its account. Operate wraps
 * the command in an Order, lets each reaction that fits the device rewrite it in turn, then
 * applies the operations that are left and pushes the ids the order has gathered. SetOnline runs
 * no reactions: it only flips the flag and pushes.
 */
#include "sim/devices/devices.h"

#include <algorithm>

#include "base/text.h"
#include "sim/records.h"

namespace domovane::sim {
namespace {

bool IsOfKind(const JsonObject& device, const std::string& kind) {
  return kind == "*" || kind == json::Text(device, "e_type") || kind == json::Text(device, "e_model");
}

// For "inc" and "dec", a value that does not read as a number counts as a step of 1, and such a
// property counts as 0. From 3, "inc" by 2 gives 5, and "dec" with an unreadable value gives 2.
std::string Outcome(const Operation& operation, const JsonObject& device) {
  if (operation.method == "set") return operation.text();
  const double step = json::AsNumber(operation.value).value_or(1);
  const double now = text::ToNumber(Property(device, operation.name)).value_or(0);
  return text::FromNumber(operation.method == "inc" ? now + step : now - step);
}

}  // namespace

// _changedIds is declared last, so the parameter deviceId has been moved from by the time it is
// initialised; hence this->deviceId. The device's own id is listed from the start and is pushed
// even if nothing changes.
Order::Order(Account& account, std::string deviceId, std::vector<Operation> operations, std::string originUid)
    : account(account),
      deviceId(std::move(deviceId)),
      operations(std::move(operations)),
      originUid(std::move(originUid)),
      _changedIds{this->deviceId} {}

std::optional<Operation> Order::Find(std::string_view name) const {
  const auto found = std::ranges::find(operations, name, &Operation::name);
  return found == operations.end() ? std::nullopt : std::optional(*found);
}

std::optional<Operation> Order::Take(std::string_view name) {
  std::optional<Operation> found = Find(name);
  // Drops every operation of that name, though only the first is returned.
  std::erase_if(operations, [name](const Operation& operation) { return operation.name == name; });
  return found;
}

void Order::SetOn(const std::string& id, std::string_view name, Json value) {
  JsonObject* target = account.homes().FindDevice(id);
  if (!target) return;
  SetProperty(*target, name, std::move(value));
  if (std::ranges::count(_changedIds, id) == 0) _changedIds.push_back(id);
}

void Devices::React(std::string kind, Reaction reaction) {
  _reactions.emplace_back(std::move(kind), std::move(reaction));
}

void Devices::Operate(Account& account, const std::string& id, std::vector<Operation> operations,
                      const std::string& originUid) {
  Order order(account, id, std::move(operations), originUid);
  if (!json::Bool(order.device(), "isOnline")) throw Refusal{kConflict, "设备不在线"};
  for (const auto& [kind, reaction] : _reactions) {
    if (IsOfKind(order.device(), kind)) reaction(order);
  }
  // A Refusal thrown by a reaction ends the call before this loop and the push.
  for (const Operation& operation : order.operations) Apply(operation, order.device());
  _cloud.PushDevices(account, order.changedIds(), originUid);
}

void Devices::SetOnline(Account& account, const std::string& id, bool online) {
  Homes& homes = account.homes();
  if (const std::optional<Place> hub = homes.Find(Level::Hub, id)) {
    (*hub->record)["isOnline"] = online;
    _cloud.Push(account, online ? "onCenterBoxOnline" : "onCenterBoxOffline",
                JsonObject{{"centerBoxId", id}});
  } else if (const std::optional<Place> unit = homes.Find(Level::Unit, id)) {
    (*unit->record)["isOnline"] = online;
    JsonObject news{{"terminalId", id}};
    if (online) news["terminalCode"] = json::Text(*unit->record, "code");
    _cloud.Push(account, online ? "onTerminalOnline" : "onTerminalOffline", std::move(news));
  } else {
    homes.Device(id)["isOnline"] = online;
    _cloud.PushDevices(account, {id});
  }
}

std::vector<Operation> ReadOperations(const JsonArray& props) {
  std::vector<Operation> operations;
  for (const Json& prop : props) {
    Operation operation{json::Text(prop, "name"), json::Text(prop, "method", "set"),
                        json::Get(prop, "value")};
    const bool known = operation.method == "set" || operation.method == "inc" || operation.method == "dec";
    // One unknown method refuses the whole request, even on an entry without a name; an unnamed
    // entry with a known method is merely dropped.
    if (!known) throw Refusal{kBadRequest, "不支持的操作"};
    if (!operation.name.empty()) operations.push_back(std::move(operation));
  }
  return operations;
}

void Apply(const Operation& operation, JsonObject& device) {
  if (operation.method == "set" && operation.value.is_null()) return;
  const std::string outcome = Outcome(operation, device);
  // The type has to be read before SetProperty replaces the value. Where the property holds the
  // number 3, "5" is stored as the number 5, but "auto" as text.
  const bool wasNumber = json::Get(json::Object(device, "props"), operation.name).is_number();
  const std::optional<Json> number = wasNumber ? json::Parse(outcome) : std::nullopt;
  SetProperty(device, operation.name, number && number->is_number() ? *number : Json(outcome));
}

}  // namespace domovane::sim
