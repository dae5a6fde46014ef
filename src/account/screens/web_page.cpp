// The web page screen: a page from a setting or the server under the title bar. Entered with a device's
// address, it hands the code of a test page to that device.
#include "account/model/web_page.h"

#include "base/log.h"
#include "bridge/wifi_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "navigation/account.h"
#include "platform/io/udp.h"
#include "platform/ui/web_view.h"

namespace domovane {
namespace {

constexpr double kTitleBar = 128;
// A page that has not come by then is not coming: the screen says so, rather than turn for ever.
constexpr double kPatienceSeconds = 20;

void SendToDevice(const std::string& device, const std::vector<std::string>& datagrams) {
  for (const std::string& datagram : datagrams) {
    io::UdpSocket socket;  // A new one for each, as the device expects.
    if (!socket.Send({device, kPageDatagramPort}, datagram)) CLog::Debug("page datagram: " + socket.error());
  }
}

class MessageWebView : public QELSuperScene {
 public:
  // The web view shows once the page has come, over the words that say it is coming.
  void Load() {
    if (!WebViewManager::Exists()) return;
    ui::WebView& webView = WebViewManager::CreateOrGetWebView();
    webView.SetVisible(false);
    SetPage("c1", "loading");
    DelayCall(kPatienceSeconds, Bind(&MessageWebView::GiveUp));
    webView.Load(CDataWebView::o().getUrl());
  }

 private:
  void InitEvent() override {
    OnClick("backbtn", Screens::Pop);
    AddGlobalEventListener(CDataConsts::WebRefresh, Bind(&MessageWebView::Load));
  }

  void InitData() override { _TIP = EnterParam<std::string>(); }

  // As the screen begins to slide in, so that the page loads while it slides.
  void OnSceneBeforeShow(bool) override {
    _covered = false;
    if (WebViewManager::ShowIn(*this, WebViewHeightManager::_GetWebViewTopByNavigationBarHeight(kTitleBar))) {
      ui::WebView& webView = WebViewManager::CreateOrGetWebView();
      webView.On(ui::kPageFinished, Bind(&MessageWebView::OnPageFinished));
      webView.On(ui::kPageMessage, Bind(&MessageWebView::OnPageMessage));
      webView.On(ui::kPageRefused, Bind(&MessageWebView::Refused));
      webView.SetMessageSchemes({kPageMessageScheme});
    }
    SetVisible("backbtn", true);
    Load();
  }

  void OnSceneShow(bool) override { CModuleAndroidBack::o().AddListener(Bind(&MessageWebView::Close)); }

  void OnSceneBeforeHidden(bool leaving) override {
    _covered = !leaving;
    CModuleAndroidBack::o().RemoveListener(Bind(&MessageWebView::Close));
    WebViewManager::RemoveWebView(leaving);
  }

  // A page that comes while another screen covers this one stays hidden beneath it: the web view lies above
  // every screen, and would hide the one on top. Uncovered, the screen loads its page again.
  void OnPageFinished() {
    RemoveTimer(Bind(&MessageWebView::GiveUp));
    SetPage("c1", "shown");
    if (!_covered) WebViewManager::CreateOrGetWebView().SetVisible(true);
  }

  void GiveUp() {
    SetPage("c1", "failed");
    WebViewManager::RemoveWebView(false);
  }

  // At once, for an address that is no web page's.
  void Refused() {
    RemoveTimer(Bind(&MessageWebView::GiveUp));
    SetPage("c1", "refused");
    WebViewManager::RemoveWebView(false);
  }

  void OnPageMessage(const EventContext& event) {
    const std::optional<PageMessage> message = ReadPageMessage(event.Data<std::string>());
    if (message && message->path == "showTitle") return SendCode(*message);
    Close();
  }

  void SendCode(const PageMessage& message) {
    if (!IsIpv4Address(_TIP)) return CLog::Debug("a page's code, and no device to send it to: " + _TIP);
    const std::string phone = WifiManager::o().GetLocalInetAddress();
    Tips::Show(phone);
    const auto signs = message.arguments.find("signs");
    SendToDevice(_TIP, PageDatagrams(phone, signs == message.arguments.end()
                                                ? std::nullopt
                                                : std::optional<std::string_view>(signs->second)));
  }

  // Back, or a message that the page is done.
  void Close() {
    Broadcast(CDataConsts::WebViewPopBack);
    Screens::Pop();
  }

  std::string _TIP;  // The device that the page talks to, if any.
  bool _covered = false;
};

// Entered again while it is open, it stays the one screen, and opens the address that it is given.
class CModuleMessageWebView : public CSceneModule<CModuleMessageWebView, MessageWebView> {
 public:
  CModuleMessageWebView() : CSceneModule("CModuleMessageWebView", "index", "MessageWebView") {}

 private:
  void Show() override {
    if (std::exchange(_shown, true)) return view()->Load();
    PushView();
  }
  void ExitData() override { _shown = false; }

  bool _shown = false;
};

}  // namespace

void BindWebPageScreen() {
  BindModule<CModuleMessageWebView>(screen::CModuleMessageWebView);
}

}  // namespace domovane
