/*
 * Appends errors and network entries to two bounded lists on the singleton, where the oldest entry
 * makes room for the newest.
 */
#include "debug/model/debug_data.h"

#include "debug/model/consts.h"
#include "framework/core/event_bus.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

constexpr std::size_t kErrorsKept = 5;
constexpr std::size_t kNetworkEntriesKept = 50;

template <class Entry>
void Append(std::deque<Entry>& list, Entry entry, std::size_t limit) {
  list.push_back(std::move(entry));
  // One entry is added at a time, so dropping one is enough: the sixth error pushes out the first.
  if (list.size() > limit) list.pop_front();
}

}  // namespace

void DebugData::AddError(std::string_view message, std::string_view stackTrace, LogLevel logType) {
  // Other log levels leave here, before the event is sent.
  if (logType != LogLevel::Error && logType != LogLevel::Exception) return;
  Broadcast(CEventConsts::KDebugError);
  Append(o().errorList, MaskSecrets(message).append(stackTrace), kErrorsKept);
}

void DebugData::AddNetworkLog(std::string_view title, std::string_view text) {
  if (!CLog::isDebug()) return;
  Append(o().networkLogList, {MaskSecrets(title), MaskSecrets(text), Clock::o().WallTime()},
         kNetworkEntriesKept);
}

void DebugData::AddNetworkLog(std::string_view title, const JsonObject& json) {
  // Checked here as well as in the other overload, so that no JSON is written out when debug
  // logging is off.
  if (CLog::isDebug()) AddNetworkLog(title, json::Write(json));
}

}  // namespace domovane
