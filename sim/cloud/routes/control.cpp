// Commands from the app to a device.
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// Keys that remotes have beyond those of their panels; for radio devices, those that the user has learnt.
struct ExtraKey {
  std::string_view kind;  // Or the model, where the kind has other models without these keys.
  const char* name;
  const char* caption;
};

constexpr ExtraKey kExtraKeys[] = {
    {"aircondition", "sleep", "睡眠"},
    {"aircondition", "swing_ud", "上下扫风"},
    {"aircondition", "swing_lr", "左右扫风"},
    {"aircondition", "display", "屏显"},
    {"aircondition", "eco", "节能"},
    {"aircondition", "turbo", "强劲"},
    {"television", "input", "信号源"},
    {"television", "picture_mode", "图像模式"},
    {"television", "sound_mode", "声音模式"},
    {"television", "info", "信息"},
    {"setTopBox", "guide", "节目指南"},
    {"setTopBox", "replay", "回看"},
    {"setTopBox", "favorite", "喜爱"},
    {"fan", "anion", "负离子"},
    {"fan", "sleep", "睡眠风"},
    {"fan", "natural", "自然风"},
    {"airCleaner", "anion", "负离子"},
    {"airCleaner", "child_lock", "童锁"},
    {"waterHeater", "keep_warm", "保温"},
    {"light", "brighter", "调亮"},
    {"light", "dimmer", "调暗"},
    {"light", "night", "夜灯"},
    {"projector", "input", "信号源"},
    {"projector", "keystone", "梯形校正"},
    {"box", "settings", "设置"},
    {"dvd", "subtitle", "字幕"},
    {"powerAmplifier", "input", "音源"},
    {"slr", "timer_shot", "延时快门"},
    {"slr", "bulb", "B门"},
    {"door", "half_open", "半开"},
    {"theatreCurtain", "pause", "暂停"},
    {"custom_sp", "mist", "喷雾"},
    {"custom_sp", "night", "夜灯"},
    {"custom_sp", "timer", "定时"},
};

void ListExtraKeys(Call& call) {
  // A remote whose code sets are being tried is no device yet.
  if (call.Text("deviceId").empty()) return call.Reply(JsonArray{});
  const JsonObject& device = call.homes().Device(call.Text("deviceId"));
  const std::string kind = json::Text(device, "e_type");
  const std::string model = json::Text(device, "e_model");
  JsonArray keys;
  for (const ExtraKey& key : kExtraKeys) {
    if (key.kind != kind && key.kind != model) continue;
    keys.push_back(JsonObject{{"id", std::to_string(keys.size() + 1)},
                              {"name", key.name},
                              {"display_name", key.caption},
                              {"balvx_name", key.name}});
  }
  call.Reply(std::move(keys));
}

}  // namespace

void InstallControl(Simulator& sim) {
  sim.cloud().On("main.userHandler.remoteControll", [&sim](Call& call) {
    sim.devices().Operate(call.account(), call.Text("deviceId"),
                          ReadOperations(json::Array(call.body, "props")), call.account().mobile());
  });
  sim.cloud().On("main.deviceHandler.getExtraKeys", ListExtraKeys);

  // An extra key is pressed, not stored.
  sim.devices().React("*", [](Order& order) { order.Take("extKey"); });
}

}  // namespace domovane::sim
