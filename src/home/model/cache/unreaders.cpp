#include "home/model/cache/unreaders.h"

#include "framework/consts/data_consts.h"
#include "home/model/cache/main_data.h"

namespace domovane {

void CDataUnreaders::OnEnter(const Param&) {
  if (!hasGreen) hasGreen.emplace();
  if (!hasGreenWithHome) hasGreenWithHome.emplace();
}

void CDataUnreaders::OnExit() {
  hasGreen.reset();
  hasGreenWithHome.reset();
}

void CDataUnreaders::SetGreenPointVisible(const std::string& key, int num) {
  if (!hasGreen) hasGreen.emplace();
  (*hasGreen)[key] = num > 0;
  GetIfShowPoint();
}

void CDataUnreaders::SetGreenPointVisibleWithHomeId(const std::string& key, const std::string& homeid,
                                                    int num) {
  if (!hasGreenWithHome) hasGreenWithHome.emplace();
  (*hasGreenWithHome)[key + "_" + homeid] = num > 0;
  GetIfShowPoint();
}

void CDataUnreaders::GetIfShowPoint() {
  const auto up = [](const auto& flag) { return flag.second; };
  if (hasGreen && std::ranges::any_of(*hasGreen, up)) return Broadcast(CDataConsts::KDataHasGreenPoint, true);
  const std::string ending = "_" + CDataMainData::o().currentHomeId();
  const bool here = hasGreenWithHome && std::ranges::any_of(*hasGreenWithHome, [&ending](const auto& flag) {
                      return flag.second && flag.first.ends_with(ending);
                    });
  Broadcast(CDataConsts::KDataHasGreenPoint, here);
}

}  // namespace domovane
