// The figures that need a process of their own: a start, and the most memory that a run took. The child
// reports each as a line "NAME VALUE" on its standard output.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/install.h"
#include "bench/figures.h"
#include "platform/engine/application.h"

class QQmlEngine;
class QQuickWindow;

namespace domovane::bench {

inline constexpr char kFirstFrame[] = "first-frame";                // NowSeconds() at the first frame shown
inline constexpr char kPeakMemory[] = "peak-memory";                // MiB
inline constexpr char kSimulatorStart[] = "simulator-start";        // milliseconds of the start that it took
inline constexpr char kCodeAtFirstFrame[] = "code-first-frame";     // MiB of the program's code resident
inline constexpr char kCodeAtPeak[] = "code-peak";                  // the same on the demo home's screen
inline constexpr char kFontsAtPeak[] = "fonts-peak";                // MiB of the font files resident there
inline constexpr char kPushCost[] = "push-cost";                    // milliseconds of one device push
inline constexpr char kPushCostOnScreen[] = "push-cost-on-screen";  // the same, of a device on screen
inline constexpr char kPushCostOffScreen[] = "push-cost-off-screen";  // and of one off it
// The same three in the small home, which the large home's child measures in turns with its own.
inline constexpr char kSmallPushCost[] = "small-push-cost";
inline constexpr char kSmallPushCostOnScreen[] = "small-push-cost-on-screen";
inline constexpr char kSmallPushCostOffScreen[] = "small-push-cost-off-screen";

// The bare window: a line of Chinese text in a window of the app's size, as plain as Qt's own examples, made
// in the caller's engine; null, with Qt's words on standard error, where it cannot be made.
QQuickWindow* MakeBareWindow(QQmlEngine& engine);

// The app's window: a phone's, on the offscreen platform that main() sets.
inline const Application::Options kWindow{.width = 750, .height = 1334};

void Report(const std::string& name, double value);
// The resident pages of the font files, which are mapped whole: each glyph drawn reads its outline in, and
// the kernel reads ahead around it.
double FontsResidentMiB();
void ReportFigure(const Figure& figure);

// The children. Each returns the exit status.
int RunBare();
// Starts the app on `dataDir` with those features, and unless `signIn` is false signs in to the demo home.
int RunApp(const std::string& dataDir, bool signIn, Features features = Features::All);

struct ChildRun {
  double startedAt = 0;  // NowSeconds() just before the process was made
  std::map<std::string, double> reports;
  std::vector<Figure> figures;
  int status = -1;  // a signal that ended it is told as 128 and its number
};

// Runs this program again with these arguments.
ChildRun RunChild(const std::vector<std::string>& arguments);

}  // namespace domovane::bench
