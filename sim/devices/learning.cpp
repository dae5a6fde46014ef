// Learning the codes of another maker's remote: the keys of a device, and the exchange with its parent.
#include "sim/devices/provisioning/pairing_mode.h"
#include "sim/devices/serial_bridge.h"
#include "sim/devices/stoves.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kLearnOnV2 = 10;
constexpr int kPressAgain = 300;
constexpr int kNotRecognised = 500;
constexpr double kPressing = 3;  // In seconds: the user of the window, remote in hand, presses its key.

struct DefaultKey {
  std::string_view kind;
  const char* key;
  const char* label;
};

// The keys that a device has before anything is learnt.
constexpr DefaultKey kDefaultKeys[] = {
    {"curtain", "open", "开启"},      {"curtain", "close", "关闭"},      {"curtain", "stop", "停"},
    {"windowOpener", "open", "开启"}, {"windowOpener", "close", "关闭"}, {"windowOpener", "stop", "停"},
    {"door", "open", "开启"},         {"door", "close", "关闭"},         {"door", "stop", "停"},
    {"hanger", "raiseUp", "上升"},    {"hanger", "stop", "停止"},        {"hanger", "putDown", "下降"},
    {"hanger", "drying", "烘干"},     {"hanger", "airdrying", "风干"},   {"hanger", "sterilize", "消毒"},
    {"hanger", "lighting", "照明"},   {"hanger", "safelock", "童锁"},    {"hanger", "open", "开启"},
    {"hanger", "close", "关闭"},
};

JsonObject UnlearntKey(std::string_view key, std::string_view label, bool isDefault) {
  return {{"key", key}, {"label", label}, {"bitLength", 0}, {"data", nullptr}, {"isDefault", isDefault}};
}

JsonObject& KeysOf(JsonObject& device) {
  const std::string kind = json::Text(device, "e_type");
  JsonObject& keys = Members(device, "studyData");
  if (!keys.empty()) return keys;
  for (const DefaultKey& row : kDefaultKeys) {
    if (row.kind == kind) keys[row.key] = UnlearntKey(row.key, row.label, true);
  }
  return keys;
}

void ListKeys(Call& call) {
  JsonObject& device = call.homes().Device(call.Text("deviceId"));
  const bool isRadio = json::Text(device, "e_model").ends_with("_sp");
  const JsonObject& keys = KeysOf(device);
  JsonArray list;
  for (const auto& [key, study] : keys) list.push_back(study);
  if (isRadio && !keys.contains("quickStudy")) list.push_back(UnlearntKey("quickStudy", "快速学习", true));
  call.Reply(std::move(list));
}

// A bridge's fourth custom property lists the frequencies that it can send on, in the order of "enum". As a
// real bridge's description, its labels come in another order, and name a value that is not offered while
// one value has no label.
void DescribeBridge(Call& call) {
  if (DescribeStove(call) || DescribeSerialBridge(call)) return;
  JsonArray customs;
  for (const char* name : {"type", "label", "extKey"}) customs.push_back(JsonObject{{"enName", name}});
  const JsonObject labels = {
      {"het", "和而泰"}, {"315", "315MHz"}, {"868", "868MHz"}, {"duyacode", "杜亚"}, {"433", "433MHz"}};
  const JsonArray values = {"433", "315", "duyacode", "het", "390"};
  customs.push_back(JsonObject{{"enName", "frequency"}, {"enum", values}, {"labels", labels}});
  call.Reply(JsonObject{{"properties", JsonObject{{"customs", std::move(customs)}}}});
}

// The parent that listens for a remote; there is one at a time.
class Learning {
 public:
  explicit Learning(Simulator& sim) : _sim(sim) {}

  void OnOrder(Order& order) {
    if (!order.Find("type") || !(order.Find("label") || order.Find("extKey"))) return;
    const int type = json::AsInt(order.Take("type")->value).value_or(0);
    const Operation key = order.Find("label") ? *order.Take("label") : *order.Take("extKey");
    if (order.Take("data")) return Forget(KeysOf(order.device()), key.text());
    _waiting = Waiting{order.deviceId, key, type == kLearnOnV2, ++_attempts};
    // As in the window, where nobody types `learn press`: each time the app listens, the key is pressed.
    if (_sim.Get<PairingMode>().playsAlong) {
      _sim.After(kPressing, [this, attempt = _attempts] {
        if (_waiting && _waiting->attempt == attempt) Press();
      });
    }
  }

  void Press() {
    if (std::exchange(Current().wantsTwoPresses, false))
      return Report(kPressAgain, {{"msgShow", "已收到信号，请再按一次同一个按键"}});

    const std::string key = Store(Current());
    _sim.cloud().PushDevices(_sim.account(), {Current().deviceId});
    Report(kOk, {{"studyKey", key}});
    _waiting.reset();
  }

  void Fail(const Words& words) {
    JsonObject news;
    if (!words.empty()) news["msgShow"] = words[0];
    Report(kNotRecognised, std::move(news));
    _waiting.reset();
  }

 private:
  struct Waiting {
    std::string deviceId;
    Operation key;
    bool wantsTwoPresses;
    int attempt;
  };

  Waiting& Current() {
    if (!_waiting) throw Refusal{kConflict, "no device is learning"};
    return *_waiting;
  }

  static void Forget(JsonObject& keys, const std::string& key) {
    if (json::Bool(json::Get(keys, key), "isDefault")) {
      keys[key] = UnlearntKey(key, json::Text(keys[key], "label"), true);
    } else {
      keys.stable_erase(key);
    }
  }

  std::string Store(const Waiting& waiting) {
    const std::string name = waiting.key.text();
    const std::string fresh = _sim.homes().NewId();
    const std::string key = waiting.key.name == "label" ? "key-" + fresh : name;
    JsonObject& keys = KeysOf(_sim.homes().Device(waiting.deviceId));
    if (!keys.contains(key)) keys[key] = UnlearntKey(key, name, false);
    Merge(Members(keys, key), {{"bitLength", 24}, {"data", "code-" + fresh}});
    return key;
  }

  void Report(int code, JsonObject news) {
    Merge(news, {{"code", code}, {"deviceId", Current().deviceId}});
    _sim.cloud().Push(_sim.account(), "onMessage", std::move(news));
  }

  Simulator& _sim;
  std::optional<Waiting> _waiting;
  int _attempts = 0;
};

}  // namespace

void InstallLearning(Simulator& sim) {
  Learning& learning = sim.Get<Learning>();
  sim.cloud().On("main.deviceHandler.deviceStudyList", ListKeys);
  sim.cloud().On("main.deviceHandler.getDeviceConfig", DescribeBridge);
  sim.devices().React("*", [&learning](Order& order) { learning.OnOrder(order); });

  sim.commands().AddAction("learn press", "", "presses the remote's key; a V2 unit wants that twice",
                           [&learning](const Words&) { learning.Press(); });
  sim.commands().AddAction("learn fail", "[REASON]", "lets the learning fail",
                           [&learning](const Words& words) { learning.Fail(words); });
}

}  // namespace domovane::sim
