// The help pages on using a voice assistant with the home: another firm's speaker, or a kind of device driven
// by voice. The page shows one of the maker's help pages, by its key, or any page by its address, in the
// app's one web view.
#include <cmath>

#include "account/model/web_page.h"
#include "framework/config/application_config.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "navigation/speakers.h"
#include "platform/ui/web_view.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-soundboxIntro";
constexpr double kTitleBar = 128;

struct IntroPage {
  const char* key;
  const char* title;
  const char* page;  // On the help site.
  // Back closes the page at once, even after the user has followed its links.
  bool closesAtOnce = false;
};

constexpr IntroPage kIntroPages[] = {
    {"BAIDU", "小度音箱", "baiduReadme.html", true},
    {"TIANMAO", "天猫精灵", "aligenieReadme.html", true},
    {"XIAOAI", "小爱同学", "xiaoaiReadme.html", true},
    {"YUBA", "语音玩转浴霸", "bathHeater.html"},
    {"RAVENDO", "语音玩转温控床", "bedController.html"},
    {"HANGER", "语音玩转晾衣架", "hanger.html"},
    {"WINDOWOPENER", "语音玩转推窗器", "windowOpener.html"},
    // No page opens it yet; it is on the help site all the same.
    {"CURTAIN", "语音玩转窗帘", "curtain.html"},
};

// What the page shows for a key or an address; neither for anything else.
struct Intro {
  std::string title;
  std::string url;
  bool closesAtOnce = false;
};

Intro IntroOf(const std::string& type) {
  for (const IntroPage& page : kIntroPages) {
    if (type == page.key)
      return {page.title, CApplicationConfig::o().HELP_WEB_URL + page.page, page.closesAtOnce};
  }
  if (type.starts_with("http")) return {"说明", type};
  return {};
}

class SoundBoxXiaoduIntro : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _type = ParamAs<std::string>(param); }

  void InitView() override {
    _intro = IntroOf(_type);
    url = _intro.url;
    SetText("topbar_title", _intro.title);
    OnClick("back_btn", Bind(&SoundBoxXiaoduIntro::_OnClickBack));
    SetPage("c1", url.empty() ? "none" : "loading");
  }

  void OnSceneShow(bool) override {
    CModuleAndroidBack::o().AddListener(Bind(&SoundBoxXiaoduIntro::_OnClickBack));
    if (url.empty()) return;
    // A shell that reports a negative status bar would pull the page up under the title bar.
    const int statusBar = CApplicationConfig::o().DEVICE_STATUSBAR_HEIGHT;
    const double bar = statusBar < 0 ? kTitleBar - statusBar : kTitleBar;
    const double top = std::floor(WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(bar));
    if (WebViewManager::ShowIn(*this, top)) {
      ui::WebView& webView = WebViewManager::CreateOrGetWebView();
      webView.On(ui::kPageFinished, Bind(&SoundBoxXiaoduIntro::OnPageFinished));
      webView.On(ui::kPageRefused, Bind(&SoundBoxXiaoduIntro::OnPageRefused));
    }
    _RefreshWebView();
  }

  void OnSceneBeforeHidden(bool leaving) override {
    CModuleAndroidBack::o().RemoveListener(Bind(&SoundBoxXiaoduIntro::_OnClickBack));
    WebViewManager::RemoveWebView(leaving);
  }

  void _RefreshWebView() { WebViewManager::CreateOrGetWebView().Load(url); }

  void OnPageFinished() { SetPage("c1", "shown"); }
  // An address that is no web page's opens no guide.
  void OnPageRefused() {
    SetPage("c1", "none");
    WebViewManager::RemoveWebView(false);
  }

  // The other firms' pages close at once; the others walk back through what the user opened first.
  void _OnClickBack() {
    if (!_intro.closesAtOnce && WebViewManager::Exists()) {
      ui::WebView& webView = WebViewManager::CreateOrGetWebView();
      if (webView.canGoBack()) return webView.GoBack();
    }
    WebViewManager::RemoveWebView(true);
    Screens::Pop();
  }

  std::string _type;
  std::string url;
  Intro _intro;
};

}  // namespace

void BindSpeakerIntro() {
  BindScreen<SoundBoxXiaoduIntro>(screen::CModuleSoundBoxXiaoduIntro, {kPackage, "小度音箱"});
}

}  // namespace domovane
