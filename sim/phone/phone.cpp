/*
 * Plays the shell for the app: each call is recorded, then looked up by its method name in one
 * table, and the function found there gives the return value. Functions registered through On
 * return an empty value and report back, if they do, with a shell message; those given to Answer
 * return theirs directly. InstallPhone fills in the plain answers and adds the commands that list
 * what was recorded or send the app a message by hand.
 */
#include "sim/phone/phone.h"

#include <algorithm>

#include "platform/io/files.h"
#include "sim/phone/screen.h"
#include "sim/simulator.h"

namespace domovane::sim {
namespace {

constexpr std::size_t kCallsKept = 1000;
constexpr int kStatusBarHeight = 40;

std::string AssetPath(const ShellCall& call) {
  return io::PackedAssetsFolder() + "/" + call.Text(0);
}

// The names only: an argument may be a password.
JsonObject Describe(const Phone& phone) {
  JsonArray methods;
  for (const ShellCall& call : phone.calls()) methods.emplace_back(call.method);
  return {{"calls", methods}, {"urls", JsonArray(phone.openedUrls().begin(), phone.openedUrls().end())}};
}

}  // namespace

void Phone::Attach(std::string_view platformName, std::string channel) {
  using enum shell::Platform;
  // The match is exact: any name but these two, "android" included, gives Desktop.
  _platform = platformName == "Android" ? Android : platformName == "iOS" ? Ios : Desktop;
  _channel = std::move(channel);
  shell::SetHost(this);
}

// Wraps the handler as an answerer, so both kinds share one table. Registering a name again,
// through either method, replaces what served it before.
void Phone::On(const std::string& method, Handler handler) {
  Answer(method, [handler = std::move(handler)](const ShellCall& call) {
    handler(call);
    return shell::Value();
  });
}

std::vector<ShellCall> Phone::Calls(std::string_view method) const {
  std::vector<ShellCall> found;
  std::ranges::copy_if(_calls, std::back_inserter(found),
                       [&](const ShellCall& call) { return call.method == method; });
  return found;
}

shell::Value Phone::Call(std::string_view className, std::string_view method,
                         const shell::Arguments& arguments) {
  const ShellCall call{std::string(className), std::string(method), arguments};
  // Makes room before adding, so the record never exceeds its limit: call 1001 drops the first.
  if (_calls.size() == kCallsKept) _calls.pop_front();
  _calls.push_back(call);
  const auto served = _methods.find(call.method);
  // The function gets the local copy, not the element in the record, which a nested call or
  // ForgetCalls could remove while it runs.
  return served == _methods.end() ? shell::Value() : served->second(call);
}

void Phone::OpenUrl(const std::string& url) {
  _openedUrls.push_back(url);
  // Until OnOpenUrl has set a function, an address is only recorded.
  if (_opened) _opened(url);
}

void InstallPhone(Simulator& sim) {
  InstallPhoneScreen(sim);
  Phone& phone = sim.Get<Phone>();
  phone.Answer("getStatusBarHeight", [](const ShellCall&) { return kStatusBarHeight; });
  phone.Answer("getBuildModel", [](const ShellCall&) { return std::string("Domovane simulator"); });
  // Reads the channel at each call, so an Attach that comes after installation still takes effect.
  phone.Answer("getPlatform", [&phone](const ShellCall&) { return phone.channel(); });
  phone.Answer("getLastLocation",
               [](const ShellCall&) { return std::string(R"({"latitude": 30.75, "longitude": 120.75})"); });
  phone.Answer("isAssetsFileExists", [](const ShellCall& call) { return io::FileExists(AssetPath(call)); });
  // A file that can't be read gives an empty text, the same as an empty file; isAssetsFileExists
  // tells the two apart.
  phone.Answer("loadFileFromAssets",
               [](const ShellCall& call) { return io::ReadFile(AssetPath(call)).value_or(""); });
  phone.On("ezoLogin",
           [](const ShellCall&) { shell::SendMessage("EzoOauthSuc", "simulated-camera-session"); });
  phone.On("ezoLogOut", [](const ShellCall&) { shell::SendMessage("EzoLogOutSuc"); });

  sim.commands().Add("phone calls", "",
                     "what the app has asked of the shell, and the addresses it has opened",
                     [&phone](const Words&) { return Describe(phone); });
  sim.commands().AddAction(
      "phone message", "NAME [TEXT]", "sends the app a message of the shell",
      [](const Words& words) { shell::SendMessage(words[0], words.size() > 1 ? words[1] : ""); });
}

}  // namespace domovane::sim
