// What Qt WebEngine needs to run under a journey, which may open a web page: Chromium frees some objects
// through a base of another size, keeps a few for the life of the process, and says things of itself on a
// machine without graphics. None of it is ours, and none of it loads before a page opens; every other check
// stays as it was. Its sandbox, which Chromium refuses to root, is the app's own affair: the journeys run it
// as a user would.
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
  for (const char* noise : {"web pages run without the engine's sandbox",
                            "is neither a QObject, nor default- and copy-constructible",
                            "No suitable graphics backend found", "Qt WebEngine seems to be initialized",
                            "QtWebEngineQuick::initialize() called with QCoreApplication object already"}) {
    AllowLog(noise);
  }
}

}  // namespace domovane
