// The set-top-box library in the shell: an area's TV operators, and finding a box's channel table by asking
// which channel two of its numbers show.

#include <algorithm>

#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kAreaId[] = "330400";
constexpr const char* kChannels[] = {"CCTV-1 综合", "CCTV-2 财经", "CCTV-5 体育", "CCTV-13 新闻",
                                     "浙江卫视",    "东方卫视",    "湖南卫视",    "江苏卫视"};
constexpr int kQuestions = 2;
constexpr int kChoices = 4;

enum Result { kFound = 0, kAsking = 1 };

JsonObject Channel(int index, int number) {
  return {{"cid", 100 + index},
          {"name", kChannels[index]},
          {"logo", ""},
          {"num", number},
          {"hd", 0},
          {"category", 0},
          {"fee", 0},
          {"ctryId", "CN"},
          {"type", 0},
          {"ext", ""},
          {"pulse", ""}};
}

// `answers` holds one "number_channel" for each question so far, joined by commas.
JsonObject Match(const std::string& answers) {
  const int answered = static_cast<int>(std::ranges::count(answers, '_'));
  const bool found = answered >= kQuestions;
  JsonArray channels;
  if (found) {
    for (int i = 0; i < std::ssize(kChannels); ++i) channels.push_back(Channel(i, i + 1));
  } else {
    const int first = answered * kChoices;
    for (int i = first; i < first + kChoices; ++i) channels.push_back(Channel(i, first + 1));
  }
  return {{"resultCode", int{found ? kFound : kAsking}}, {"data", channels}};
}

JsonArray Operators() {
  return {JsonObject{{"spId", 12}, {"spName", "华数有线"}, {"type", 0}, {"remoteId", ""}},
          JsonObject{{"spId", 27}, {"spName", "中国广电"}, {"type", 0}, {"remoteId", ""}},
          JsonObject{{"spId", 301}, {"spName", "电信 IPTV"}, {"type", 1}, {"remoteId", ""}}};
}

}  // namespace

void InstallPhoneCodeLibrary(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  phone.On("getKKAreaId", [](const ShellCall&) { shell::SendMessage("GetAreaIdReault", kAreaId); });
  phone.On("getKKOperaters",
           [](const ShellCall&) { shell::SendMessage("GetOperatersReault", json::Write(Operators())); });
  phone.On("manualMatch", [](const ShellCall& call) {
    shell::SendMessage("ManualMatchResult", json::Write(Match(call.Text(2))));
  });
}

}  // namespace domovane::sim
