// The temperature and humidity that hubs and units measure, now and in the past.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/date_time.h"
#include "platform/engine/clock.h"
#include "sim/cloud/automation/runner.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct SensorKind {
  Level level;
  const char* idKey;
  const char* push;
  const char* historyPath;
};

constexpr SensorKind kHub{Level::Hub, "centerBoxId", "onCenterBoxStatusData", "getSensorDataHistory"};
constexpr SensorKind kUnit{Level::Unit, "terminalId", "onTerminalSensorData", "getTSensorDataHistory"};

constexpr std::int64_t kReadingInterval = 20 * DateTime::kMinute;
constexpr std::int64_t kHistoryKept = 30 * DateTime::kDay;

// About -1 before dawn and 1 in the afternoon, with a slower swell so that no two days are alike.
double Warmth(std::int64_t time) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const double hour = static_cast<double>(DateTime::FromUnixMillis(time).millisOfDay()) / DateTime::kHour;
  const double days = static_cast<double>(time) / DateTime::kDay;
  return std::cos((hour - 15) / 24 * kTurn) + 0.3 * std::sin(days / 2.7 * kTurn) +
         0.08 * std::sin(days * 5.3 * kTurn);
}

// The past is computed rather than stored: a daily curve that arrives at the sensor's present values.
JsonObject Reading(const SensorKind& kind, const JsonObject& sensor, std::int64_t time) {
  const double warmer = Warmth(time) - Warmth(Clock::o().UnixMillis());
  const auto tenths = [](double value) { return std::round(value * 10) / 10; };
  return {{kind.idKey, IdOf(sensor)},
          {"addTime", time},
          {"temperature", tenths(json::Number(sensor, "temperature") + 2 * warmer)},
          {"humidity", tenths(std::clamp(json::Number(sensor, "humidity") - 7 * warmer, 1.0, 100.0))}};
}

void ServeHistory(Accounts& accounts, const SensorKind& kind, HttpCall& call) {
  const JsonObject* sensor = nullptr;
  accounts.ForEach([&](Account& account) {
    if (const auto place = account.homes().Find(kind.level, call.Text(kind.idKey))) sensor = place->record;
  });
  if (!sensor) throw Refusal{kNotFound, "没有找到该传感器"};

  const std::int64_t now = Clock::o().UnixMillis();
  const std::int64_t start = std::max(json::Long(call.body, "startTime"), now - kHistoryKept);
  const std::int64_t end = std::min(json::Long(call.body, "endTime"), now + 1);
  JsonArray readings;
  for (std::int64_t time = start; time < end; time += kReadingInterval)
    readings.push_back(Reading(kind, *sensor, time));
  call.Reply(std::move(readings));
}

void Measure(Simulator& sim, const Words& arguments) {
  const SensorKind& kind = sim.homes().Find(Level::Hub, arguments[0]) ? kHub : kUnit;
  JsonObject& sensor = *sim.homes().Locate(kind.level, arguments[0]).record;
  const JsonObject before = sensor;
  Merge(sensor, {{"temperature", NumberArgument(arguments[1], -60, 100)},
                 {"humidity", NumberArgument(arguments[2], 1, 100)}});
  sim.cloud().Push(sim.account(), kind.push, Reading(kind, sensor, Clock::o().UnixMillis()));
  // A skill may wait for a unit's reading.
  const JsonObject now = sensor;
  for (const char* name : {"temperature", "humidity"}) {
    ReportReading(sim, sim.account(), IdOf(now), name, now.at(name),
                  before.contains(name) ? before.at(name) : Json(nullptr));
  }
}

}  // namespace

void InstallSensors(Simulator& sim) {
  for (const SensorKind& kind : {kHub, kUnit}) {
    sim.cloud().OnHttp(kind.historyPath,
                       [&sim, kind](HttpCall& call) { ServeHistory(sim.cloud().accounts(), kind, call); });
  }
  sim.commands().AddAction("sensor", "ID DEGREES HUMIDITY", "has a hub or a unit report a reading",
                           [&sim](const Words& arguments) { Measure(sim, arguments); });
}

}  // namespace domovane::sim
