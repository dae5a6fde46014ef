#include "adding/model/roads.h"

#include <optional>

#include "base/text.h"

namespace domovane {
namespace {

using enum Road;

struct Rule {
  // Each is a name, "prefix*", "*part*" or "*". An empty model fits the choice of a whole kind.
  std::string_view kind;
  std::string_view model;
  std::optional<Road> roads[4];  // In the order of Via.
};

constexpr std::nullopt_t _ = std::nullopt;

// The first row that fits and has a road in the column decides.
// clang-format off
constexpr Rule kRules[] = {
    //                                           Kind        OnlyModel   Model       Search
    {"centerbox",      "*",                     {_,          _,          _,          ScanHub}},
    {"terminal",       "*",                     {_,          _,          _,          ScanUnit}},
    {"w485",           "*",                     {WifiBridge, _,          _,          WifiBridge}},
    {"wifi_485",       "*",                     {_,          _,          _,          Wifi485}},
    {"bed*",           "*",                     {Bed,        _,          Bed,        _}},

    {"bathHeater",     "",                      {Models,     _,          _,          Models}},
    {"bathHeater",     "bathHeater_irkukong",   {_,          IrBath,     IrBath,     IrBath}},
    {"bathHeater",     "*",                     {_,          WifiBath,   WifiBath,   WifiBath}},
    {"hanger",         "*",                     {Models,     Wifi,       Wifi,       _}},
    {"towerRack",      "*",                     {Models,     Wifi,       Wifi,       _}},
    {"coolMaster",     "*",                     {Models,     Wifi,       Wifi,       _}},
    {"waterHeater",    "*",                     {Models,     Wifi,       Wifi,       Brand}},
    {"temperatureBox", "*",                     {Models,     Wifi,       _,          _}},

    {"soundBox",       "",                      {Models,     _,          _,          Models}},
    {"soundBox",       "*vesk*",                {_,          Vesk,       Vesk,       _}},
    {"soundBox",       "*baidu*",               {_,          Baidu,      Baidu,      Baidu}},
    {"soundBox",       "*tianmao*",             {_,          Tianmao,    Tianmao,    Tianmao}},
    {"soundBox",       "*xiaoai*",              {_,          Xiaoai,     Xiaoai,     Xiaoai}},
    {"soundBox",       "*vesk*",                {_,          _,          _,          Vesk}},  // The search asks last.
    {"soundBox",       "*",                     {_,          SpeakerV1,  SpeakerV1,  SpeakerV1}},

    {"lock",           "lock_qvm",              {_,          _,          JoinViaV2,  JoinViaV2}},
    {"lock",           "lock_yeeuu",            {_,          _,          YeeUULock,  YeeUULock}},
    {"lock",           "*",                     {_,          YeeUULock,  None,       _}},

    {"switchPanel",    "",                      {Models,     _,          _,          SwitchPanel}},
    {"switchPanel",    "*",                     {_,          Wifi,       _,          JoinViaV2}},
    {"sceneSelector",  "*",                     {Models,     Wifi,       _,          V2Models}},
    {"colorLight",     "*",                     {Models,     Wifi,       Wifi,       V2Models}},
    {"plug",           "*",                     {_,          _,          _,          V2Models}},
    {"gateMagnetic",   "*",                     {_,          _,          _,          V2Models}},
    {"humanDetection", "*",                     {_,          _,          _,          V2Models}},
    {"alarm",          "*",                     {_,          _,          _,          V2Models}},
    {"fireDetection",  "*",                     {_,          _,          _,          V2Models}},

    {"fan",            "fan_yongqi",            {_,          Wifi,       _,          JoinViaV2}},
    {"fan",            "*",                     {Models,     _,          _,          Brand}},
    {"aircondition",   "aircondition_ducted",   {_,          _,          _,          JoinViaV2}},
    {"aircondition",   "*",                     {_,          _,          _,          Brand}},
    {"television",     "*",                     {_,          _,          _,          Brand}},
    {"setTopBox",      "*",                     {_,          _,          _,          Brand}},
    {"box",            "*",                     {_,          _,          _,          Brand}},
    {"dvd",            "*",                     {_,          _,          _,          Brand}},
    {"projector",      "*",                     {_,          _,          _,          Brand}},
    {"powerAmplifier", "*",                     {_,          _,          _,          Brand}},
    {"slr",            "*",                     {_,          _,          _,          Brand}},
    {"airCleaner",     "*",                     {_,          _,          _,          Brand}},
    {"light",          "*",                     {_,          _,          _,          Brand}},
    {"curtain",        "*",                     {_,          _,          _,          Direct}},
    {"theatreCurtain", "*",                     {_,          _,          _,          Direct}},
    {"fireplace",      "*",                     {_,          _,          _,          Direct}},

    {"*",              "*",                     {_,          JoinViaHub, Join,       _}},
};
// clang-format on

bool Fits(std::string_view name, std::string_view pattern) {
  if (!pattern.ends_with('*')) return name == pattern;
  pattern.remove_suffix(1);
  return pattern.starts_with('*') ? text::Contains(name, pattern.substr(1)) : name.starts_with(pattern);
}

}  // namespace

Road RoadFor(Via via, std::string_view kind, std::string_view model) {
  for (const Rule& rule : kRules) {
    const std::optional<Road> road = rule.roads[static_cast<int>(via)];
    if (road && Fits(kind, rule.kind) && Fits(model, rule.model)) return *road;
  }
  return None;
}

}  // namespace domovane
