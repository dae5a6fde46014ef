#include "framework/core/event_bus.h"

#include <algorithm>

#include "base/log.h"
#include "framework/dialogs/tips.h"

namespace domovane {
namespace {

// Listened to for the whole run.
constexpr std::string_view kLastingEvents[] = {
    "SIZE_CHANGED",    "KOnGetuiClientID", "KOnGetuiMessage", "KOnGetuiNotification",  "KConnectError",
    "KOnHomepageShow", "KDataUserInfo",    "KDebugError",     "KItemAnimationComplete"};

}  // namespace

void CEventBus::CheckNotUnregisterEvent() const {
  if (!CLog::isDebug()) return;
  std::string report;
  for (const std::string& type : ListenedTypes()) {
    if (std::ranges::count(kLastingEvents, type) == 0) report += type + " ";
  }
  if (!report.empty()) Tips::Show("以下事件没有删除: " + report);
}

void Broadcast(std::string_view type, std::any data) {
  CEventBus::o().DispatchEvent(type, std::move(data));
}

void Broadcast(std::string_view type, const char* text) {
  CEventBus::o().DispatchEvent(type, text);
}

}  // namespace domovane
