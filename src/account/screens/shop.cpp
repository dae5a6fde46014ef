// The edition's shop, a web page with a bar for back, forward and two partner sites; and the older mall page
// of the maker's own server, with a product search.
#include "account/model/shop.h"

#include <cmath>

#include "account/model/auth.h"
#include "account/model/web_page.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/pop_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/account.h"
#include "net/net_manager.h"
#include "platform/ui/web_view.h"

namespace domovane {
namespace {

constexpr double kTitleBar = 128;
constexpr double kBottomBar = 92;
// Links into these shopping apps come to the shop as messages, rather than being loaded.
const std::vector<std::string> kShopAppSchemes = {"suning", "tmall", "tbopen", "openapp.jdmobile"};

class ShopNewView : public QELSuperScene {
  void InitView() override {
    OnClick("back_btn", Bind(&ShopNewView::OnBack));
    OnClick(kBottomLeftBtn, Bind(&ShopNewView::OnBack));
    OnClick(kBottomRightBtn, Bind(&ShopNewView::OnForward));
    OnClick("tianmaoButton", Bind(&ShopNewView::Open, &ShopNewView::tianmaoUrl));
    OnClick("suningButton", Bind(&ShopNewView::Open, &ShopNewView::suningUrl));
    OnClick("jindongButton", Bind(&ShopNewView::Open, &ShopNewView::jindongUrl));
    SetPage("c1", CApplicationConfig::o().PACKAGE_NAME);
    url = tianmaoUrl = CDataShop::o().ShopUrl;
    suningUrl = CApplicationConfig::o().SUNING_SHOP_URL;
    jindongUrl = CApplicationConfig::o().JINDONG_SHOP_URL;
  }

  // As the screen begins to slide in, so that the page loads while it slides.
  void OnSceneBeforeShow(bool) override {
    // A phone that reports a negative status bar would pull the page up under the title bar.
    const int statusBar = CApplicationConfig::o().DEVICE_STATUSBAR_HEIGHT;
    const double bar = ManufacturerUtils::isAndroid() && statusBar < 0 ? kTitleBar - statusBar : kTitleBar;
    if (WebViewManager::ShowIn(*this,
                               std::floor(WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(bar)),
                               std::floor(WebViewHeightManager::_GetWebViewBottomHeight(kBottomBar)))) {
      ui::WebView& webView = WebViewManager::CreateOrGetWebView();
      webView.On(ui::kPageFinished, Bind(&ShopNewView::OnPageFinished));
      webView.On(ui::kPageMessage, Bind([](const EventContext& event) {
                   CLog::Debug("shop app link: " + event.Data<std::string>());
                 }));
      webView.On(ui::kPageRefused, Bind(&ShopNewView::OnPageRefused));
      webView.SetMessageSchemes(kShopAppSchemes);
    }
    Load();
  }

  // The back key is the shop's while it is the running screen: a screen that covers it (a notice opened from
  // a push) takes its own back, and the shop's pages stay where they were.
  void OnSceneShow(bool) override { CModuleAndroidBack::o().AddListener(Bind(&ShopNewView::OnBack)); }

  void OnSceneBeforeHidden(bool leaving) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&ShopNewView::OnBack));
    WebViewManager::RemoveWebView(leaving);
  }
  void OnBeforeDispose() override {
    CModuleAndroidBack::o().RemoveListener(Bind(&ShopNewView::OnBack));
    QELSuperScene::OnBeforeDispose();
  }

  void Open(std::string ShopNewView::*site) {
    url = this->*site;
    Load();
  }

  // The spinner turns until the first page has come, and not again.
  void Load() {
    SetVisible(kSpinner, !_loaded);
    SetVisible(kFailed, false);
    ui::WebView& webView = WebViewManager::CreateOrGetWebView();
    webView.SetVisible(true);
    webView.Load(url);
  }

  // An address that is no web page's: the bar stays, to open another site or to leave.
  void OnPageRefused() {
    SetVisible(kSpinner, false);
    SetVisible(kFailed, true);
    WebViewManager::CreateOrGetWebView().SetVisible(false);
  }

  void OnPageFinished() {
    _loaded = true;
    SetVisible(kSpinner, false);
  }

  void OnBack() {
    ui::WebView& webView = WebViewManager::CreateOrGetWebView();
    if (webView.canGoBack()) return webView.GoBack();
    WebViewManager::RemoveWebView(true);
    Screens::Pop();
  }

  void OnForward() {
    ui::WebView& webView = WebViewManager::CreateOrGetWebView();
    if (webView.canGoForward()) webView.GoForward();
  }

  static constexpr char kBottomLeftBtn[] = "bottomLeftBtn";
  static constexpr char kBottomRightBtn[] = "bottomRightBtn";
  static constexpr char kSpinner[] = "loading";
  static constexpr char kFailed[] = "failed";

  bool _loaded = false;
  std::string url;
  std::string tianmaoUrl;
  std::string suningUrl;
  std::string jindongUrl;
};

// The mall names the user by the number and the login token in its addresses, so they are never logged.
class ShopView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CNetEvent::KICKED, Bind([] { WebViewManager::RemoveWebView(false); }));
    // Back on the server, the page shows again as the kick left it, not loaded anew.
    AddGlobalEventListener(CEventConsts::KConnectedToServer, Bind(&ShopView::Place));
    AddGlobalEventListener(CPopConsts::jump_to_page, Bind([] {
                             CLog::Debug("mall page " + std::to_string(CDataWebView::o().page_index));
                           }));
  }

  void InitView() override {
    SetVisible("back_btn", true);
    OnClick("back_btn", Bind(&ShopView::OnBack));
    OnClick("searchButton", Bind([this] {
              SetPage("c1", "search");
              Place();
            }));
    OnClick("rightOrder", Bind([] { WebViewManager::RemoveWebView(false); }));
    OnChanged("searchTF", Bind(&ShopView::OnSearch));
    CModuleAndroidBack::o().AddListener(Bind(&ShopView::OnBack));
  }

  void InitData() override {
    const CApplicationConfig& config = CApplicationConfig::o();
    CDataWebView::o().setUrl("http://" + config.MALL_SERVER + ":" + config.MALL_SERVER_PORT +
                             "/index.do?mobile=" + text::PercentEncode(CDataAuth::o().mobile()) +
                             "&userFrom=app");
  }

  void OnSceneShow(bool) override { Show(); }

  void Show() {
    Place();
    WebViewManager::CreateOrGetWebView().Load(CDataWebView::o().getUrl());
  }

  // Below the search bar while it shows.
  void Place() {
    const bool searching = controller("c1").page() == "search";
    WebViewManager::ShowIn(*this, WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(
                                      kTitleBar + (searching ? kSearchBar : 0)));
  }

  void OnSceneBeforeHidden(bool) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&ShopView::OnBack));
    WebViewManager::RemoveWebView(true);
  }

  void OnSearch() {
    const std::string words = text("searchTF");
    SetText("title", words.empty() ? "商城" : words);
    const std::string mobile = text::PercentEncode(CDataAuth::o().mobile());
    const std::string key = text::PercentEncode(CDataAuth::o().token());
    std::string url = CAppRequestUrlConfig::http_page_shop_app_index();
    if (words.empty()) {
      url += "?mobile=" + mobile + "&userFrom=app&key=" + key;
    } else {
      url += "?productName=" + text::PercentEncode(ProductName(words)) + "&type=app&mobile=" + mobile +
             "&userFrom=app&key=" + key;
    }
    CDataWebView::o().setUrl(std::move(url));
    Show();
  }

  // While the search is closed, back leaves; else it goes back through the pages that the mall has listed.
  void OnBack() {
    if (Child<ui::Object>("searchButton").alpha() >= 1) {
      CDataWebView::o().ClearPaths();
      return Screens::Pop();
    }
    const std::optional<std::string> previous = CDataWebView::o().PopPath();
    if (!previous) return;
    CDataWebView::o().setUrl(*previous);
    WebViewManager::CreateOrGetWebView().Load(*previous);
  }

  static constexpr double kTitleBar = 128;
  static constexpr double kSearchBar = 120;
};

}  // namespace

void BindShopScreens() {
  BindScreen<ShopNewView>(screen::CModuleShopView, {"index", "商城页面"});
  BindScreen<ShopView>(screen::CModuleShop, {"index", "ShopView"});
}

}  // namespace domovane
