// A web page inside the app, drawn by the platform's own web view, which is loaded when the first one is
// made. Only http and https addresses load, besides those of the view's message schemes.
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
// An address that Load() would not load: of another scheme, or no address at all. It comes at once, from
// inside Load(), and the page shown before stays as it was.
inline constexpr char kPageRefused[] = "pageRefused";

class WebView : public Object {
 public:
  static constexpr std::string_view kPrimitive = "web";

  WebView();

  void Load(std::string_view url);
  void Reload();
  // The page shown, or empty before the first load.
  std::string url() const;
  // Where the engine draws the page, in the frame's own units; empty before the first page, and where the
  // platform's web view is no item of the window.
  Rect pageBounds() const;
  bool canGoBack() const;
  bool canGoForward() const;
  void GoBack();
  void GoForward();
  // Schemes in lower case, such as "tmall": the page's way to speak to the app.
  void SetMessageSchemes(const std::vector<std::string>& schemes);

  // All the views made until the next call share what their pages keep: cookies, local and session
  // storage, IndexedDB and the cache, in memory alone. Here they begin anew: the views made after it keep
  // nothing of the pages before, and what those kept goes once the last view that showed them has gone.
  static void ForgetPages();

 private:
  void OnPageEvent();
};

}  // namespace domovane::ui
