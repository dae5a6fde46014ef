// The weather outside each home, pushed at login.
#include <fmt/format.h>

#include "sim/cloud/routes/weather.h"

#include "platform/engine/clock.h"
#include "sim/cloud/automation/runner.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct Sky {
  const char* name;
  int weatherId;
  int temperature;
  int humidity;
  int code;  // A skill's name for it.
};

// The homes of an account take these in turn.
constexpr Sky kSkies[] = {
    {"多云", 1, 18, 62, 2}, {"晴", 0, 24, 48, 1}, {"小雨", 7, 15, 88, 3}, {"小雪", 14, -2, 70, 4}};

JsonObject Report(const JsonObject& home, const Sky& sky) {
  const JsonObject type{
      {"name", sky.name}, {"timestamp", Clock::o().UnixMillis()}, {"type", 0}, {"weatherId", sky.weatherId}};
  return {{"homeId", IdOf(home)},
          {"floorId", json::Text(home, "floorId")},
          {"city", json::Text(home, "city")},
          {"weather", sky.name},
          {"weatherType", JsonArray(1, type)},
          {"temp", std::to_string(sky.temperature)},
          {"temperatureMin", fmt::format("{}℃", sky.temperature - 5)},
          {"temperatureMax", fmt::format("{}℃", sky.temperature + 3)},
          {"humidity", fmt::format("{}%", sky.humidity)},
          {"wind_direction", "东南风"},
          {"wind_strength", "2级"},
          {"pm", 28},
          {"AQI", 46}};
}

void PushWeather(Cloud& cloud, Account& account) {
  JsonArray reports;
  account.homes().ForEach(Level::Home, [&](const Place& place) {
    JsonObject report = Report(*place.home, kSkies[reports.size() % std::size(kSkies)]);
    if (const JsonObject* chosen = FindById(account.List("weather"), IdOf(*place.home)))
      Merge(report, json::Object(*chosen, "report"));
    reports.push_back(std::move(report));
  });
  cloud.Push(account, "onWeatherRealTime", JsonObject{{"weather", std::move(reports)}});
}

const Sky& SkyNamed(const std::string& name) {
  for (const Sky& sky : kSkies) {
    if (name == sky.name) return sky;
  }
  throw Refusal{kBadRequest, "the weather is one of 晴, 多云, 小雨 and 小雪"};
}

}  // namespace

int WeatherCode(Account& account, const std::string& homeId) {
  int code = 0;
  int index = 0;
  account.homes().ForEach(Level::Home, [&](const Place& place) {
    const Sky& turn = kSkies[index++ % std::size(kSkies)];
    if (IdOf(*place.home) == homeId) code = turn.code;
  });
  if (const JsonObject* chosen = FindById(account.List("weather"), homeId)) {
    for (const Sky& sky : kSkies) {
      if (json::Text(json::Object(*chosen, "report"), "weather") == sky.name) code = sky.code;
    }
  }
  return code;
}

void InstallWeather(Simulator& sim) {
  sim.cloud().OnLogin([&sim](Account& account) { PushWeather(sim.cloud(), account); });

  sim.commands().AddAction(
      "weather", "HOME 晴|多云|小雨|小雪 DEGREES", "changes the weather outside a home",
      [&sim](const Words& arguments) {
        Sky sky = SkyNamed(arguments[1]);
        sky.temperature = static_cast<int>(NumberArgument(arguments[2], -60, 60));
        Account& account = sim.account();
        const int before = WeatherCode(account, arguments[0]);
        JsonObject chosen{{"_id", arguments[0]}, {"report", Report(sim.homes().Home(arguments[0]), sky)}};
        JsonArray& list = account.List("weather");
        EraseById(list, arguments[0]);
        list.push_back(std::move(chosen));
        PushWeather(sim.cloud(), account);
        if (before != sky.code) ReportWeather(sim, account, arguments[0], before, sky.code);
      });
}

}  // namespace domovane::sim
