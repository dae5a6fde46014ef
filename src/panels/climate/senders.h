// The data modules that more than one screen of this feature sends through.
#pragma once

#include "home/model/control/command_sender.h"
#include "panels/climate/consts.h"

namespace domovane {

// An air conditioner's whole state, in the order that it travels; the panel and the older board share it.
inline constexpr std::string_view kAirState[] = {"temperature", "wind", "mode", "status"};
inline constexpr SenderRow kDataAir{"CDataAir", CDataConsts::KDataAir, kAirState};

// The infrared fan's, which its older page of extra keys asks too.
inline constexpr SenderRow kDataFanner{"CDataFanner", CDataConsts::KDataFanner, kStatusOnly};

}  // namespace domovane
