// The login screen: the root of the app, which every later screen covers and a logout uncovers.
#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/consts.h"
#include "account/model/location.h"
#include "account/model/login_state.h"
#include "account/screens/privacy_dialog.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/android_manager.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/tips.h"
#include "framework/scene/android_back.h"
#include "framework/scene/scene_module.h"
#include "framework/store/paths.h"
#include "framework/tools/manufacturer_utils.h"
#include "navigation/account.h"
#include "platform/engine/fonts.h"

namespace domovane {
namespace {

// These stores require consent before the first use.
bool NeedsConsent() {
  const std::string& channel = CApplicationConfig::o().CHANNEL_NAME;
  return (channel == "yyb" || channel == "huawei") && !CDataAuth::o().readPolicy();
}

// The position is measured while the user types, so that a registration finds it ready.
void StartLocation() {
  if (CApplicationConfig::o().IS_APPSTORE_REWVIEW) return;
  CModuleLocation::o().Enter();
  DebugData::AddNetworkLog("sart location", "");
}

class LoginView : public QELSuperScene {
  void InitEvent() override {
    ListenToBus();
    OnClick("loginButton", Bind(&LoginView::OnLogin));
    OnClick("register", [] { Screens::Enter(screen::CModuleLoginRegister); });
    OnClick("forgetPassword", [] { Screens::Enter(screen::CModuleSiderbarChangePasswrod); });
    _mobile.OnChanged(Bind(&LoginView::OnMobileChanged));
    HighlightWhileFocused(_mobile, controller("phone/c1"));
    HighlightWhileFocused(_password, controller("password/c1"));
  }

  void InitView() override {
    SetIcon("logo", CPathUtils::o().GetStreamingAssetURL("img/login_logo.png"));
    if (NeedsConsent()) PrivacyDialog::PopWithMessage(*this);

    if (WaitsForReviewMode()) return ShowSplash(true);
    ShowEditionAfter(_config.edition().splashSeconds);
    if (ManufacturerUtils::isAndroid()) StartLocation();
  }

  void InitData() override { FillFields(); }

  void ListenToBus() {
    AddGlobalEventListener(CDataConsts::KDataUserInfo, Bind(&LoginView::FillFields));
    AddGlobalEventListener(CEventConsts::KConnectError, Bind(&LoginView::SetAlpha, 1.0));
    AddGlobalEventListener(CEventConsts::KOnHomepageShow, Bind(&LoginView::SetAlpha, 1.0));
    AddGlobalEventListener(CEventConsts::KDownloadUpdateComplete, Bind(&LoginView::OnUpdateComplete));
    AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind(&LoginView::OnLogout));
  }

  void HighlightWhileFocused(ui::Input& input, ui::Controller& highlight) {
    input.On(ui::kFocusIn, highlight.Bind(&ui::Controller::SetPage, std::string_view("focused")));
    input.On(ui::kFocusOut, highlight.Bind(&ui::Controller::SetPage, std::string_view("idle")));
  }

  void FillFields() {
    _mobile.SetText(_auth.mobile());
    _password.SetText(_auth.password());
  }

  void OnMobileChanged() {
    if (text::Trim(_mobile.text()).empty()) _password.SetText("");
  }

  void OnLogin() {
    const std::string mobile = _mobile.text();
    const std::string password = _password.text();
    if (mobile.empty() || password.empty()) return Tips::Show("用户名和密码不能为空");
    // Over a live session (the review list's key opens this screen as it is) the link is up and would never
    // answer a new login: the session ends first, as the menu's logout ends it.
    if (_auth.loginState() == CDataAuth::STATE_LOGIN) Broadcast(CDataConsts::KDataUserLoginOut);
    CModuleConnectServer::o().Login(std::string(text::Trim(mobile)), std::string(text::Trim(password)));
  }

  void OnUpdateComplete() {
    RemoveGlobalEventListener(CEventConsts::KDownloadUpdateComplete, Bind(&LoginView::OnUpdateComplete));
    if (!ManufacturerUtils::isAndroid()) StartLocation();
    if (WaitsForReviewMode()) ShowEditionAfter(_config.edition().reviewSplashSeconds);

    if (_auth.mobile().empty() || _auth.password().empty()) return AndroidManager::DeleteGeTuiJson();
    CModuleConnectServer::o().Login(_auth.mobile(), _auth.password());
  }

  void OnLogout() {
    CLog::Debug("LoginView--_LoginOut");
    _mobile.SetText(_auth.mobile());
    _password.SetText("");
    _auth.ClearData();
    // The account's screens go, and with them nearly every text: the glyphs that their font engines drew go
    // too, where they would stay for the rest of the run.
    ForgetFontEngines();

    // The logout reports every listener that it finds on the bus.
    RemoveAllGlobalEventListener();
    CModuleLoginState::o().Exit();
    ListenToBus();
    ShowEdition();  // The timer behind a splash went with the listeners.
  }

  // Each edition has a page, and some a second one for the store's reviewers.

  std::string ReviewPage() const { return _config.PACKAGE_NAME + "_review"; }
  bool HasReviewPage() const { return _edition.HasPage(ReviewPage()) && !_config.Isbath1App(); }
  // Outside Android it is the update check that says whether the app is under review.
  bool WaitsForReviewMode() const { return !ManufacturerUtils::isAndroid() && HasReviewPage(); }

  void ShowSplash(bool shown) {
    SetVisible("loading", shown);
    SetVisible("loadingbg", shown);
  }

  void ShowEditionAfter(double splashSeconds) {
    if (splashSeconds == 0) return ShowEdition();
    ShowSplash(true);
    DelayCall(splashSeconds, Bind(&LoginView::ShowEdition));
  }

  void ShowEdition() {
    DebugData::AddNetworkLog("_UpdateComplete", "start");
    ShowSplash(false);
    if (_config.IS_APPSTORE_REWVIEW && HasReviewPage()) return _edition.SetPage(ReviewPage());
    if (!_config.edition().noLoginPage) _edition.SetPage(_config.PACKAGE_NAME);
  }

  const CApplicationConfig& _config = CApplicationConfig::o();
  CDataAuth& _auth = CDataAuth::o();
  ui::Controller& _edition = controller("c1");
  ui::Input& _mobile = Child<ui::Input>("phone/mobileText");
  ui::Input& _password = Child<ui::Input>("password/passwordText");
};

class CModuleLogin : public CSceneModule<CModuleLogin, LoginView> {
 public:
  CModuleLogin() : CSceneModule("CModuleLogin", "replaceui", "登陆-V1") {}

 private:
  void Show() override {
    director()->ReplaceScene(view());
    CModuleAndroidBack::o().AddNotPopScene(view());
  }
};

}  // namespace

void BindLoginScreen() {
  BindModule<CModuleLogin>(screen::CModuleLogin);
}

}  // namespace domovane
