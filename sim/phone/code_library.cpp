// The set-top-box library in the shell: an area's TV operators, and finding a box's channel table by asking
// which channel two of its numbers show. It knows one area, and one of its operators has no table that fits.

#include <algorithm>

#include "sim/phone/phone.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr char kAreaId[] = "330400";
constexpr int kUnmatched = 45;  // The operator whose boxes show no table that the library has.
constexpr const char* kChannels[] = {"CCTV-1 综合", "CCTV-2 财经", "CCTV-5 体育", "CCTV-13 新闻",
                                     "浙江卫视",    "东方卫视",    "湖南卫视",    "江苏卫视"};
// Found tables also hold these, which only boxes that show HD channels have.
constexpr const char* kHdChannels[] = {"CCTV-1 高清", "浙江卫视 高清"};
constexpr int kQuestions = 2;
constexpr int kChoices = 4;

enum Result { kFound = 0, kAsking = 1, kNothingFits = 2 };

JsonObject Channel(int id, const char* name, int number, bool hd = false) {
  return {{"cid", id}, {"name", name},   {"logo", ""}, {"num", number}, {"hd", int{hd}}, {"category", 0},
          {"fee", 0},  {"ctryId", "CN"}, {"type", 0},  {"ext", ""},     {"pulse", ""}};
}

// The candidates for the channel that the next question is about.
JsonArray Candidates(int question) {
  JsonArray channels;
  const int first = question * kChoices;
  for (int i = first; i < first + kChoices; ++i)
    channels.push_back(Channel(100 + i, kChannels[i], first + 1));
  return channels;
}

JsonArray Table() {
  JsonArray channels;
  for (int i = 0; i < std::ssize(kChannels); ++i) channels.push_back(Channel(100 + i, kChannels[i], i + 1));
  for (int i = 0; i < std::ssize(kHdChannels); ++i)
    channels.push_back(Channel(200 + i, kHdChannels[i], 101 + i, true));
  return channels;
}

// `answers` holds one "number_channel" for each question so far, joined by commas.
JsonObject Match(const std::string& areaId, const std::string& spId, const std::string& answers) {
  if (areaId != kAreaId) return {{"resultCode", int{kNothingFits}}, {"data", JsonArray()}};
  const int answered = static_cast<int>(std::ranges::count(answers, '_'));
  // The unmatched operator's boxes get as far as the first answer.
  if (spId == std::to_string(kUnmatched) && answered > 0)
    return {{"resultCode", int{kNothingFits}}, {"data", Candidates(0)}};
  if (answered >= kQuestions) return {{"resultCode", int{kFound}}, {"data", Table()}};
  return {{"resultCode", int{kAsking}}, {"data", Candidates(answered)}};
}

JsonArray Operators() {
  return {JsonObject{{"spId", 12}, {"spName", "华数有线"}, {"type", 0}, {"remoteId", ""}},
          JsonObject{{"spId", 27}, {"spName", "中国广电"}, {"type", 0}, {"remoteId", ""}},
          JsonObject{{"spId", kUnmatched}, {"spName", "嘉兴广电"}, {"type", 0}, {"remoteId", ""}},
          JsonObject{{"spId", 301}, {"spName", "电信 IPTV"}, {"type", 1}, {"remoteId", ""}}};
}

}  // namespace

void InstallPhoneCodeLibrary(Simulator& sim) {
  Phone& phone = sim.Get<Phone>();
  phone.On("getKKAreaId", [](const ShellCall&) { shell::SendMessage("GetAreaIdReault", kAreaId); });
  phone.On("getKKOperaters",
           [](const ShellCall&) { shell::SendMessage("GetOperatersReault", json::Write(Operators())); });
  phone.On("manualMatch", [](const ShellCall& call) {
    shell::SendMessage("ManualMatchResult", json::Write(Match(call.Text(0), call.Text(1), call.Text(2))));
  });
}

}  // namespace domovane::sim
