// The yardstick: a Qt Quick window that shows one line of Chinese text, and nothing of the app.
#include <fmt/core.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "bench/children.h"
#include "bench/meter.h"

namespace domovane::bench {

int RunBare() {
  // As the app runs.
  qputenv("QSG_RENDER_LOOP", "basic");
  int count = 1;
  char name[] = "bare";
  char* values[] = {name, nullptr};
  QGuiApplication application(count, values);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(kBareWindow, QUrl());
  std::unique_ptr<QObject> window(component.create());
  if (!window) {
    fmt::print(stderr, "{}\n", component.errorString().toStdString());
    return 1;
  }
  bool first = true;
  QObject::connect(qobject_cast<QQuickWindow*>(window.get()), &QQuickWindow::frameSwapped, [&] {
    if (!std::exchange(first, false)) return;
    Report(kFirstFrame, NowSeconds());
    // A few more frames' time, then what it took.
    QTimer::singleShot(500, [] {
      Report(kPeakMemory, PeakResidentMiB());
      Report(kFontsAtPeak, FontsResidentMiB());
      QCoreApplication::quit();
    });
  });
  return application.exec();
}

}  // namespace domovane::bench
