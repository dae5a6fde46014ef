// A web page inside the app, drawn by the platform's own web view, which is loaded when the first one is
// made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/object.h"

namespace domovane::ui {

// Each comes with the page's address as its text.
inline constexpr char kPageStarted[] = "pageStarted";
inline constexpr char kPageFinished[] = "pageFinished";  // Also when the page could not be had.
inline constexpr char kPageMessage[] = "pageMessage";  // An address of a message scheme, which is not loaded.

class WebView : public Object {
 public:
  static constexpr std::string_view kPrimitive = "web";

  WebView();

  void Load(std::string_view url);
  void Reload();
  // The page shown, or empty before the first load.
  std::string url() const;
  bool canGoBack() const;
  bool canGoForward() const;
  void GoBack();
  void GoForward();
  // The cookies of every page, which the engine keeps for all its views; gone before this view's next load.
  void ForgetCookies();
  // Schemes in lower case, such as "tmall": the page's way to speak to the app.
  void SetMessageSchemes(const std::vector<std::string>& schemes);

 private:
  void OnPageEvent();
};

}  // namespace domovane::ui
