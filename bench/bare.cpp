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

QQuickWindow* MakeBareWindow(QQmlEngine& engine) {
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
Window {
  width: 750; height: 1334; visible: true; color: "white"
  Text { anchors.centerIn: parent; text: "欢迎回家"; font.pixelSize: 40 }
}
)",
                    QUrl());
  auto* window = qobject_cast<QQuickWindow*>(component.create());
  if (!window) fmt::print(stderr, "{}\n", component.errorString().toStdString());
  return window;
}

int RunBare() {
  // As the app runs.
  qputenv("QSG_RENDER_LOOP", "basic");
  int count = 1;
  char name[] = "bare";
  char* values[] = {name, nullptr};
  QGuiApplication application(count, values);
  QQmlEngine engine;
  const std::unique_ptr<QQuickWindow> window(MakeBareWindow(engine));
  if (!window) return 1;
  bool first = true;
  QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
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
