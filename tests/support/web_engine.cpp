// What Qt WebEngine needs to run under a journey, which may open a web page: Chromium refuses its sandbox to
// root, frees some objects through a base of another size, keeps a few for the life of the process, and says
// things of itself on a machine without graphics. None of it is ours, and none of it loads before a page
// opens; every other check stays as it was.
#include <unistd.h>

#include <cstdlib>

#include "tests/support/journey.h"

extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n"
         "leak:libqtwebview_webengine.so\n"
         "leak:libfontconfig.so\n";
}

namespace domovane {

void Journey::PrepareWebEngine() {
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  for (const char* noise : {"is neither a QObject, nor default- and copy-constructible",
                            "No suitable graphics backend found", "Qt WebEngine seems to be initialized",
                            "QtWebEngineQuick::initialize() called with QCoreApplication object already"}) {
    AllowLog(noise);
  }
}

}  // namespace domovane
