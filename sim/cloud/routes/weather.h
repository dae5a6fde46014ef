// The weather outside each home, as skills wait for it and limits ask about it.
#pragma once

#include <string>

#include "sim/cloud/accounts.h"

namespace domovane::sim {

// As a skill's trigger names it: 1 sunny, 2 cloudy, 3 rain, 4 snow, 5 haze; 0 for a home that the account
// does not have. A weather limit holds the same weathers as the bits 1 << code.
int WeatherCode(Account& account, const std::string& homeId);

}  // namespace domovane::sim
