/*
 * Drives one login attempt at a time: connect, send the login, handle the reply. The attempt owns
 * the callbacks of both steps, so ending it cancels whatever is still pending. A successful reply
 * either enters the login state or, if the user is already in it, announces a reconnection. A lost
 * connection comes back through the network events, which retry with the saved credentials or show
 * the error dialog.
 */
#include "account/model/connect_server.h"

#include "account/model/auth.h"
#include "account/model/consts.h"
#include "account/model/login_state.h"
#include "account/model/push_notice.h"
#include "account/model/shop.h"
#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/dialogs.h"
#include "framework/dialogs/loading_view.h"
#include "net/net_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// Retries allowed before the user is asked: the third loss in a row shows the dialog.
constexpr int kRetries = 2;

bool IsLoggedIn() {
  return CDataAuth::o().loginState() == CDataAuth::STATE_LOGIN;
}

// The server said no, as opposed to saying nothing that could be understood.
bool IsRefusal(const ResponseStatus& reply) {
  // A missing connection and a timeout are excluded because they say nothing about the
  // credentials.
  return reply.code > 0 && reply.code != ResponseStatus::kNotConnected &&
         reply.code != ResponseStatus::kTimeout;
}

void RememberUser(const ResponseData<RespUser>& reply, const std::string& clientId) {
  CDataAuth& auth = CDataAuth::o();
  RespUser user = reply.data;
  // The next start logs in with these two.
  if (user.mobile.empty()) user.mobile = auth.mobile();
  // A field that the reply leaves empty keeps the value the user logged in with.
  if (user.password.empty()) user.password = auth.password();
  user.getiid = clientId;
  auth.SetRespuser(std::move(user));
  auth.SetToken(reply.token);
}

}  // namespace

void CModuleConnectServer::OnEnter(const Param&) {
  // The flag is read when the event arrives, so the close that follows a kick is not retried.
  AddGlobalEventListener(CNetEvent::CLOSED, Bind([this] { OnConnectionLost(!_kicked); }));
  AddGlobalEventListener(CNetEvent::CONNECT_ERROR, Bind([this] { OnConnectionLost(true); }));
  AddGlobalEventListener(CNetEvent::KICKED, Bind(&CModuleConnectServer::OnKicked));
  AddGlobalEventListener(CEventConsts::KActivate, Bind(&CModuleConnectServer::OnActivate));
}

void CModuleConnectServer::OnExit() {
  EndAttempt();
  CloseErrorDialog();
}

void CModuleConnectServer::Login(std::string mobile, std::string password) {
  CDataShop::o().RequestURL();
  CDataAuth& auth = CDataAuth::o();
  auth.SetMobile(std::move(mobile));
  auth.SetPassword(std::move(password));
  // SendLogin prefers a token to a password, so one left from an earlier login must go first.
  auth.SetToken({});
  _disconnectCount = 0;
  _brokenLinks = 0;

  CApplicationConfig::o().IS_APPSTORE_REWVIEW ? DemoLogin() : _ConnectToConnector();
  Broadcast(CDataConsts::KDataAccountChange);
}

void CModuleConnectServer::Disconnect() {
  if (!CNetManager::o().isConnected()) return;
  // Ended first, so that a late reply to this attempt finds no one.
  if (_attempt) EndAttempt();
  CNetManager::o().Disconnect(false);
}

void CModuleConnectServer::Connect() {
  const std::string_view state = CNetManager::o().state();
  CLog::Debug(std::string(state) + "::disconnect");
  // In other states a connection is up or under way, and is left alone.
  if (state == CNetManager::STATE_DISCONNECT) _ConnectToConnector();
}

void CModuleConnectServer::ConnectForInitDevice() {
  CLog::Debug("初始化 终端调用重连");
  // Set before connecting, since a failure consults it. It lasts until a login succeeds or a
  // failure uses it up.
  _initDevice = true;
  Connect();
}

void CModuleConnectServer::ConnectAndCallBack(EventListener callback) {
  CLog::Debug("----重连回调----");
  // Listens before connecting, so that the reconnection cannot be missed.
  AddGlobalEventListener(CEventConsts::KReconnectedToServer, std::move(callback));
  CLog::Debug("----重连回调开始----");
  Connect();
  CLog::Debug("----重连回调结束----");
}

void CModuleConnectServer::_ConnectToConnector() {
  const CDataAuth& auth = CDataAuth::o();
  // Either a token or both mobile and password are needed; otherwise no attempt starts.
  if (auth.token().empty() && (auth.mobile().empty() || auth.password().empty())) return;

  LoadingView::Clear();
  LoadingView::Show({.immediate = true, .autoHide = false});
  // Replacing the attempt destroys the former one along with its callbacks.
  CNetManager::o().Init(_attempt.emplace().Bind([this] { SendLogin(); }));
}

void CModuleConnectServer::SendLogin() {
  const CDataAuth& auth = CDataAuth::o();
  const bool hasToken = !auth.token().empty();
  JsonObject body = hasToken ? JsonObject{{"token", auth.token()}}
                             : JsonObject{{"mobile", auth.mobile()}, {"password", auth.password()}};
  body["packageName"] = CApplicationConfig::o().PACKAGE_NAME;
  const std::string& clientId = CModulePushNotice::o().getuiID;
  if (!clientId.empty()) body["clientid"] = clientId;

  // The client id is captured by value, so the one saved with the user is the one that was sent,
  // even if it changes meanwhile.
  const auto onReply = [this, clientId](const ResponseData<RespUser>& reply) {
    OnLoginReply(reply, clientId);
  };
  // The attempt keeps the busy indicator up itself.
  Request<RespUser>(hasToken ? CAppRequestUrlConfig::auth : CAppRequestUrlConfig::login, std::move(body),
                    _attempt->Bind(onReply), Busy::Hidden);
}

void CModuleConnectServer::OnLoginReply(const ResponseData<RespUser>& reply, const std::string& clientId) {
  EndAttempt();
  // Any reply proves that the server was reached. _brokenLinks is kept, or a server that answers
  // and then breaks the link would be retried forever.
  _disconnectCount = 0;
  // The check lets a reply without a code pass, which will not do for a login.
  if (!CNetReturn::NotFailed(reply, {.success = true, .error = false, .dialog = true}) || !reply.ok())
    return OnLoginFailed(reply);

  // Without a token in the reply, the saved user and token stay as they are.
  if (!reply.token.empty()) RememberUser(reply, clientId);
  OnLoggedIn();
}

void CModuleConnectServer::OnLoggedIn() {
  _kicked = false;
  _initDevice = false;
  // Checked before anything enters the login state, since that sets the very flag that tells a
  // first login from a reconnection.
  if (IsLoggedIn()) {
    CLog::Debug("重连服务器");
    Broadcast(CEventConsts::KReconnectedToServer);
  } else {
    CModuleLoginState::o().Enter();
  }
  Broadcast(CEventConsts::KConnectedToServer);
}

void CModuleConnectServer::OnLoginFailed(const ResponseStatus& reply) {
  Broadcast(CEventConsts::KConnectError);
  // Empty words show no dialog, and so say no more than none.
  if (!reply.codetxt || reply.codetxt->empty()) _ShowConnectErrorView();
  // Only a refusal discards the password; after a timeout it is still there for another try.
  if (IsRefusal(reply)) CDataAuth::o().SetPassword({});
  CNetManager::o().Disconnect(false);
}

void CModuleConnectServer::DemoLogin() {
  CDataAuth::o().SetUsername(CDataAuth::o().mobile());
  // Entered before the demo data is raised, because its entry adds the listener that waits for
  // onLoginInfoEnd.
  CModuleLoginState::o().Enter();
  Broadcast(CEventConsts::KConnectedToServer);
  raiseDemoData();
  Broadcast(CNetMsgConsts::onLoginInfoEnd);
}

void CModuleConnectServer::EndAttempt() {
  _attempt.reset();
  LoadingView::Clear();
}

void CModuleConnectServer::OnConnectionLost(bool mayRetry) {
  EndAttempt();
  _brokenLinks = CNetManager::o().linkBroken() ? _brokenLinks + 1 : 0;
  // Losses 1 and 2 retry, and loss 3 falls through to the dialog. If a login succeeds between
  // losses, _disconnectCount is back at 1 each time, but the third broken link in a row still
  // stops the loop. Both counts then restart for the user's next try.
  if (++_disconnectCount <= kRetries && _brokenLinks <= kRetries && mayRetry) return _ConnectToConnector();
  _disconnectCount = 0;
  _brokenLinks = 0;
  _ShowConnectErrorView();
}

void CModuleConnectServer::OnKicked() {
  // Stays set until a login succeeds, which keeps OnActivate from reconnecting by itself.
  _kicked = true;
  EndAttempt();
  _ShowConnectErrorView("另一个设备已经登录, 点击确定重新连接");
}

void CModuleConnectServer::OnActivate() {
  // The order matters: the dialog is closed only if the user is logged in and was not kicked, and
  // only a dialog that was open leads to a reconnection.
  if (!_kicked && IsLoggedIn() && CloseErrorDialog()) _ConnectToConnector();
}

void CModuleConnectServer::_ShowConnectErrorView(std::string_view msg) {
  Broadcast(CEventConsts::KConnectError);
  CloseErrorDialog();
  // The flag is cleared as it is read, so only one failure is diverted from the dialog. Before
  // login it is not touched.
  if (IsLoggedIn() && std::exchange(_initDevice, false)) return Broadcast(CEventConsts::InitSucConnectWifi);

  if (msg.empty()) msg = IsLoggedIn() ? "无法连接到服务器, 点击确定重新连接" : "网络异常，无法连接到服务器";
  const auto onConfirm = [this] {
    _connectErrorDialog.reset();
    // Before login, confirming only closes the dialog; the user has to log in again.
    if (IsLoggedIn()) _ConnectToConnector();
  };
  _connectErrorDialog = ConfirmDialog::PopWithMessage(msg, Bind(onConfirm), true);
}

// Returns whether one was open.
bool CModuleConnectServer::CloseErrorDialog() {
  // The member is emptied before the dialog is disposed of, so it no longer refers to it.
  const std::shared_ptr<ConfirmDialog> dialog = std::exchange(_connectErrorDialog, {}).lock();
  if (dialog) dialog->Dispose();
  return dialog != nullptr;
}

}  // namespace domovane
