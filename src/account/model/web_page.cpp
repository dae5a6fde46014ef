#include "account/model/web_page.h"

#include "base/singleton.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/core/event_collection.h"
#include "platform/ui/component.h"
#include "platform/ui/web_view.h"

namespace domovane {
namespace {

// In the registry, so that a restart of the app lets the view go with everything else.
class SharedWebView : public Owner, public EventCollection, public Singleton<SharedWebView> {
 public:
  SharedWebView() { AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind(&SharedWebView::Forget)); }
  ~SharedWebView() { ui::WebView::ForgetPages(); }

  std::shared_ptr<ui::WebView> view;

 private:
  // Past a logout the next account's pages find nothing of the last one's: no cookies, storage or cache.
  void Forget() {
    WebViewManager::RemoveWebView(true);
    ui::WebView::ForgetPages();
  }
};

std::shared_ptr<ui::WebView>& Shared() {
  return SharedWebView::o().view;
}

std::optional<std::string> Octets(std::string_view address) {
  const std::vector<std::string> parts = text::Split(address, ".");
  if (parts.size() != 4) return std::nullopt;
  std::string bytes;
  for (const std::string& part : parts) {
    const auto value = text::ToLong(part);
    if (part.empty() || part.size() > 3 || !value || *value < 0 || *value > 255 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    bytes.push_back(static_cast<char>(*value));
  }
  return bytes;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      decoded.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
      i += 2;
    } else {
      decoded.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  return decoded;
}

}  // namespace

ui::WebView& WebViewManager::CreateOrGetWebView() {
  std::shared_ptr<ui::WebView>& view = Shared();
  if (!view || !view->item()) view = std::make_shared<ui::WebView>();
  return *view;
}

void WebViewManager::RemoveWebView(bool isRemove) {
  std::shared_ptr<ui::WebView>& view = Shared();
  if (!view) return;
  view->SetVisible(false);
  if (!isRemove) return;
  view->Dispose();
  view.reset();
}

bool WebViewManager::ShowIn(ui::Component& screen, double top, double bottom) {
  ui::WebView& view = CreateOrGetWebView();
  const bool arrived = view.parent() != &screen;
  if (arrived) screen.AddChildAt(view, -1);
  view.SetPosition(0, top);
  view.SetSize(screen.width(), screen.height() - top - bottom);
  view.SetVisible(true);
  return arrived;
}

bool WebViewManager::Exists() {
  return Shared() != nullptr;
}

bool IsIpv4Address(std::string_view address) {
  return Octets(address).has_value();
}

double WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(double height) {
  return height + CApplicationConfig::o().DEVICE_STATUSBAR_HEIGHT;
}

std::vector<std::string> PageDatagrams(std::string_view phoneAddress, std::optional<std::string_view> signs) {
  std::vector<std::string> datagrams;
  const std::optional<std::string> octets = Octets(phoneAddress);
  if (!octets) return datagrams;
  const std::string announcement = std::string("\x0B\x80\x01\x00\x03\x00\x01\x01", 8) + *octets;
  datagrams = {announcement, announcement};
  if (!signs) return datagrams;
  std::string code("\x3A\x01\x00\x00\x10\x00\x01", 7);
  for (std::size_t i = 0; i < signs->size(); ++i) {
    if (HexDigit((*signs)[i]) < 0) return datagrams;
  }
  for (std::size_t i = 0; i + 1 < signs->size(); i += 2) {
    code.push_back(static_cast<char>(HexDigit((*signs)[i]) * 16 + HexDigit((*signs)[i + 1])));
  }
  datagrams.push_back(code);
  return datagrams;
}

std::optional<PageMessage> ReadPageMessage(std::string_view url) {
  const std::string prefix = std::string(kPageMessageScheme) + ":";
  if (url.size() < prefix.size() || text::ToLower(url.substr(0, prefix.size())) != prefix)
    return std::nullopt;
  std::string_view rest = url.substr(prefix.size());
  while (rest.starts_with('/')) rest.remove_prefix(1);
  const std::size_t query = rest.find('?');
  PageMessage message;
  message.path = PercentDecode(rest.substr(0, query));
  while (message.path.ends_with('/')) message.path.pop_back();
  if (query == std::string_view::npos) return message;
  for (const std::string& pair : text::Split(rest.substr(query + 1), "&")) {
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::string key = PercentDecode(std::string_view(pair).substr(0, equals));
    message.arguments[key] =
        equals == std::string::npos ? "" : PercentDecode(std::string_view(pair).substr(equals + 1));
  }
  return message;
}

}  // namespace domovane
