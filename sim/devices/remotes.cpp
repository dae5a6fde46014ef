// Appliances worked by infrared remotes: the channels of televisions and set-top boxes, a box's channel table
// once it is matched, and an air conditioner's limits.
#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "sim/records.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr const char* kChannels[] = {
    "CCTV-1 综合",   "CCTV-2 财经", "CCTV-3 综艺",  "CCTV-4 中文国际", "CCTV-5 体育", "CCTV-6 电影",
    "CCTV-8 电视剧", "CCTV-9 纪录", "CCTV-13 新闻", "CCTV-14 少儿",    "浙江卫视",    "湖南卫视",
    "东方卫视",      "江苏卫视",    "北京卫视",     "广东卫视",
};

constexpr double kColdest = 16;
constexpr double kWarmest = 30;

constexpr char kTables[] = "channelTables";  // {deviceId, hd, channels} for each matched box

const JsonObject* TableOf(Account& account, const std::string& deviceId) {
  for (const Json& table : account.List(kTables)) {
    if (json::Text(table, "deviceId") == deviceId) return &table.get_object();
  }
  return nullptr;
}

// A matched box shows its table, without the HD channels unless it shows those; any other device the same
// few channels.
void ListChannels(Call& call) {
  const std::string id = IdOf(call.homes().Device(call.Text("deviceId")));
  JsonArray channels;
  if (const JsonObject* table = TableOf(call.account(), id)) {
    for (const Json& channel : json::Array(*table, "channels")) {
      if (json::Int(channel, "hd") == 1 && json::Int(*table, "hd") != 1) continue;
      const std::string number = std::to_string(json::Int(channel, "num"));
      channels.push_back(
          JsonObject{{"cnName", json::Text(channel, "name")}, {"value", number}, {"channelNum", number}});
    }
    return call.Reply(std::move(channels));
  }
  for (const char* name : kChannels) {
    const std::size_t number = channels.size() + 1;
    channels.push_back(JsonObject{
        {"cnName", name}, {"value", std::to_string(100 + number)}, {"channelNum", std::to_string(number)}});
  }
  call.Reply(std::move(channels));
}

// Stores the table that the app found for a box, which from then on has a programme guide.
void SaveChannelTable(Simulator& sim, Call& call) {
  JsonObject& box = call.homes().Device(call.Required("setTopBoxId"));
  if (json::Text(box, "e_type") != "setTopBox") throw Refusal{kBadRequest, "该设备不是机顶盒"};
  const std::string areaId = call.Required("areaId");
  const std::string spId = call.Required("spId");
  const std::optional<Json> channels = json::Parse(call.Required("channels"));
  if (!channels || !channels->is_array()) throw Refusal{kBadRequest, "频道列表格式有误"};

  const std::string id = IdOf(box);
  JsonObject table{{"deviceId", id}, {"hd", json::Int(call.body, "hd")}, {"channels", *channels}};
  JsonArray& tables = call.account().List(kTables);
  const auto earlier =
      std::ranges::find_if(tables, [&id](const Json& kept) { return json::Text(kept, "deviceId") == id; });
  if (earlier != tables.end()) {
    *earlier = std::move(table);
  } else {
    tables.push_back(std::move(table));
  }
  SetProperty(box, "epgId", Json(fmt::format("epg-{}-{}", areaId, spId)));
  sim.cloud().PushDevices(call.account(), {id}, call.account().mobile());
}

// A remote with single keys can ask for one degree more than there is.
void KeepTemperatureInRange(Order& order) {
  const std::optional<Operation> step = order.Find("temperature");
  if (!step || step->method == "set") return;
  const double now = text::ToNumber(Property(order.device(), "temperature")).value_or(kColdest);
  if (step->method == "inc" ? now >= kWarmest : now <= kColdest) order.Take("temperature");
}

}  // namespace

void InstallRemotes(Simulator& sim) {
  sim.cloud().On("main.deviceHandler.getTVChannels", ListChannels);
  sim.cloud().On("main.epgHandler.saveEPGChannelSetAndBindSTB",
                 [&sim](Call& call) { SaveChannelTable(sim, call); });
  sim.devices().React("aircondition", KeepTemperatureInRange);
}

}  // namespace domovane::sim
