#include "platform/ui/web_view.h"

#include <QLibrary>
#include <QQuickItem>

#include "platform/ui/internal/items.h"
#include "platform/ui/internal/scene.h"

namespace domovane::ui {
namespace {

void Call(QQuickItem* item, const char* function, const QVariant& argument = {}) {
  if (!item) return;
  if (argument.isValid()) {
    QMetaObject::invokeMethod(item, function, Q_ARG(QVariant, argument));
  } else {
    QMetaObject::invokeMethod(item, function);
  }
}

// Qt's web view has its platform's engine made ready on the main thread; QML would do it on a thread of its
// own, which Qt WebEngine refuses. So the first page to open does it here.
void PrepareWebView() {
  static const bool prepared = [] {
    QLibrary library("Qt6WebView", 6);
    using Initialize = void (*)();
    const auto initialize = reinterpret_cast<Initialize>(library.resolve("_ZN9QtWebView10initializeEv"));
    if (initialize) initialize();
    return initialize != nullptr;
  }();
  (void)prepared;
}

}  // namespace

WebView::WebView() : Object((PrepareWebView(), "WebFrame")) {
  if (!node()) return;
  NoteForeignFrame(item(), true);
  QObject::connect(item(), &QObject::destroyed, [frame = item()] { NoteForeignFrame(frame, false); });
  Watch(item(), "pageEvent()", &node()->connections, Bind(&WebView::OnPageEvent));
}

void WebView::Load(std::string_view url) {
  Call(liveItem(), "load", ToQt(url));
}

void WebView::Reload() {
  Call(liveItem(), "reload");
}

std::string WebView::url() const {
  return ReadText(item(), "address");
}

bool WebView::canGoBack() const {
  return Read(item(), "canGoBack").toBool();
}

bool WebView::canGoForward() const {
  return Read(item(), "canGoForward").toBool();
}

void WebView::GoBack() {
  Call(liveItem(), "goBack");
}

void WebView::GoForward() {
  Call(liveItem(), "goForward");
}

void WebView::ForgetCookies() {
  Call(liveItem(), "forgetCookies");
}

void WebView::SetMessageSchemes(const std::vector<std::string>& schemes) {
  QStringList list;
  for (const std::string& scheme : schemes) list.push_back(ToQt(scheme));
  Write(liveItem(), "schemes", list);
}

void WebView::OnPageEvent() {
  const std::string kind = ReadText(item(), "eventKind");
  std::string url = ReadText(item(), "eventUrl");
  if (kind == "message") return DispatchEvent(kPageMessage, std::move(url));
  DispatchEvent(kind == "started" ? kPageStarted : kPageFinished, std::move(url));
}

}  // namespace domovane::ui
