// How devices answer what they are told, by the app or by a hand on the device itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "sim/cloud/cloud.h"

namespace domovane::sim {

struct Operation {
  std::string name;
  std::string method = "set";  // or "inc", "dec"
  Json value = nullptr;        // null for a key that is only pressed

  // The value as text; empty for a pressed key.
  std::string text() const { return json::AsText(value).value_or(""); }
};

// One command on its way through a device.
class Order {
 public:
  Order(Account& account, std::string deviceId, std::vector<Operation> operations, std::string originUid);

  Account& account;
  const std::string deviceId;
  // What the reactions leave here is then applied to the device's "props".
  std::vector<Operation> operations;
  // The sender's mobile number; empty for a change at the device.
  const std::string originUid;

  JsonObject& device() const { return account.homes().Device(deviceId); }

  std::optional<Operation> Find(std::string_view name) const;
  // The same, and the operation is not applied.
  std::optional<Operation> Take(std::string_view name);

  // Sets a property of this device, or of another, which is then pushed along with it. An unknown id is
  // skipped.
  void Set(std::string_view name, Json value) { SetOn(deviceId, name, std::move(value)); }
  void SetOn(const std::string& id, std::string_view name, Json value);

  const std::vector<std::string>& changedIds() const { return _changedIds; }

 private:
  std::vector<std::string> _changedIds;
};

class Devices {
 public:
  using Reaction = std::function<void(Order&)>;

  explicit Devices(Cloud& cloud) : _cloud(cloud) {}

  // `kind` is an "e_type", an "e_model", or "*" for every device. Reactions run in the order they were
  // added, before the operations are applied, and may throw a Refusal.
  void React(std::string kind, Reaction reaction);

  // Runs the reactions, applies the operations and pushes what changed. Refuses an unknown or offline device.
  void Operate(Account& account, const std::string& id, std::vector<Operation> operations,
               const std::string& originUid = {});

  // For a device, a hub or a unit, each with its own push.
  void SetOnline(Account& account, const std::string& id, bool online);

 private:
  Cloud& _cloud;
  std::vector<std::pair<std::string, Reaction>> _reactions;
};

// The "props" of a request: [{"name", "method", "value"}, ...].
std::vector<Operation> ReadOperations(const JsonArray& props);

// "set" stores the value as text, as devices report it, unless the property is a number already.
// A pressed key changes nothing.
void Apply(const Operation& operation, JsonObject& device);

}  // namespace domovane::sim
