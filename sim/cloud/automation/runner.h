// Carries out what an automation or a spoken sentence asks of the devices.
#pragma once

#include <string>

#include "sim/simulator.h"

namespace domovane::sim {

// The account's list of recorded commands, scenes and skills.
inline constexpr char kStudies[] = "studies";

// Null when the home has learnt no such sentence.
JsonObject* FindStudyBySentence(Account& account, const std::string& homeId, const std::string& sentence);

// Runs the record's actions in order, those after a delay later on. False, with nothing done, outside its
// days and hours or its weather. A device that is gone or offline is passed over.
bool RunStudy(Simulator& sim, Account& account, const JsonObject& study);

// Runs the skills that wait for this: a device or a unit reporting a property, which was `before` until
// now (null when unknown); a comparison runs as the reading comes to meet it.
void ReportReading(Simulator& sim, Account& account, const std::string& id, const std::string& name,
                   const Json& reported, const Json& before);
// The weather of a home turned from one code of WeatherCode() to another.
void ReportWeather(Simulator& sim, Account& account, const std::string& homeId, int before, int now);

// Obeys "打开" or "关闭" followed by a device's name, with or without its room's, and gives the answer.
// Empty when the sentence is none of that kind.
std::string ObeySwitchSentence(Simulator& sim, Account& account, const std::string& homeId,
                               const std::string& sentence);

}  // namespace domovane::sim
