// The first web page in a real window: the app's, from the tap on the shop's tab, against a bare Qt web view
// window's, from its load call, each to the page's text on the screen, and the memory of each with its page
// open, the engine's processes counted in. They run on a virtual display of their own.
#pragma once

#include <string>

#include "bench/figures.h"

class QQuickItem;

namespace domovane::bench {

// What a window's child tells the benchmark, one "NAME VALUE" line each.
inline constexpr char kWindowId[] = "window";      // the X window that shows it
inline constexpr char kEngineBefore[] = "engine";  // 1 when the web engine was held before the first page
inline constexpr char kTapped[] = "tapped";        // NowSeconds() at the tap, or at the bare window's load
inline constexpr char kPageRect[] = "page";        // x,y,width,height of the page in the window's pixels
inline constexpr char kAtRest[] = "at-rest";       // the page has loaded and been left to settle
inline constexpr char kPageUrl[] = "url";          // the server's address of the page
// The benchmark's words to a child: open the page again, and end.
inline constexpr char kAgain[] = "again";
inline constexpr char kQuit[] = "quit";

// Runs the children on a virtual display and adds their figures; without Xvfb, says so in their place.
void MeasureWindow(Table& table);

// The children. Each returns the exit status.
// Without `signIn`, only starts the app to its login, to make its files.
int RunWindowApp(const std::string& dataDir, bool signIn);
int RunWindowBare(const std::string& url);
// The simulator alone, which serves the bare window's page until its standard input closes.
int RunPageServer(const std::string& dataDir);

// What of the web engine this process holds: its libraries mapped, and its own processes beneath it.
struct WebEngineTrace {
  bool mapped = false;
  int processes = 0;
};
WebEngineTrace TraceWebEngine();
// The web frame on the app's stage, whose `_view` is Qt's web view once the frame has made it.
QQuickItem* PageFrame();
// The X window of the process's one Qt Quick window.
unsigned long TheWindowId();

}  // namespace domovane::bench
