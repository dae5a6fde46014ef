// The keys that the remotes of a television, a set-top box and a TV box share, beside the cursor keys.
#pragma once

#include "panels/base/key_pad.h"

namespace domovane {

inline constexpr PadKey kScreenKeys[] = {
    {"volUpButton", "T_VOL_UP"},
    {"volDownButton", "T_VOL_DOWN"},
    {"returnButton", "T_RETURN"},
    {"homeButton", "T_HOME"},
};

}  // namespace domovane
