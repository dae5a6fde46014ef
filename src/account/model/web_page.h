// The one web view of the app, where it stands below a screen's title bar, the address that the web page
// screen opens, and the datagrams by which a test page hands its code to a device on the local network.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "framework/store/data_module.h"

namespace domovane {

namespace ui {
class Component;
class WebView;
}  // namespace ui

class CDataWebView : public CDataModuleBase<CDataWebView> {
 public:
  CDataWebView() : CDataModuleBase("CDataWebView") {}

  const std::string& getUrl() const { return _url; }
  // Opening the web page screen: the address comes from a setting or the server.
  void setUrl(std::string url) { _url = std::move(url); }
  // A page inside the app's Android package.
  void setSysUrl(std::string_view path) { _url = "file:///android_asset" + std::string(path); }
  double getHeight() const { return _height; }
  void setHeight(double height) { _height = height; }

  // The mall page's history, which its pages fill; cleared when that page is left.
  void PushPath(std::string url) { _paths.push(std::move(url)); }
  void ClearPaths() { _paths = {}; }
  // Drops the page on top, and gives the one below it, if any.
  std::optional<std::string> PopPath() {
    if (!_paths.empty()) _paths.pop();
    if (_paths.empty()) return std::nullopt;
    return _paths.top();
  }
  int page_index = 0;

 private:
  std::stack<std::string> _paths;
  std::string _url;
  double _height = 0;
};

// Holds the one web view of the app. A screen that shows it takes it into its own view, so that it slides and
// is covered with that screen.
class WebViewManager {
 public:
  static ui::WebView& CreateOrGetWebView();
  // Hides it; with `isRemove`, also lets it go, so that the next screen has a new one.
  static void RemoveWebView(bool isRemove);
  static bool Exists();
  // Takes it into `screen`, from `top` down to `bottom` above the foot, and shows it. True when it came
  // new to that screen, whose handlers it then needs.
  static bool ShowIn(ui::Component& screen, double top, double bottom = 0);
};

// Where a web view stands on a screen of the stage, whose status bar lies above its title bar.
struct WebViewHeightManager {
  // The y below a title bar of `height` under the status bar.
  static double _GetWebViewTopByNavigationBarHeight(double height);
  // The room that a bar of `height` at the foot takes.
  static double _GetWebViewBottomHeight(double height) { return height; }
};

// The page's code for a device, as the datagrams that go to its port 5050: the phone's address twice, then
// the code. Fewer when the address or the code cannot be read, from the point of the fault on.
inline constexpr int kPageDatagramPort = 5050;
bool IsIpv4Address(std::string_view address);
std::vector<std::string> PageDatagrams(std::string_view phoneAddress, std::optional<std::string_view> signs);

}  // namespace domovane

namespace domovane {

// The scheme of the addresses by which a page of ours speaks to the app: "domovane:NAME?ARGUMENT=VALUE&...".
inline constexpr char kPageMessageScheme[] = "domovane";

struct PageMessage {
  std::string path;
  std::map<std::string, std::string> arguments;
};

// The message that an address of the scheme carries; nothing for another address.
std::optional<PageMessage> ReadPageMessage(std::string_view url);

}  // namespace domovane
