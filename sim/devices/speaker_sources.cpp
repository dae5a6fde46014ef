// The maker speaker's settings: its quiet hours, kept as whole seconds after midnight (-1 for none), and its
// Bluetooth source. Told to search, it reports each device that it finds near it as a
// push "onSoundBoxMsg" of type 1003, a second apart, and then type 1005; told to connect, it plays from that
// device and keeps its address as "bluetoothAddress"; told to stop, it lets it go. `sim speaker bluetooth`
// spoils its next searches: it finds nothing, reports a device twice, sends a garbled report, or never
// answers at all.
#include <map>

#include "sim/records.h"
#include "sim/refusal.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr int kSearch = 1001;
constexpr int kConnect = 1002;
constexpr int kStop = 1004;
constexpr int kFound = 1003;
constexpr int kOver = 1005;
constexpr double kReportSeconds = 1;
constexpr int kDaySeconds = 24 * 3600;

struct Nearby {
  const char* name;
  const char* address;
  int bondState;
};

constexpr Nearby kNearby[] = {{"小林的手机", "5C:E5:0C:21:7A:10", 12},
                              {"客厅平板", "A8:9C:ED:03:44:B2", 10},
                              {"车载播放器", "00:1A:7D:DA:71:13", 10}};

struct SpeakerBluetooth {
  explicit SpeakerBluetooth(Simulator&) {}
  enum class Flaw { None, Nothing, Twice, Garbled, Silent } flaw = Flaw::None;
};

JsonObject Found(const Nearby& device) {
  return {{"type", kFound},
          {"devices",
           JsonObject{{"name", device.name}, {"address", device.address}, {"bondState", device.bondState}}}};
}

// What the speaker pushes, in order, for one search.
std::vector<Json> Reports(SpeakerBluetooth::Flaw flaw) {
  using Flaw = SpeakerBluetooth::Flaw;
  std::vector<Json> reports;
  switch (flaw) {
    case Flaw::Silent:
      return reports;
    case Flaw::Nothing:
      break;
    case Flaw::Twice:
      reports = {Found(kNearby[0]), Found(kNearby[0])};
      break;
    case Flaw::Garbled:
      reports = {JsonObject{{"type", kFound}, {"devices", "5C:E5"}}, JsonObject{{"type", kFound}},
                 JsonObject{{"type", "found"}, {"devices", JsonArray{1, 2}}}, Found(kNearby[1])};
      break;
    case Flaw::None:
      for (const Nearby& device : kNearby) reports.push_back(Found(device));
  }
  reports.push_back(JsonObject{{"type", kOver}});
  return reports;
}

void Command(Simulator& sim, Call& call) {
  const std::string id = call.Text("deviceId");
  JsonObject& speaker = call.homes().Device(id);
  if (!json::Bool(speaker, "isOnline")) throw Refusal{kConflict, "音箱不在线"};
  const Json& command = json::Get(call.body, "data");
  switch (json::Int(command, "type")) {
    case kSearch: {
      double at = 0;
      for (Json& report : Reports(sim.Get<SpeakerBluetooth>().flaw)) {
        at += kReportSeconds;
        sim.After(at, [&sim, report = std::move(report)] {
          sim.cloud().Push(sim.account(), "onSoundBoxMsg", report);
        });
      }
      return;
    }
    case kConnect: {
      const std::string address = json::Text(command, "address");
      if (address.empty()) throw Refusal{kBadRequest, "蓝牙地址为空"};
      SetProperty(speaker, "bluetoothAddress", Json(address));
      return sim.cloud().PushDevices(call.account(), {id}, call.account().mobile());
    }
    case kStop:
      SetProperty(speaker, "bluetoothAddress", Json(""));
      return sim.cloud().PushDevices(call.account(), {id}, call.account().mobile());
    default:
      throw Refusal{kBadRequest, "未知的音箱指令"};
  }
}

}  // namespace

void InstallSpeakerSources(Simulator& sim) {
  // What the speaker reports of itself is taken as it comes, however wrong.
  sim.devices().React("soundBox", [](Order& order) {
    if (order.originUid.empty()) return;
    std::vector<std::pair<const char*, int>> times;
    for (const char* name : {"silenceStart", "silenceEnd"}) {
      const std::optional<Operation> time = order.Find(name);
      if (!time) continue;
      const std::optional<int> seconds = time->value.is_int64() ? json::AsInt(time->value) : std::nullopt;
      if (!seconds || *seconds < -1 || *seconds >= kDaySeconds) throw Refusal{kBadRequest, "免打扰时间无效"};
      times.emplace_back(name, *seconds);
    }
    for (const auto& [name, seconds] : times) {
      order.Take(name);
      order.Set(name, seconds);
    }
  });
  sim.cloud().On("main.voiceHandler.appToSoundBox", [&sim](Call& call) { Command(sim, call); });
  sim.commands().AddAction(
      "speaker bluetooth", "none|nothing|twice|garbled|silent",
      "has the speakers' next Bluetooth searches find nothing, report a device twice, send "
      "garbled reports or never answer",
      [&sim](const Words& words) {
        using Flaw = SpeakerBluetooth::Flaw;
        static const std::map<std::string, Flaw> kFlaws = {{"none", Flaw::None},
                                                           {"nothing", Flaw::Nothing},
                                                           {"twice", Flaw::Twice},
                                                           {"garbled", Flaw::Garbled},
                                                           {"silent", Flaw::Silent}};
        const auto flaw = kFlaws.find(words.at(0));
        if (flaw == kFlaws.end()) throw Refusal{kBadRequest, "no such flaw: " + words.at(0)};
        sim.Get<SpeakerBluetooth>().flaw = flaw->second;
      });
}

}  // namespace domovane::sim
