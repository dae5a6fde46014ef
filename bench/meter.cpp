/*
 * Reads time and memory from the system and counts the frames that the process's Qt Quick window
 * swaps. The clock, memory and heap readings keep no state. A FrameMeter hooks itself to the
 * window's frameSwapped signal, and its count and callbacks advance from there, so the window has
 * to exist before a meter is made. Percentile and Median reduce the samples gathered.
 */
#include "bench/meter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace domovane::bench {
namespace {

double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    // The kernel gives these fields in kB: "VmHWM: 204800 kB" returns 200. A field that is not
    // found returns 0.
    if (word == field + ":") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
  }
  return 0;
}

QQuickWindow& TheWindow() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) return *quick;
  }
  throw std::runtime_error("the process has no Qt Quick window");
}

}  // namespace

double NowSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ResidentMiB() {
  return StatusMiB("VmRSS");
}

double PeakResidentMiB() {
  return StatusMiB("VmHWM");
}

double HeapInUseMiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps on their own are counted apart from the arenas, so both counts are
  // added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void TrimHeap() {
  malloc_trim(0);
}

void CollectScriptHeap() {
  std::vector<QQuickItem*> items = {TheWindow().contentItem()};
  while (!items.empty()) {
    QQuickItem* item = items.back();
    items.pop_back();
    // Items made outside QML may have no engine, so the walk goes down until one has; with none,
    // nothing is collected.
    if (QQmlEngine* engine = qmlEngine(item)) return engine->collectGarbage();
    for (QQuickItem* child : item->childItems()) items.push_back(child);
  }
}

struct FrameMeter::Hooks {
  QQuickWindow& window = TheWindow();
  std::uint64_t shown = 0;
  std::vector<std::function<void()>> each;
  QMetaObject::Connection connection;
};

FrameMeter::FrameMeter() : _hooks(std::make_unique<Hooks>()) {
  _hooks->connection = QObject::connect(&_hooks->window, &QQuickWindow::frameSwapped, [hooks = _hooks.get()] {
    ++hooks->shown;
    for (const auto& each : hooks->each) each();
  });
}

FrameMeter::~FrameMeter() {
  // The connected lambda holds a bare pointer to the hooks, so it must be gone before they are
  // freed.
  QObject::disconnect(_hooks->connection);
}

std::uint64_t FrameMeter::shown() const {
  return _hooks->shown;
}

bool FrameMeter::DrawNow() {
  const std::uint64_t before = _hooks->shown;
  QEvent request(QEvent::UpdateRequest);
  // sendEvent returns once the event is handled, so only a frame swapped within this call counts.
  QCoreApplication::sendEvent(&_hooks->window, &request);
  return _hooks->shown != before;
}

void FrameMeter::OnShown(std::function<void()> each) {
  _hooks->each.push_back(std::move(each));
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // Takes the nearest rank, without interpolating: at 0.5, 9 samples give 4.5, cut to index 4; 24
  // give index 12, the upper middle one.
  const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(index, samples.size() - 1)];
}

double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 0.5);
}

}  // namespace domovane::bench
