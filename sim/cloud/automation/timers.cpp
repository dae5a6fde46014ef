// Timers: stored, listed, and fired by the engine's clock. Each keeps its next moment in "timeShow", and
// in "unseen" whether it was set or has fired since the user last looked at the list.
#include "platform/engine/timers.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "sim/cloud/automation/runner.h"

namespace domovane::sim {
namespace {

constexpr char kTimers[] = "timers";
constexpr std::int64_t kNever = -1;

bool FallsOn(const Json& timer, DateTime day) {
  const std::string repeat = json::Text(timer, "repeat");
  if (repeat == "EVERYWEEK") return json::Int(timer, "weekDay") == (day.dayOfWeek() + 6) % 7 + 1;
  if (repeat == "EVERYMONTH") return json::Int(timer, "monthDay") == day.day();
  return repeat == "EVERYDAY";
}

std::int64_t NextMoment(const Json& timer) {
  const DateTime now = Clock::o().WallTime();
  if (json::Text(timer, "repeat") == "NONE") {
    const std::int64_t time = json::Long(timer, "time");
    return time > now.unixMillis() ? time : kNever;
  }
  // Two months hold every day of a month, the 31st included.
  for (int days = 0; days <= 62; ++days) {
    const DateTime moment = now.date().AddDays(days).AddMillis(json::Int(timer, "dayTime"));
    if (moment > now && FallsOn(timer, moment)) return moment.unixMillis();
  }
  return kNever;
}

// Gives the timers that are due their next moment, and drops those that have none.
void Reschedule(JsonArray& timers) {
  for (auto timer = timers.begin(); timer != timers.end();) {
    if (json::Long(*timer, "timeShow") <= Clock::o().UnixMillis())
      timer->as_object()["timeShow"] = NextMoment(*timer);
    timer = json::Long(*timer, "timeShow") == kNever ? timers.erase(timer) : timer + 1;
  }
}

// Waits for the next timer's moment, not looking every second, so that an idle app is not woken for it; at
// most a minute at a time, so that a change of the system's time is caught up with.
class Scheduler : public Owner {
 public:
  static constexpr double kLongestWaitSeconds = 60;

  explicit Scheduler(Simulator& sim) : _sim(sim) {}

  // What fell due while nobody was signed in is not made up for.
  void Start(Account& account) {
    _started = true;
    Reschedule(account.List(kTimers));
    Wait();
  }

  // After a timer is set, changed or deleted.
  void Wait() {
    if (!_started) return;
    std::int64_t next = kNever;
    for (const Json& timer : _sim.account().List(kTimers)) {
      const std::int64_t moment = json::Long(timer, "timeShow");
      if (moment != kNever && (next == kNever || moment < next)) next = moment;
    }
    if (next == kNever) return Timers::o().Remove(Bind(&Scheduler::FireDue));
    const double seconds = static_cast<double>(next - Clock::o().UnixMillis()) / 1000;
    Timers::o().Add(std::clamp(seconds, Timers::kNextFrame, kLongestWaitSeconds), 1,
                    Bind(&Scheduler::FireDue));
  }

 private:
  void FireDue() {
    Account& account = _sim.account();
    bool fired = false;
    for (Json& timer : account.List(kTimers)) {
      if (json::Long(timer, "timeShow") > Clock::o().UnixMillis()) continue;
      RunStudy(_sim, account, json::Object(timer, "studyData"));
      timer.as_object()["unseen"] = fired = true;
    }
    if (fired) {
      Reschedule(account.List(kTimers));
      _sim.cloud().Push(account, "onTiming", JsonObject());
    }
    Wait();
  }

  Simulator& _sim;
  bool _started = false;
};

// The numbers come as text and are kept as numbers.
JsonObject ReadTimer(Call& call, const std::string& id) {
  const JsonObject& sent = json::Object(call.body, "timingData");
  const JsonObject& study = json::Object(sent, "studyData");
  if (json::Array(study, "items").empty()) throw Refusal{kBadRequest, "请设置匹配指令"};
  JsonObject timer{
      {"_id", id}, {"userId", IdOf(call.account().user())}, {"repeat", json::Text(sent, "repeat")}};
  for (const char* number : {"time", "dayTime", "weekDay", "monthDay"})
    timer[number] = json::Long(sent, number);
  timer["studyData"] = study;
  timer["unseen"] = true;
  timer["timeShow"] = NextMoment(timer);
  if (json::Long(timer, "timeShow") == kNever) throw Refusal{kBadRequest, "定时的时间无效，请重新设置"};
  return timer;
}

void Add(Call& call) {
  call.account().List(kTimers).push_back(ReadTimer(call, call.homes().NewId()));
}

void Edit(Call& call) {
  const std::string id = IdOf(json::Object(call.body, "timingData"));
  JsonObject* stored = FindById(call.account().List(kTimers), id);
  if (!stored) throw Refusal{kNotFound, "该定时已不存在"};
  *stored = ReadTimer(call, id);
}

void Delete(Call& call) {
  if (!EraseById(call.account().List(kTimers), call.Required("timingID"))) {
    throw Refusal{kNotFound, "该定时已不存在"};
  }
}

void List(Call& call) {
  JsonArray listed;
  for (const Json& timer : call.account().List(kTimers)) {
    if (json::Text(json::Get(timer, "studyData"), "homeId") == call.Text("homeId")) listed.push_back(timer);
  }
  call.Reply(std::move(listed));
}

void CountUnseen(Call& call) {
  const auto unseen = [](const Json& timer) { return json::Bool(timer, "unseen"); };
  call.Reply(JsonObject{{"count", std::ranges::count_if(call.account().List(kTimers), unseen)}});
}

void MarkSeen(Call& call) {
  for (Json& timer : call.account().List(kTimers)) timer.as_object()["unseen"] = false;
}

}  // namespace

void InstallTimers(Simulator& sim) {
  sim.cloud().OnLogin([&sim](Account& account) { sim.Get<Scheduler>().Start(account); });
  for (const auto& [route, change] : {std::pair{"main.voiceHandler.addTiming", &Add},
                                      {"main.voiceHandler.editTiming", &Edit},
                                      {"main.voiceHandler.deleteTiming", &Delete}}) {
    sim.cloud().On(route, [&sim, change](Call& call) {
      change(call);
      sim.Get<Scheduler>().Wait();
    });
  }
  sim.cloud().On("main.voiceHandler.timingList", List);
  sim.cloud().On("main.voiceHandler.checkTiming", CountUnseen);
  sim.cloud().On("main.voiceHandler.setAllTimingStateNormal", MarkSeen);
}

}  // namespace domovane::sim
