// What each kind of device can be told to do, as the automation editors list it.
#include <algorithm>

#include "base/text.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// One row offers one instruction to several kinds of device. `type` decides which of the later
// fields Describe reads.
struct Instruction {
  std::string_view kinds;  // "e_type"s, parted by blanks
  const char* name;
  const char* caption;
  std::string_view type;
  // Of "enum" and "string": pairs of a value and its caption. Of "percent": the captions of the two ends.
  std::string_view choices = {};
  // The range and its step are read for "integer" rows only.
  double min = 0;
  double max = 0;
  double step = 1;
};

// Value first, then caption. Split at the blanks, it becomes the entries "1" with 打开 and "0" with
// 关闭, so no caption may hold a blank.
constexpr char kOnOff[] = "1 打开 0 关闭";
constexpr char kScreens[] = "television setTopBox box projector";

// A kind collects each row that names it, in this order: "light" gets the switch alone,
// "colorLight" the switch, brightness and colour temperature. A "percent" row must have two
// captions, because Describe reads both without a check.
constexpr Instruction kInstructions[] = {
    {"light colorLight aircondition fan airCleaner plug television setTopBox box dvd projector "
     "powerAmplifier waterHeater towerRack fireplace",
     "status", "开关", "enum", kOnOff},
    {"colorLight", "brightness", "亮度", "percent", "最暗 最亮"},
    {"colorLight", "colorTemperature", "色温", "percent", "暖光 冷光"},
    {"aircondition", "mode", "模式", "enum", "0 自动 1 制冷 2 制热 3 通风 4 除湿"},
    {"aircondition", "temperature", "温度", "integer", "", 16, 30},
    {"aircondition", "wind", "风速", "enum", "0 自动 1 小风 2 中风 3 大风"},
    {"aircondition fan", "swing", "摆风", "none"},
    {"waterHeater", "temperature", "水温", "integer", "", 35, 60, 0.5},
    {"curtain windowOpener door", "status", "开合", "enum", kOnOff},
    {"curtain", "position", "打开程度", "percent", "全关 全开"},
    {"curtain windowOpener hanger", "stop", "暂停", "none"},
    {"hanger", "status", "升降", "enum", "1 上升 0 下降"},
    {"bathHeater", "light", "照明", "enum", kOnOff},
    {"bathHeater", "heat1", "弱暖", "enum", kOnOff},
    {"bathHeater", "heat2", "强暖", "enum", kOnOff},
    {"bathHeater", "blow", "吹风", "enum", kOnOff},
    {"bathHeater", "breath", "换气", "enum", kOnOff},
    {"television setTopBox", "channel", "频道", "integer", "", 1, 99},
    {kScreens, "volume_up", "音量加", "none"},
    {kScreens, "volume_down", "音量减", "none"},
    {kScreens, "mute", "静音", "none"},
    {"soundBox", "speak", "播报一句话", "string"},
    {"soundBox", "play", "播放", "string", "news 今日新闻 weather 天气预报 music 轻音乐"},
    {"soundBox", "volume", "音量", "percent", "静音 最大"},
};

JsonObject Describe(const Instruction& row) {
  JsonObject instruction{{"name", row.name}, {"cnName", row.caption}, {"type", row.type}};
  const Words choices = text::Split(row.choices, " ");
  // The water heater's row gives min 35, max 60 and step 0.5. An "integer" row's `choices` are not
  // used.
  if (row.type == "integer") {
    Merge(instruction, {{"min", row.min}, {"max", row.max}, {"step", row.step}});
  } else if (row.type == "percent") {
    Merge(instruction, {{"minStr", choices[0]}, {"maxStr", choices[1]}});
  } else {
    // Takes the words two at a time: the "play" row gives three entries, the first with the value
    // "news" and the caption 今日新闻. Values stay text. A row without choices, such as "mute", gets
    // no "enumList" at all.
    for (std::size_t i = 0; i + 1 < choices.size(); i += 2) {
      Items(instruction, "enumList").push_back(JsonObject{{"cnName", choices[i + 1]}, {"value", choices[i]}});
    }
  }
  return instruction;
}

// A body sensor only switches things, so its linkages get the enumerated instructions alone.
void ListInstructions(Call& call, bool enumeratedOnly) {
  const std::string kind = json::Text(call.homes().Device(call.Text("deviceId")), "e_type");
  JsonArray list;
  for (const Instruction& row : kInstructions) {
    // Kinds are compared as whole words. A plain search in the text would find "light" inside
    // "towerlight"-like names and offer a device the wrong rows.
    const bool offered = std::ranges::count(text::Split(row.kinds, " "), kind) > 0;
    // With `enumeratedOnly`, an "aircondition" is offered its switch, mode and wind, but neither
    // temperature nor swing. A kind that no row names gets an empty list.
    if (offered && (!enumeratedOnly || row.type == "enum")) list.push_back(Describe(row));
  }
  call.Reply(std::move(list));
}

}  // namespace

// Both routes read the same table, so a new row reaches the second one only if its type is "enum".
void InstallInstructions(Simulator& sim) {
  sim.cloud().On("main.voiceHandler.deviceInstList", [](Call& call) { ListInstructions(call, false); });
  sim.cloud().On("main.voiceHandler.deviceHumanDetetionInstList",
                 [](Call& call) { ListInstructions(call, true); });
}

}  // namespace domovane::sim
