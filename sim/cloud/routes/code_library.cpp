// The infrared code library: brands, operators and their code sets, test codes, and codes stored by hand.
#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

struct Brand {
  int id;
  const char* name;
  const char* englishName;
  const char* pinyin;
  std::string_view kinds;  // empty: it makes everything
};

// The id is the stem of a brand's code set ids, so two brands with one id would share their sets.
constexpr Brand kBrands[] = {
    {101, "格力", "Gree", "geli", "aircondition fan airCleaner waterHeater"},
    {102, "美的", "Midea", "meidi", "aircondition fan airCleaner waterHeater sweeperRobot light"},
    {103, "海尔", "Haier", "haier", ""},
    {104, "奥克斯", "AUX", "aokesi", "aircondition fan"},
    {105, "大金", "Daikin", "dajin", "aircondition airCleaner"},
    {106, "志高", "Chigo", "zhigao", "aircondition fan"},
    {107, "科龙", "Kelon", "kelong", "aircondition"},
    {108, "日立", "Hitachi", "rili", "aircondition television projector"},
    {109, "松下", "Panasonic", "songxia", ""},
    {110, "三菱", "Mitsubishi", "sanling", "aircondition projector"},
    {201, "创维", "Skyworth", "chuangwei", "television box iptv"},
    {202, "长虹", "Changhong", "changhong", "television aircondition dvd"},
    {203, "海信", "Hisense", "haixin", "television aircondition iptv"},
    {204, "康佳", "Konka", "kangjia", "television"},
    {205, "索尼", "Sony", "suoni", "television dvd projector powerAmplifier slr"},
    {206, "三星", "Samsung", "sanxing", "television dvd aircondition"},
    {207, "夏普", "Sharp", "xiapu", "television airCleaner projector"},
    {208, "TCL", "TCL", "tcl", "television aircondition"},
    {209, "飞利浦", "Philips", "feilipu", ""},
    {210, "LG", "LG", "lg", "television aircondition dvd"},
    {301, "华为", "Huawei", "huawei", "box iptv television"},
    {302, "中兴", "ZTE", "zhongxing", "box iptv"},
    {303, "烽火", "FiberHome", "fenghuo", "iptv"},
    {304, "小米", "Xiaomi", "xiaomi", "box television fan projector sweeperRobot"},
    {401, "欧普", "Opple", "oupu", "light"},
    {402, "雷士", "NVC", "leishi", "light"},
    {501, "艾美特", "Airmate", "aimeite", "fan"},
    {502, "先锋", "Singfun", "xianfeng", "fan"},
    {601, "爱普生", "Epson", "aipusheng", "projector"},
    {602, "明基", "BenQ", "mingji", "projector"},
    {701, "雅马哈", "Yamaha", "yamaha", "powerAmplifier dvd"},
    {702, "天龙", "Denon", "tianlong", "powerAmplifier dvd"},
    {801, "佳能", "Canon", "jianeng", "slr projector"},
    {802, "尼康", "Nikon", "nikang", "slr"},
    {901, "科沃斯", "Ecovacs", "kewosi", "sweeperRobot"},
    {902, "3M", "3M", "3m", "airCleaner projector"},
};

// CodeSetsOf counts up to this number and TypeOfCodeSet takes the set with this number as the
// single-key one, so a change here moves both together.
constexpr int kCodeSetsPerBrand = 4;
// Satellite boxes have no brand to choose. This stands in as the owner, which gives the sets
// "99001" to "99004".
constexpr char kSatelliteId[] = "990";

// The kinds are split at spaces and compared as whole words. A kind that no brand lists still gets
// the brands whose kinds are empty, so the list does not come out empty for it.
JsonArray BrandsOf(const std::string& kind) {
  JsonArray brands;
  for (const Brand& brand : kBrands) {
    // A brand with empty kinds counts for everything except "iptv", which a brand must list by
    // name to appear there.
    const bool makes =
        brand.kinds.empty() ? kind != "iptv" : std::ranges::count(text::Split(brand.kinds, " "), kind) > 0;
    if (!makes) continue;
    // "name" is for the older list, the rest for the library's.
    brands.push_back(JsonObject{{"brandId", std::to_string(brand.id)},
                                {"brandName", brand.name},
                                {"brandEName", brand.englishName},
                                {"pinyin", brand.pinyin},
                                {"name", brand.name}});
  }
  return brands;
}

// The sets of brand or operator 101 are "10101", "10102", ...
JsonArray CodeSetsOf(const std::string& ownerId) {
  // The owner is not looked up in any table, so an unknown id also gets its four sets.
  JsonArray ids;
  for (int set = 1; set <= kCodeSetsPerBrand; ++set) ids.emplace_back(fmt::format("{}{:02}", ownerId, set));
  return ids;
}

// Type "1" is an air conditioner whose remote sends single keys; a brand's last set is of that type.
const char* TypeOfCodeSet(std::string_view id) {
  // The ending alone decides: "10104" gives "1" and "10103" gives "2". Text that is empty or has
  // another ending also gives "2", so an unknown code set is no error.
  return id.ends_with(fmt::format("{:02}", kCodeSetsPerBrand)) ? "1" : "2";
}

// Gives each set with its type, while the routes for operators, IPTV and satellite answer with the
// bare ids from CodeSetsOf.
void ListBrandRemotes(Call& call) {
  JsonArray remotes;
  for (const Json& id : CodeSetsOf(call.Required("brandId"))) {
    remotes.push_back(JsonObject{{"remoteId", id}, {"type", TypeOfCodeSet(id.get_string())}});
  }
  call.Reply(std::move(remotes));
}

// The city goes into the names and nowhere else; the ids are the same for every city. They equal
// the ids of the first two brands, so operator 101 gets the same sets as brand 101, "10101" to
// "10104".
void ListOperators(Call& call) {
  const std::string city = call.Required("cityName");
  call.Reply(JsonArray{JsonObject{{"spId", 101}, {"spName", city + "有线"}, {"type", 0}},
                       JsonObject{{"spId", 102}, {"spName", city + "广电网络"}, {"type", 0}}});
}

// The modes and their ranges are the same for every code set; the type is the one thing that
// depends on typeCode.
void DescribeAirConditioner(Call& call) {
  constexpr int kModes = 5;
  constexpr int kFanOnly = 3;
  JsonArray modes;
  for (int mode = 0; mode < kModes; ++mode) {
    JsonArray temperatures;
    // The test on the mode sits in the loop's condition, so mode 3 ends before its first pass and
    // keeps an empty list. The other four modes get the 15 values from 16 to 30.
    for (int degrees = 16; degrees <= 30 && mode != kFanOnly; ++degrees) temperatures.push_back(degrees);
    modes.push_back(JsonObject{{"id", std::to_string(mode)},
                               {"temperature", std::move(temperatures)},
                               {"speed", JsonArray{0, 1, 2, 3}}});
  }
  call.Reply(JsonObject{{"type", TypeOfCodeSet(call.Text("typeCode"))}, {"modes", std::move(modes)}});
}

// The emitter is a unit, or a device such as a speaker.
void SendTestCode(Call& call) {
  // The value is not used; the call is here to demand that the request carries one.
  call.Required("typeCode");
  const std::string id = call.Text("terminalId");
  // The id is tried as a device first and taken for a unit when no device has it. The same pointer
  // then picks the wording of the refusal. When the emitter is online the handler just returns: no
  // record changes and no reply body is set.
  const JsonObject* device = call.homes().FindDevice(id);
  if (!json::Bool(device ? *device : call.homes().Unit(id), "isOnline"))
    throw Refusal{kConflict, device ? "设备不在线" : "单元不在线"};
}

void StoreCode(Call& call) {
  // Both fields are read before the device's record is touched, so a request without one of them
  // leaves no half-filled entry.
  const std::string key = call.Required("operation");
  const std::string code = call.Required("code");
  JsonObject& study = Members(Members(call.homes().Device(call.Text("deviceId")), "studyData"), key);
  // emplace writes the label when there is none yet, so storing a code again under the same key
  // does not reset a label that is already there.
  study.emplace("label", key);
  // The length counts four bits for each character of the code, as for hex digits: "01ff" has 16
  // bits. The characters themselves are not checked.
  Merge(study, {{"key", key}, {"data", code}, {"bitLength", code.size() * 4}});
}

}  // namespace

void InstallCodeLibrary(Simulator& sim) {
  // Adds the common prefix to the route's name. It holds the simulator by reference and is used
  // just while this function runs; none of the handlers keeps it.
  const auto on = [&sim](const char* name, Cloud::Handler handler) {
    sim.cloud().On(std::string("main.deviceHandler.") + name, std::move(handler));
  };
  // This route and the next give the same list and differ in the name of the field that holds the
  // kind.
  on("getKKDeviceBrand", [](Call& call) { call.Reply(BrandsOf(call.Required("deviceType"))); });
  on("getDeviceBrands", [](Call& call) { call.Reply(BrandsOf(call.Required("type"))); });
  on("getKKIPTV", [](Call& call) { call.Reply(BrandsOf("iptv")); });
  on("getKKServicProvider", ListOperators);
  on("getKKDeviceBrandRemote", ListBrandRemotes);
  on("getKKServiceProviderRemote", [](Call& call) { call.Reply(CodeSetsOf(call.Required("spId"))); });
  on("getKKIPTVRemote", [](Call& call) { call.Reply(CodeSetsOf(call.Required("brandId"))); });
  on("getKKIrSateliteRids", [](Call& call) { call.Reply(CodeSetsOf(kSatelliteId)); });
  on("getKuKongExtraData", DescribeAirConditioner);
  for (const char* name : {"sendTestIrCode", "sendTestIrCodeKukong", "sendTestIrCodeWithProps"})
    on(name, SendTestCode);
  // The one route here that changes a home's records, which is why it is registered with
  // OnTreeEdit and the others with On.
  sim.cloud().OnTreeEdit("main.deviceHandler.addDeviceStudyData", StoreCode);
}

}  // namespace domovane::sim
