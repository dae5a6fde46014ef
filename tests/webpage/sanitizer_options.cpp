// This program alone opens web pages, and Chromium, inside Qt WebEngine, is no concern of the sanitizers: it
// frees some objects through a base of another size, and keeps others, with the QML objects that Qt's web
// view hangs on them, for the process's life. Its libraries have no symbols to name them by, so whole
// libraries are named, here only; the other programs keep every check.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6WebEngineCore.so\n"
         "leak:libqtwebview_webengine.so\n"
         "leak:libfontconfig.so\n"
         "leak:libQt6Qml.so\n"
         "leak:libQt6Core.so\n";
}
