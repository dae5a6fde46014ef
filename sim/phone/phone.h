// The phone that the app runs on, standing in for its Android shell. It records every call; the files beside
// this one each answer the calls of one service.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "platform/shell/shell.h"

namespace domovane::sim {

class Simulator;

struct ShellCall {
  std::string className;
  std::string method;
  shell::Arguments arguments;

  // Both throw when the app passed something else.
  const std::string& Text(std::size_t index) const { return std::get<std::string>(arguments.at(index)); }
  int Int(std::size_t index) const { return std::get<int>(arguments.at(index)); }
};

class Phone : public shell::Host {
 public:
  using Handler = std::function<void(const ShellCall&)>;
  using Answerer = std::function<shell::Value(const ShellCall&)>;

  explicit Phone(Simulator&) { shell::SetHost(this); }

  // Hosts an app that is about to start, as "Android", "iOS" or "Desktop", installed from the store
  // `channel`.
  void Attach(std::string_view platformName, std::string channel);
  const std::string& channel() const { return _channel; }
  // The app's settings that describe the phone and its network, whichever server it talks to.
  JsonObject& settings() { return _settings; }

  // No two classes of the shell give one method name two meanings, so the name is enough. A method that
  // nobody serves is only recorded. To report back, use shell::SendMessage().
  void On(const std::string& method, Handler handler);
  void Answer(const std::string& method, Answerer answerer) { _methods[method] = std::move(answerer); }

  // The latest thousand calls, oldest first.
  const std::deque<ShellCall>& calls() const { return _calls; }
  std::vector<ShellCall> Calls(std::string_view method) const;
  void ForgetCalls() { _calls.clear(); }
  const std::vector<std::string>& openedUrls() const { return _openedUrls; }

  shell::Platform platform() const override { return _platform; }
  shell::Value Call(std::string_view className, std::string_view method,
                    const shell::Arguments& arguments) override;
  void OpenUrl(const std::string& url) override;
  // What the phone's system does with an address besides recording it: it shows the dialler or the browser.
  void OnOpenUrl(std::function<void(const std::string&)> opened) { _opened = std::move(opened); }

 private:
  shell::Platform _platform = shell::Platform::Android;
  std::string _channel = "huawei";
  JsonObject _settings;
  std::map<std::string, Answerer> _methods;
  std::deque<ShellCall> _calls;
  std::vector<std::string> _openedUrls;
  std::function<void(const std::string&)> _opened;
};

}  // namespace domovane::sim
