#include "platform/ui/web_view.h"

#include <unistd.h>

#include <QLibrary>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <cstdlib>
#include <map>

#include "base/log.h"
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

// Chromium, inside Qt WebEngine on a desktop, ends the whole process when it is asked to sandbox itself as
// root, as it is in a container. As root it starts without its sandbox, in the engine's own way, unless the
// environment already says how.
void KeepTheEngineAliveAsRoot() {
  if (geteuid() != 0 || std::getenv("QTWEBENGINE_DISABLE_SANDBOX")) return;
  const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (flags && std::string_view(flags).find("--no-sandbox") != std::string_view::npos) return;
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  CLog::Error("running as root: web pages run without the engine's sandbox");
}

// Qt's web view has its platform's engine made ready on the main thread; QML would do it on a thread of its
// own, which Qt WebEngine refuses. So the first page to open does it here, before the engine starts.
void PrepareWebView() {
  static const bool prepared = [] {
    KeepTheEngineAliveAsRoot();
    QLibrary library("Qt6WebView", 6);
    using Initialize = void (*)();
    const auto initialize = reinterpret_cast<Initialize>(library.resolve("_ZN9QtWebView10initializeEv"));
    if (initialize) initialize();
    return initialize != nullptr;
  }();
  (void)prepared;
}

// Where the engine behind Qt's web view is Qt WebEngine, the view that it makes inside the frame.
QObject* EngineViewIn(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) {
    if (child->inherits("QQuickWebEngineView")) return child;
    if (QObject* found = EngineViewIn(child)) return found;
  }
  return nullptr;
}

// What the pages of the views made since the last ForgetPages() keep, in a profile of Qt WebEngine that
// lives in memory alone; a profile goes once it is retired and no view uses it.
class PageStores {
 public:
  static PageStores& Get() {
    static PageStores stores;
    return stores;
  }

  // Before the view's first page. Elsewhere (a phone's own web view) the frame has no such view.
  void Equip(QQuickItem* frame) {
    QObject* view = EngineViewIn(frame);
    if (!view || view->property(kEquipped).toBool()) return;
    view->setProperty(kEquipped, true);
    if (!_current) _current = Make(view);
    if (!_current || !view->setProperty("profile", QVariant::fromValue(_current.data()))) {
      return CLog::Warning("a web view kept the engine's shared profile");
    }
    ++_users[_current.data()];
    QObject::connect(view, &QObject::destroyed, [profile = _current.data()] { Get().Release(profile); });
  }

  void Retire() {
    QObject* profile = std::exchange(_current, nullptr).data();
    if (profile && _users[profile] == 0) Free(profile);
  }

 private:
  static constexpr char kEquipped[] = "domovaneEquipped";

  static QObject* Make(QObject* view) {
    QQmlEngine* engine = qmlEngine(view);
    if (!engine) return nullptr;
    QQmlComponent component(engine);
    component.setData("import QtWebEngine\nWebEngineProfile { offTheRecord: true }", QUrl());
    QObject* profile = component.create();
    if (profile) QQmlEngine::setObjectOwnership(profile, QQmlEngine::CppOwnership);
    return profile;
  }

  // The view has gone, and its page with it.
  void Release(QObject* profile) {
    if (--_users[profile] > 0 || profile == _current) return;
    Free(profile);
  }

  void Free(QObject* profile) {
    _users.erase(profile);
    delete profile;
  }

  QPointer<QObject> _current;
  std::map<QObject*, int> _users;
};

bool IsMessageScheme(QQuickItem* frame, const QString& scheme) {
  QVariant is;
  QMetaObject::invokeMethod(frame, "isMessage", Q_RETURN_ARG(QVariant, is), Q_ARG(QVariant, scheme + ':'));
  return !scheme.isEmpty() && is.toBool();
}

}  // namespace

WebView::WebView() : Object((PrepareWebView(), "WebFrame")) {
  if (!node()) return;
  NoteForeignFrame(item(), true);
  QObject::connect(item(), &QObject::destroyed, [frame = item()] { NoteForeignFrame(frame, false); });
  Watch(item(), "pageEvent()", &node()->connections, Bind(&WebView::OnPageEvent));
}

// The address is read once, and what loads is what was read: a scheme that another reading might find
// elsewhere never reaches the engine.
void WebView::Load(std::string_view address) {
  QQuickItem* frame = liveItem();
  if (!frame) return;
  const QUrl url(ToQt(address));
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || !(scheme == "http" || scheme == "https" || IsMessageScheme(frame, scheme))) {
    // No address at all is no one's doing to report.
    if (!address.empty()) {
      CLog::Error("a web page refused, not http or https: \"" + scheme.left(32).toStdString() + ":\"");
    }
    return DispatchEvent(kPageRefused, std::string(address));
  }
  Call(frame, "prepare");
  PageStores::Get().Equip(frame);
  Call(frame, "load", url);
}

void WebView::Reload() {
  Call(liveItem(), "reload");
}

std::string WebView::url() const {
  return ReadText(item(), "address");
}

Rect WebView::pageBounds() const {
  const auto* frame = item();
  const auto* page = frame ? qobject_cast<QQuickItem*>(EngineViewIn(item())) : nullptr;
  if (!page) return {};
  const QRectF bounds = page->mapRectToItem(frame, QRectF(0, 0, page->width(), page->height()));
  return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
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

void WebView::SetMessageSchemes(const std::vector<std::string>& schemes) {
  QStringList list;
  for (const std::string& scheme : schemes) list.push_back(ToQt(scheme));
  Write(liveItem(), "schemes", list);
}

void WebView::ForgetPages() {
  PageStores::Get().Retire();
}

void WebView::OnPageEvent() {
  const std::string kind = ReadText(item(), "eventKind");
  std::string url = ReadText(item(), "eventUrl");
  if (kind == "message") return DispatchEvent(kPageMessage, std::move(url));
  DispatchEvent(kind == "started" ? kPageStarted : kPageFinished, std::move(url));
}

}  // namespace domovane::ui
