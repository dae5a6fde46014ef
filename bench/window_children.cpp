// The children of the web page's figures in a real window: the app, the bare web view window, and the server
// of the bare window's page. Each tells the benchmark what it does on its standard output and waits for its
// word on its standard input; every wait has an end.
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QGuiApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "app/options.h"
#include "bench/children.h"
#include "bench/meter.h"
#include "bench/session.h"
#include "bench/window.h"
#include "framework/core/screens.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "platform/engine/application.h"
#include "platform/ui/inspect.h"
#include "platform/ui/web_view.h"
#include "sim/simulator.h"
#include "tools/drive/driver.h"
#include "tools/drive/headless_app.h"

namespace domovane::bench {
namespace {

constexpr double kPatience = 30;
// After the engine says the page has loaded, the window is left this long so that what it shows is the page
// at rest: the last picture that the benchmark takes is the page's drawn content.
constexpr double kRest = 1.5;

// What came on the standard input after the last whole line.
std::string pending;

// The benchmark's next word, or an empty line when it said nothing in `seconds`. `wait` runs the loop in
// between.
template <typename Wait>
std::string NextWord(double seconds, const Wait& wait) {
  const double until = NowSeconds() + seconds;
  while (NowSeconds() < until) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) > 0) {
      char buffer[256];
      const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got <= 0) return kQuit;  // The benchmark has gone.
      pending.append(buffer, got);
    }
    if (const auto end = pending.find('\n'); end != std::string::npos) {
      std::string word = pending.substr(0, end);
      pending.erase(0, end + 1);
      return word;
    }
    wait();
  }
  return {};
}

void ReportText(std::string_view name, std::string_view text) {
  fmt::print("{} {}\n", name, text);
  std::fflush(stdout);
}

void ReportRect(QQuickItem& item) {
  const QRectF rect = item.mapRectToScene(item.boundingRect());
  const qreal ratio = item.window() ? item.window()->devicePixelRatio() : 1;
  ReportText(kPageRect, fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", rect.x() * ratio, rect.y() * ratio,
                                    rect.width() * ratio, rect.height() * ratio));
}

// Whether Qt's web view `view` has its page whole.
bool Loaded(const QObject& view) {
  return !view.property("url").toUrl().isEmpty() && view.property("loadProgress").toInt() == 100 &&
         !view.property("loading").toBool();
}

QObject* AppView() {
  QQuickItem* frame = PageFrame();
  return frame ? frame->property("_view").value<QObject*>() : nullptr;
}

}  // namespace

WebEngineTrace TraceWebEngine() {
  WebEngineTrace trace;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("WebEngine") != std::string::npos || line.find("WebView") != std::string::npos)
      trace.mapped = true;
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    // "pid (name) state ppid ...", where the name may hold blanks and brackets.
    const std::size_t open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > text.size()) continue;
    const std::string name = text.substr(open + 1, close - open - 1);
    const long parent = std::strtol(text.c_str() + close + 4, nullptr, 10);
    if (parent == getpid() && name.find("WebEngine") != std::string::npos) ++trace.processes;
  }
  return trace;
}

unsigned long TheWindowId() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (qobject_cast<QQuickWindow*>(window)) return window->winId();
  }
  return 0;
}

int RunWindowApp(const std::string& dataDir, bool signIn) {
  // The display that the benchmark gives it decides that this is a real window.
  Application application(kWindow);
  HeadlessApp app(dataDir);
  app.simulator().Command({"shop", "open"});
  Options{.dataDir = dataDir, .settings = {{"CHANNEL_NAME", "official"}}}.Apply();
  app.Start();
  Driver driver(Driver::Pace::RealTime);
  if (!driver.WaitFor([] { return Showing(screen::CModuleLogin); }, kPatience)) return 1;
  if (!signIn) {
    app.Stop();
    return 0;
  }
  driver.Type("mobileText", sim::demo::kMobile);
  driver.Type("passwordText", sim::demo::kPassword);
  driver.Tap("loginButton");
  if (!driver.WaitFor([] { return Showing(screen::CModuleMainIndex); }, kPatience)) return 1;
  driver.Wait(2);
  ReportText(kWindowId, std::to_string(TheWindowId()));
  Report(kEngineBefore, TraceWebEngine().mapped || TraceWebEngine().processes > 0 ? 1 : 0);

  while (true) {
    const auto tab = Driver::Find("tab_4");
    if (!tab) return 1;
    const ui::Point point = tab->visible.center();
    ui::inspect::Press(point);
    application.RunFor(0.08);
    ui::inspect::Release(point);
    Report(kTapped, NowSeconds());
    const double until = NowSeconds() + kPatience;
    while (NowSeconds() < until && !(AppView() && Loaded(*AppView()))) application.RunFor(0.01);
    if (!AppView() || !Loaded(*AppView())) return 1;
    application.RunFor(kRest);
    ReportRect(*PageFrame());
    ReportText(kAtRest, "1");
    const std::string word = NextWord(kPatience, [&] { application.RunFor(0.02); });
    if (word != kAgain) break;
    // Back home, and a moment of a still screen before the next tap.
    driver.Back();
    if (!driver.WaitFor([] { return Showing(screen::CModuleMainIndex); }, kPatience)) return 1;
    driver.Wait(1);
  }
  app.Stop();
  return 0;
}

namespace {

// Qt's web view filling the bare window, made and given its address at once. Until then the window shows its
// line of text, so that it is on the screen, and has drawn, before the page is asked for, as the app's window
// has.
constexpr char kBareWebView[] = R"(
import QtWebView
WebView { anchors.fill: parent }
)";

}  // namespace

int RunWindowBare(const std::string& url) {
  // Qt's web view asks for this before the application is made.
  QLibrary library("Qt6WebView", 6);
  const auto initialize = reinterpret_cast<void (*)()>(library.resolve("_ZN9QtWebView10initializeEv"));
  if (!initialize) return 1;
  initialize();
  int count = 1;
  char name[] = "bare";
  char* values[] = {name, nullptr};
  QGuiApplication application(count, values);
  QQmlEngine engine;
  const std::unique_ptr<QQuickWindow> made(MakeBareWindow(engine));
  QQuickWindow* window = made.get();
  if (!window) return 1;
  bool drawn = false;
  QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
  const auto RunFor = [](double seconds) {
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(seconds * 1000));
    loop.exec();
  };
  for (const double until = NowSeconds() + kPatience; !drawn && NowSeconds() < until;) RunFor(0.01);
  if (!drawn) return 1;
  // As long as the app's home is shown before its tap.
  RunFor(2);
  ReportText(kWindowId, std::to_string(window->winId()));
  Report(kEngineBefore, TraceWebEngine().mapped || TraceWebEngine().processes > 0 ? 1 : 0);

  Report(kTapped, NowSeconds());
  QQmlComponent viewComponent(&engine);
  viewComponent.setData(kBareWebView, QUrl());
  QObject* view = viewComponent.beginCreate(engine.rootContext());
  auto* item = qobject_cast<QQuickItem*>(view);
  if (!item) {
    fmt::print(stderr, "{}\n", viewComponent.errorString().toStdString());
    return 1;
  }
  item->setParentItem(window->contentItem());
  view->setProperty("url", QUrl(QString::fromStdString(url)));
  viewComponent.completeCreate();

  const double until = NowSeconds() + kPatience;
  while (NowSeconds() < until && !Loaded(*view)) RunFor(0.01);
  if (!Loaded(*view)) return 1;
  RunFor(kRest);
  ReportRect(*item);
  ReportText(kAtRest, "1");
  NextWord(kPatience, [&] { RunFor(0.02); });
  delete view;
  return 0;
}

int RunPageServer(const std::string& dataDir) {
  Application application({.headless = true});
  sim::Simulator simulator(dataDir);
  ReportText(kPageUrl, simulator.cloud().HttpUrl("pages/shop.html"));
  NextWord(10 * 60, [&] { application.RunFor(0.02); });
  return 0;
}

QQuickItem* PageFrame() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    std::vector<QQuickItem*> items;
    if (quick) items.push_back(quick->contentItem());
    while (!items.empty()) {
      QQuickItem* item = items.back();
      items.pop_back();
      if (item->property("primitive").toString() == ui::WebView::kPrimitive.data()) return item;
      for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace domovane::bench
