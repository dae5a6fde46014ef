/*
 * Carries out recorded studies and spoken switch sentences on the devices of a home. RunStudy
 * checks the study's limits, has CollectActions flatten it and the studies it runs into one list
 * of steps, and performs each step at once or, after a delay step, through the simulator's timer.
 * Perform turns a step into operations for the devices that TargetsOf finds, or hands a sentence
 * to ObeySwitchSentence. A device that refuses does not stop the others.
 */
#include "sim/cloud/automation/runner.h"

#include <set>

#include "platform/engine/clock.h"
#include "sim/cloud/routes/weather.h"

namespace domovane::sim {
namespace {

// These are the numbers stored in an action's "type", so they cannot be renumbered. An action with
// a number not listed here does nothing, since TargetsOf finds no device for it.
enum ActionType { kDevice = 1, kRoom = 2, kWholeHome = 3, kSentence = 4, kDelay = 6, kRunStudy = 7 };

bool AllowsDay(int mask, int dayOfWeek) {
  // This calendar knows no public holidays but the weekends.
  if (mask == 256) mask = 62;
  // Bit n stands for day n: 62 is 2+4+8+16+32, days 1 to 5, and 65 is 1+64, days 0 and 6. On day 3
  // the bit is 8, which 62 holds and 65 does not.
  if (mask == 512) mask = 65;
  return mask & (1 << dayOfWeek);
}

// Its days, hours and weather.
bool WithinLimits(Account& account, const JsonObject& study) {
  const DateTime now = Clock::o().WallTime();
  const int second = now.millisOfDay() / 1000;
  // Each limit must hold, so two time windows narrow each other. A study without limits may run at
  // any time.
  for (const Json& limit : json::Array(study, "filterItems")) {
    if (json::Int(limit, "type") == 2) {
      const int code = WeatherCode(account, json::Text(study, "homeId"));
      // A code of zero or less limits nothing. Code 3 needs the bit 8 in the mask.
      if (code > 0 && (json::Int(limit, "weather") & (1 << code)) == 0) return false;
      continue;
    }
    if (json::Int(limit, "type") != 1) continue;
    const int start = json::Int(limit, "starttime");
    const int end = json::Int(limit, "endtime");
    // Both ends count. A start after the end spans midnight: 79200 to 21600 lets in 82800 and 3600
    // but not 43200. Equal ends let in the whole day.
    const bool inWindow = start < end ? second >= start && second <= end : second >= start || second <= end;
    if (!inWindow || !AllowsDay(json::Int(limit, "weekday", 127), now.dayOfWeek())) return false;
  }
  return true;
}

// Appends the record's actions, with those of the records that it runs in their place. `begun` keeps
// records that run each other from doing so for ever.
void CollectActions(Account& account, const JsonObject& study, std::set<std::string>& begun,
                    JsonArray& steps) {
  // A study adds its actions once per run, even when two others both run it. An inner study
  // outside its limits adds nothing, and the rest goes on.
  if (!begun.insert(IdOf(study)).second || !WithinLimits(account, study)) return;
  for (const Json& action : json::Array(study, "items")) {
    const JsonObject* inner = nullptr;
    if (json::Int(action, "type") == kRunStudy) {
      inner = FindById(account.List(kStudies), json::Text(action, "targetStudyId"));
    } else if (json::Int(action, "type") == kSentence) {
      inner = FindStudyBySentence(account, json::Text(study, "homeId"), json::Text(action, "targetSentence"));
    }
    if (inner) {
      CollectActions(account, *inner, begun, steps);
    } else {
      // A sentence that names no study is kept as a step, because Perform may still obey it as a
      // switch sentence.
      steps.push_back(action);
    }
  }
}

std::vector<std::string> TargetsOf(Homes& homes, const Json& action) {
  const int type = json::Int(action, "type");
  // The id is passed on unchecked; TryOperate deals with a device that is gone. Rooms and whole
  // homes are searched for devices of the action's "deviceType" only.
  if (type == kDevice) return {json::Text(action, "deviceId")};
  std::vector<std::string> ids;
  homes.ForEach(Level::Device, [&](const Place& place) {
    const bool inScope = (type == kRoom && IdOf(*place.room) == json::Text(action, "homeGridId")) ||
                         (type == kWholeHome && IdOf(*place.home) == json::Text(action, "homeId"));
    if (inScope && json::Text(*place.record, "e_type") == json::Text(action, "deviceType")) {
      ids.push_back(IdOf(*place.record));
    }
  });
  return ids;
}

// False when the device is gone or offline.
bool TryOperate(Simulator& sim, Account& account, const std::string& id, std::vector<Operation> operations) {
  try {
    sim.devices().Operate(account, id, std::move(operations));
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

void Perform(Simulator& sim, Account& account, const std::string& homeId, const Json& action) {
  if (json::Int(action, "type") == kSentence) {
    ObeySwitchSentence(sim, account, homeId, json::Text(action, "targetSentence"));
    return;
  }
  std::vector<Operation> operations;
  for (const Json& prop : json::Array(action, "props")) {
    operations.push_back({.name = json::Text(prop, "name"), .value = json::Get(prop, "value")});
  }
  // The result is ignored, so one offline lamp does not keep the other lamps of a room from
  // switching.
  for (const std::string& id : TargetsOf(account.homes(), action)) TryOperate(sim, account, id, operations);
}

// The first device of the home that `words` name.
const JsonObject* DeviceCalled(Homes& homes, const std::string& homeId, const std::string& words) {
  const JsonObject* found = nullptr;
  homes.ForEach(Level::Device, [&](const Place& place) {
    const std::string name = json::Text(*place.record, "e_name");
    // The walk goes on after a match, so `found` keeps a later device from replacing the first.
    if (found || name.empty() || IdOf(*place.home) != homeId) return;
    const std::string room = json::Text(*place.room, "name");
    // For "灯" in the room "客厅", the words "灯", "客厅灯" and "客厅的灯" all match; nothing looser does.
    if (words == name || words == room + name || words == room + "的" + name) found = place.record;
  });
  return found;
}

}  // namespace

// The pointer leads into the account's own list, so it must not be kept across a change to that
// list.
JsonObject* FindStudyBySentence(Account& account, const std::string& homeId, const std::string& sentence) {
  if (sentence.empty()) return nullptr;
  for (Json& study : account.List(kStudies)) {
    const bool spoken = json::Int(study, "type") == 0 && json::Text(study, "sentence") == sentence;
    if (spoken && json::Text(study, "homeId") == homeId) return study.if_object();
  }
  return nullptr;
}

bool RunStudy(Simulator& sim, Account& account, const JsonObject& study) {
  // Checked here as well as in CollectActions, which skips a study silently, so that the caller
  // learns of it. True means only that the study was begun: devices may still have refused.
  if (!WithinLimits(account, study)) return false;
  std::set<std::string> begun;
  JsonArray steps;
  CollectActions(account, study, begun, steps);

  const std::string homeId = json::Text(study, "homeId");
  // Delays add up: for A, 2000, B, 500, C, step A runs at once, B is scheduled with 2 and C with
  // 2.5. Limits are tested before the first step and not again after a delay.
  double delay = 0;
  for (const Json& action : steps) {
    if (json::Int(action, "type") == kDelay) {
      delay += json::Int(action, "delayTime") / 1000.0;
    } else if (delay > 0) {
      // `homeId` and `action` are copied because this call has returned by the time the step runs.
      // The simulator and the account are held by reference and must still exist then.
      sim.After(delay, [&sim, &account, homeId, action] { Perform(sim, account, homeId, action); });
    } else {
      Perform(sim, account, homeId, action);
    }
  }
  return true;
}

// An empty result means that the sentence is no switch sentence, and Answer depends on that. Each
// other outcome, failure included, is a reply to speak.
std::string ObeySwitchSentence(Simulator& sim, Account& account, const std::string& homeId,
                               const std::string& sentence) {
  const bool on = sentence.starts_with("打开");
  if (!on && !sentence.starts_with("关闭")) return "";
  const std::string verb = on ? "打开" : "关闭";
  // "打开客厅灯" leaves "客厅灯" for DeviceCalled. The size is in bytes, as substr needs.
  const std::string words = sentence.substr(verb.size());

  const JsonObject* device = DeviceCalled(account.homes(), homeId, words);
  if (!device) return "家里没有找到“" + words + "”，请确认设备的名称。";
  if (!TryOperate(sim, account, IdOf(*device), {{.name = "status", .value = on ? "1" : "0"}})) {
    return words + "不在线，暂时无法" + verb + "。";
  }
  return "好的，已为您" + sentence + "。";
}

}  // namespace domovane::sim
