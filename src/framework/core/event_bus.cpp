#include "framework/core/event_bus.h"

#include <algorithm>

#include "base/log.h"
#include "base/singleton.h"

namespace domovane {
namespace {

// Listened to for the whole run.
constexpr std::string_view kLastingEvents[] = {
    "SIZE_CHANGED",    "KOnGetuiClientID", "KOnGetuiMessage", "KOnGetuiNotification",  "KConnectError",
    "KOnHomepageShow", "KDataUserInfo",    "KDebugError",     "KItemAnimationComplete"};

struct ReportShow : Singleton<ReportShow> {
  void (*show)(std::string_view text) = nullptr;
};

}  // namespace

void CEventBus::CheckNotUnregisterEvent() const {
  if (!CLog::isDebug()) return;
  std::string report;
  for (const std::string& type : ListenedTypes()) {
    if (std::ranges::count(kLastingEvents, type) == 0) report += type + " ";
  }
  if (report.empty()) return;
  report = "以下事件没有删除: " + report;
  if (auto* show = ReportShow::o().show) {
    show(report);
  } else {
    CLog::Warning(report);
  }
}

void CEventBus::SetReportShow(void (*show)(std::string_view text)) {
  ReportShow::o().show = show;
}

void Broadcast(std::string_view type, std::any data) {
  CEventBus::o().DispatchEvent(type, std::move(data));
}

void Broadcast(std::string_view type, const char* text) {
  CEventBus::o().DispatchEvent(type, text);
}

}  // namespace domovane
