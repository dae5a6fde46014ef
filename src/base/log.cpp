/*
 * Passes log lines to standard error and to the registered sinks, and appends debug text to files.
 * The settings and sinks live in one shared LogState. Debug(), Error(), Warning() and
 * LogCurrentException() all go through Write(), which masks a line before anyone sees it;
 * DebugFile() bypasses Write() and so masks for itself.
 */
#include "base/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/singleton.h"

namespace domovane {
namespace {

struct LogState : Singleton<LogState> {
  bool debug = false;
  bool printing = true;
  std::string folder;
  std::vector<CLog::Sink> sinks;
};

// Write() indexes this by the number of the level, so the order must be that of LogLevel.
constexpr const char* kLevelNames[] = {"debug", "error", "warning", "exception"};

}  // namespace

bool CLog::isDebug() {
  return LogState::o().debug;
}

void CLog::SetDebug(bool on) {
  LogState::o().debug = on;
}

void CLog::SetPrinting(bool on) {
  LogState::o().printing = on;
}

void CLog::AddSink(Sink sink) {
  LogState::o().sinks.push_back(std::move(sink));
}

void CLog::SetFolder(std::string folder) {
  LogState::o().folder = std::move(folder);
}

void CLog::Write(LogLevel level, std::string_view message) {
  const LogState& state = LogState::o();
  if (level == LogLevel::Debug && !state.debug) return;
  const std::string line = MaskSecrets(message);
  if (state.debug && state.printing) {
    std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<int>(level)], line.c_str());
  }
  // Walks a copy, so a sink may call AddSink() without invalidating the loop; the new one starts
  // with the next line.
  for (const Sink& sink : std::vector(state.sinks)) sink(level, line);
}

void CLog::DebugJson(std::string_view json) {
  if (isDebug()) Debug(FormatJson(json));
}

void CLog::DebugJsonFile(std::string_view json, std::string_view fileName) {
  DebugJson(json);
  if (isDebug()) DebugFile(FormatJson(json), fileName);
}

void CLog::DebugFile(std::string_view message, std::string_view fileName) {
  const std::filesystem::path folder = LogState::o().folder;
  if (!isDebug() || folder.empty()) return;
  // If the folder cannot be made, the stream below fails to open and the text is dropped without
  // an exception.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::ofstream(folder / fileName, std::ios::app) << MaskSecrets(message) << '\n';
}

// Works by character without parsing, so malformed text comes through too. A `}` gets its own
// line, while a `]` stays behind the last element.
std::string CLog::FormatJson(std::string_view json) {
  std::string out;
  std::size_t depth = 0;
  bool quoted = false;
  bool escaped = false;
  const auto breakLine = [&] { out.append("\n").append(4 * depth, ' '); };
  for (const char c : json) {
    if (!quoted && (c == '}' || c == ']') && depth > 0) {
      --depth;
      if (c == '}') breakLine();
    }
    out += c;
    if (c == '"' && !escaped) quoted = !quoted;
    // A second backslash clears the flag, so the quote after an escaped backslash still ends the
    // string.
    escaped = c == '\\' && !escaped;
    if (quoted) continue;
    if (c == '{' || c == '[') ++depth;
    if (c == '{' || c == '[' || c == ',') breakLine();
  }
  return out;
}

void LogCurrentException() {
  try {
    // Rethrows the exception being handled to learn its type; called outside a catch block, this
    // would terminate the program.
    throw;
  } catch (const std::exception& error) {
    CLog::Write(LogLevel::Exception, error.what());
  } catch (...) {
    CLog::Write(LogLevel::Exception, "unknown exception");
  }
}

}  // namespace domovane
