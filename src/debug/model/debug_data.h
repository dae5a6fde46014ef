// The last errors and the recent network traffic, kept for whoever debugs the app on a phone.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/json.h"
#include "base/log.h"
#include "base/singleton.h"

namespace domovane {

struct NetworkLogData {
  std::string title;
  std::string content;
  DateTime time;
};

// Both lists are oldest first, and neither holds a password or a token in the clear.
class DebugData : public Singleton<DebugData> {
 public:
  // Keeps errors and exceptions, whether or not debug logging is on.
  static void AddError(std::string_view message, std::string_view stackTrace, LogLevel logType);
  static void ClearError() { o().errorList.clear(); }

  // These keep nothing unless debug logging is on.
  static void AddNetworkLog(std::string_view title, std::string_view text);
  static void AddNetworkLog(std::string_view title, const JsonObject& json);
  static void ClearNetLog() { o().networkLogList.clear(); }

  std::deque<std::string> errorList;
  std::deque<NetworkLogData> networkLogList;
};

}  // namespace domovane
