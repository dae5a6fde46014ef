/*
 * Starts and stops the phone's location service with the module, and reads its last position as
 * JSON.
 */
#include "account/model/location.h"

#include <fmt/format.h>

#include "base/log.h"

namespace domovane {

LocationInfo CModuleLocation::GetLastData() const {
  if (!isInit()) return {};
  // An answer that cannot be parsed is treated as a JSON null.
  const auto position =
      FromJson<LocationInfo>(json::Parse(_location.Ask<std::string>("getLastLocation", "")).value_or(Json()));
  CLog::Debug(fmt::format("latitude :{}  longitude:{}", position.latitude, position.longitude));
  return position;
}

void CModuleLocation::OnEnter(const Param&) {
  _location.Call("startLocation");
  GetLastData();
}

void CModuleLocation::OnExit() {
  if (isEnter()) _location.Call("stopLocation");
}

}  // namespace domovane
