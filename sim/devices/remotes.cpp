// Appliances worked by infrared remotes: the channels of televisions, and an air conditioner's limits.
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

void ListChannels(Call& call) {
  call.homes().Device(call.Text("deviceId"));
  JsonArray channels;
  for (const char* name : kChannels) {
    const std::size_t number = channels.size() + 1;
    channels.push_back(JsonObject{
        {"cnName", name}, {"value", std::to_string(100 + number)}, {"channelNum", std::to_string(number)}});
  }
  call.Reply(std::move(channels));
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
  sim.devices().React("aircondition", KeepTemperatureInRange);
}

}  // namespace domovane::sim
