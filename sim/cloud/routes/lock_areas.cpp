// The lock cloud's numbers for a home's province, city and district, which a lock's building record needs.
#include <map>

#include "sim/simulator.h"

namespace domovane::sim {
namespace {

// The demo homes lie here; the lock cloud knows no other place.
const std::map<std::string, int> kAreaIds = {{"浙江省", 330000}, {"嘉兴市", 330400}, {"南湖区", 330402}};

int AreaId(const HttpCall& call, std::string_view field) {
  const auto area = kAreaIds.find(call.Required(field));
  if (area == kAreaIds.end()) throw Refusal{kNotFound, "未找到该地区"};
  return area->second;
}

}  // namespace

void InstallLockAreas(Simulator& sim) {
  sim.cloud().OnHttp("lockerAreas", [](HttpCall& call) {
    call.Reply(JsonObject{{"provinceId", AreaId(call, "provinceName")},
                          {"cityId", AreaId(call, "cityName")},
                          {"districtId", AreaId(call, "districtName")}});
  });
}

}  // namespace domovane::sim
