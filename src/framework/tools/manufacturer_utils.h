// Which platform the app runs on, as its shell reports it.
#pragma once

#include "platform/shell/shell.h"

namespace domovane {

struct ManufacturerUtils {
  static bool isAndroid() { return shell::CurrentPlatform() == shell::Platform::Android; }
  static bool isIos() { return shell::CurrentPlatform() == shell::Platform::Ios; }
  static bool isMobile() { return isAndroid() || isIos(); }
  // Any desktop system.
  static bool isWindows() { return !isMobile(); }
  static float getIosVersion() { return 7; }
};

}  // namespace domovane
