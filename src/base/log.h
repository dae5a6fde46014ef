// The log, which masks secrets in everything written to it, and the guard that turns an exception into a
// log line.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"

namespace domovane {

enum class LogLevel {
  Debug,
  Error,      // Something outside went wrong: a server, a device, a file.
  Warning,    // Something of ours is wrong, in C++ or in QML.
  Exception,  // A callback ended by throwing.
};

class CLog {
 public:
  using Sink = Callback<LogLevel, const std::string&>;

  // Off, nothing is printed and Debug() does no work; the other levels still reach the sinks.
  static bool isDebug();
  static void SetDebug(bool on);
  // Whether lines go to standard error while isDebug(). On by default.
  static void SetPrinting(bool on);
  static void AddSink(Sink sink);
  // Where DebugFile() writes.
  static void SetFolder(std::string folder);

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Write(LogLevel level, std::string_view message);

  // These take JSON text; for a record, json::Write(ToJson(record)).
  static void DebugJson(std::string_view json);
  static void DebugJsonFile(std::string_view json, std::string_view fileName);
  static void DebugFile(std::string_view message, std::string_view fileName);
  static std::string FormatJson(std::string_view json);
};

// Hides passwords, tokens, keys and verification codes: in JSON at any depth, in query strings, and as
// the "value" of a property so named.
std::string MaskSecrets(std::string_view text);

void LogCurrentException();

// Runs `work`; an exception ends it and is logged.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace domovane
