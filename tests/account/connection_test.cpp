// Staying on the server: lost connections, kicks, and servers that misbehave at the login.
#include "account/model/auth.h"
#include "account/model/connect_server.h"
#include "account/model/consts.h"
#include "base/text.h"
#include "debug/model/debug_data.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/loading_view.h"
#include "framework/tools/time_convert.h"
#include "navigation/account.h"
#include "navigation/home.h"
#include "net/net_manager.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using Kind = sim::Fault::Kind;

constexpr char kLost[] = "text=无法连接到服务器, 点击确定重新连接";
constexpr char kUnreachable[] = "text=网络异常，无法连接到服务器";
constexpr char kKicked[] = "text=另一个设备已经登录, 点击确定重新连接";

// Each test signs in to a simulated server, makes it misbehave and watches what the user sees and
// what the server was asked.
class Connection : public Journey {
 protected:
  // Goes straight to the module and not through the login screen, and expects no outcome, so tests
  // can follow it with a failure.
  void TryLogin() { CModuleConnectServer::o().Login(sim::demo::kMobile, sim::demo::kPassword); }
};

TEST_F(Connection, ALostOneComesBackWithTheTokenAndLeavesTheScreenAlone) {
  SignIn();
  // The reference goes on counting, so it is taken once and read again after the events.
  const int& reconnections = Count(CEventConsts::KReconnectedToServer);
  Open(screen::CModulePolicy);

  cloud().DropConnections();
  Wait(2);
  EXPECT_EQ(reconnections, 1);
  // The connection is regained with the stored token, and the password must not travel again.
  EXPECT_EQ(json::Text(cloud().LastRequest("auth"), "token"), CDataAuth::o().token());
  EXPECT_FALSE(cloud().LastRequest("auth").contains("password"));
  EXPECT_EQ(Top(), "CModulePolicy");
  EXPECT_EQ(LoadingView::showCount(), 0);
}

TEST_F(Connection, TheThirdFailureAsksAndComingBackToTheAppRetries) {
  SignIn();
  const int& failedAttempts = Count(CNetEvent::CONNECT_ERROR);
  cloud().SetReachable(false);
  Until(kLost);
  // The loss itself is the first failure, so only two failed attempts come before the dialog.
  // Confirming begins a new round of three, which makes five.
  EXPECT_EQ(failedAttempts, 2);

  Tap("content/confirmButton");
  Until(kLost);
  EXPECT_EQ(failedAttempts, 5);

  cloud().SetReachable(true);
  // Coming back to the app must retry without a tap and take the open dialog away.
  Broadcast(CEventConsts::KActivate);
  Wait(1);
  EXPECT_FALSE(Shows(kLost));
  EXPECT_TRUE(CNetManager::o().isConnected());
}

TEST_F(Connection, AKickIsNeverRetriedUnasked) {
  SignIn();
  cloud().KickConnections();
  Until(kKicked);
  Shot("CModuleMainIndex-kicked");
  // Unlike a lost connection, a kick must not be answered by coming back to the app: two devices
  // would otherwise keep throwing each other out. Only the button signs in again.
  Broadcast(CEventConsts::KActivate);
  Wait(5);
  EXPECT_TRUE(cloud().Requests("auth").empty());

  Tap("content/confirmButton");
  EXPECT_TRUE(WaitFor([&] { return cloud().Requests("auth").size() == 1; }));
}

TEST_F(Connection, HeartbeatsKeepItUpAndTheirAbsenceEndsIt) {
  SignIn();
  const int& closed = Count(CNetEvent::CLOSED);
  // The test sends nothing in this time, so the link has to be kept up by heartbeats alone.
  Wait(100);
  EXPECT_EQ(closed, 0);
  cloud().faults().Add({.kind = Kind::Silent, .route = "heartbeat"});
  // The link is not cut here. The client must notice by itself that the heartbeats have stopped,
  // and close it once.
  EXPECT_TRUE(WaitFor([&] { return closed == 1; }, 100));
}

TEST_F(Connection, GarbageOnTheWireLeadsToAFreshOne) {
  AllowLog("no package");
  SignIn();
  // The reply of a web server cannot be read as a package; the client is expected to drop the link
  // and authenticate on a new one.
  cloud().SendBytes("HTTP/1.1 400 Bad Request\r\n\r\n");
  EXPECT_TRUE(WaitFor([&] { return cloud().Requests("auth").size() == 1; }));
}

TEST_F(Connection, AServerThatBreaksEveryLinkAfterTheLoginIsRetriedTwiceAndThenAsked) {
  using namespace std::string_literals;
  AllowLog("no package");
  AllowLog("never finished");
  std::string breakage;
  // The hook holds breakage by reference, so each row of the table below changes what is sent
  // after the next login.
  cloud().OnLogin([&](sim::Account&) { sim().After(0.1, [&] { cloud().SendBytes(breakage); }); });
  // A new attempt may use either route, so both are counted.
  const auto logins = [&] { return cloud().Requests("login").size() + cloud().Requests("auth").size(); };

  // The bytes are string literals with the s suffix because they contain zeros, at which an
  // ordinary literal would be cut short.
  const std::tuple<const char*, int, std::string> servers[] = {
      {"a package of no known type", 30, "\x09\0\0\0"s},
      {"no heartbeat, and a package that never ends", 0, "\x04\0\x10\0{"s},
  };
  bool started = false;
  for (const auto& [server, heartbeat, bytes] : servers) {
    SCOPED_TRACE(server);
    cloud().SetHeartbeat(heartbeat);
    breakage = bytes;
    // Each row counts its logins from zero.
    cloud().ForgetRequests();
    // std::exchange returns the old value: false in the first row, which signs in, and true in the
    // later ones, which restart with the stored account.
    std::exchange(started, true) ? Restart() : SignIn();
    Until(kLost, 120);
    EXPECT_EQ(logins(), 3U) << "the login and two more";
    // The dialog is left unanswered, and while it is up no further attempt may be made.
    Wait(5);
    EXPECT_EQ(logins(), 3U) << "and no more unasked";
  }
}

TEST_F(Connection, AProvisioningFlowGetsASignalInPlaceOfTheDialog) {
  SignIn();
  const int& signals = Count(CEventConsts::InitSucConnectWifi);
  // A disconnection that was asked for is not a lost one, so nothing tries to regain it.
  CModuleConnectServer::o().Disconnect();
  Wait(2);
  EXPECT_TRUE(cloud().Requests("auth").empty());

  cloud().SetReachable(false);
  CModuleConnectServer::o().ConnectForInitDevice();
  Wait(1);
  // The failed attempt is reported by the event, and the dialog stays away because the
  // provisioning flow deals with it.
  EXPECT_EQ(signals, 1);
  EXPECT_FALSE(Shows(kLost));

  // A flow that got back on is done with the signal: a later loss is the user's to see.
  cloud().SetReachable(true);
  CModuleConnectServer::o().ConnectForInitDevice();
  ASSERT_TRUE(WaitFor([&] { return cloud().Requests("auth").size() == 1; }));
  Wait(1);
  cloud().SetReachable(false);
  Until(kLost);
  // Still one: the second loss went to the dialog and not to the signal.
  EXPECT_EQ(signals, 1);
}

TEST_F(Connection, ALoginThatGetsNoVerdictEndsInOneDialogAndKeepsThePassword) {
  AllowLog("Handshake error!");
  AllowLog("parse json error");
  Start();
  // Expects one dialog, no busy indicator left over and the password still there for another try.
  const auto expectFailure = [&] {
    TryLogin();
    Until(kUnreachable, 30);
    EXPECT_EQ(LoadingView::showCount(), 0);
    Tap("content/confirmButton");
    // Long enough for a late end of the same attempt to show itself; a second dialog would be up
    // by then.
    Wait(16);
    EXPECT_FALSE(Shows(kUnreachable));
    EXPECT_EQ(CDataAuth::o().loginState(), CDataAuth::STATE_NOTLOGIN);
    EXPECT_EQ(CDataAuth::o().password(), sim::demo::kPassword);
  };

  const sim::Fault kFaults[] = {
      {Kind::Silent, "handshake"}, {Kind::Refuse, "handshake"}, {Kind::Garble, "handshake"},
      {Kind::Silent, "login"},     {Kind::Drop, "login"},       {Kind::Garble, "login"},
  };
  for (const sim::Fault& fault : kFaults) {
    SCOPED_TRACE(testing::Message() << fault.route << " " << static_cast<int>(fault.kind));
    cloud().faults().Add(fault);
    expectFailure();
    // Cleared after each round, so a fault at the handshake does not hide the one at the login
    // that follows.
    cloud().faults().Clear();
  }
  // Replies that arrive but cannot be judged: one without a code, one whose code is a list and one
  // that is no object at all.
  for (const Json& reply : {R"({"token": "t"})"_json, R"({"code": [200]})"_json, "[200]"_json}) {
    SCOPED_TRACE(json::Write(reply));
    cloud().Override("login", reply);
    expectFailure();
  }
}

// A refusal whose words are empty says as much as one without: the error view tells the user that the
// login failed, where an empty dialog would be no dialog at all.
TEST_F(Connection, ARefusalWithoutWordsShowsTheErrorView) {
  const Json refusal = R"({"code": 500, "codetxt": ""})"_json;
  Start();
  cloud().Override("login", refusal);
  TryLogin();
  Until(kUnreachable);
  Shot("CModuleLogin-unreachable");
  EXPECT_EQ(CDataAuth::o().loginState(), CDataAuth::STATE_NOTLOGIN);
  Tap("content/confirmButton");

  // Takes the override away, so this login succeeds and the refusal can next be tried on a
  // reconnection.
  cloud().Override("login", std::nullopt);
  TryLogin();
  UntilScreen(screen::CModuleMainIndex);
  cloud().Override("auth", refusal);
  cloud().DropConnections();
  // The same refusal during a reconnection leads to the dialog that offers another try, and not to
  // the one for a failed login.
  Until(kLost);
}

TEST_F(Connection, WhatTheReplyLeavesOutIsTakenFromWhatWasTyped) {
  // A row without the number still leaves enough for the next start.
  cloud().SetMutator([](const std::string& route, Json& message) {
    // The route carries the handler's name in front, so only its end is compared.
    if (route.ends_with(".login")) message.at("data").as_object().stable_erase("mobile");
  });
  Start();
  TryLogin();
  UntilScreen(screen::CModuleMainIndex);
  cloud().ForgetRequests();
  Restart();
  UntilScreen(screen::CModuleMainIndex);
  // The number can only have come from what was typed, since the reply left it out.
  EXPECT_EQ(json::Text(cloud().LastRequest("login"), "mobile"), sim::demo::kMobile);

  // Without a token, a lost connection is regained with the password and never with an empty token.
  cloud().SetMutator([](const std::string& route, Json& message) {
    if (route.ends_with(".login")) message.as_object().stable_erase("token");
  });
  // Signs in again through the new mutator, so that the session in use is one without a token.
  Restart();
  UntilScreen(screen::CModuleMainIndex);
  cloud().ForgetRequests();
  cloud().DropConnections();
  Wait(2);
  EXPECT_TRUE(cloud().Requests("auth").empty());
  EXPECT_EQ(json::Text(cloud().LastRequest("login"), "password"), sim::demo::kPassword);
  EXPECT_EQ(CDataAuth::o().loginState(), CDataAuth::STATE_LOGIN);
}

TEST_F(Connection, TheEndOfASupersededLoginDoesNotDisturbTheNext) {
  Start();
  // Only the first login goes unanswered; the second is served normally.
  cloud().faults().Add({.kind = Kind::Silent, .route = "login", .once = true});
  TryLogin();
  Wait(1);
  TryLogin();
  // Outlasts the time limit of the first login, whose late end must neither close the new
  // connection nor open a dialog.
  Wait(16);
  EXPECT_TRUE(CNetManager::o().isConnected());
  EXPECT_FALSE(Shows(kLost));
}

TEST_F(Connection, TheBusyIndicatorGoesThoughTheLoginDataNeverEnds) {
  // The login itself is answered, but the message that ends its data never comes. The indicator
  // must go all the same, and the user stays signed in.
  cloud().faults().Add({.kind = Kind::Silent, .route = "onLoginInfoEnd"});
  Start();
  TryLogin();
  Wait(6);
  EXPECT_EQ(CDataAuth::o().loginState(), CDataAuth::STATE_LOGIN);
  EXPECT_EQ(LoadingView::showCount(), 0);
}

TEST_F(Connection, TheClockFollowsTheLastReadableServerTime) {
  SignIn();
  // One readable time, then a word and a null. The last two must be passed over and not set the
  // clock to something else.
  for (const Json& time : {Json(DateTime(2031, 6, 1).unixMillis()), Json("soon"), Json()}) {
    cloud().Push(sim().account(), "onServerTime", JsonObject{{"serverTime", time}});
  }
  Wait(1);
  EXPECT_EQ(TimeConvert::Now().Format("yyyy-MM-dd"), "2031-06-01");
}

TEST_F(Connection, NoLogHoldsASecret) {
  SignIn({{"IS_DEBUG", true}});
  // Brings a reconnection into the log as well, so that the token has had its chance to appear and
  // not only the password.
  cloud().DropConnections();
  Wait(2);

  std::string all = text::Join(log(), "\n");
  for (const NetworkLogData& entry : DebugData::o().networkLogList) all += entry.title + entry.content;
  // These two lines prove that the login and the reconnection were logged at all; without them an
  // empty log would pass the checks below.
  EXPECT_TRUE(text::Contains(all, "userEntryHandler.login;recevedata:"));
  EXPECT_TRUE(text::Contains(all, "pomelo request connector.userEntryHandler.auth"));
  EXPECT_FALSE(text::Contains(all, sim::demo::kPassword));
  EXPECT_FALSE(text::Contains(all, CDataAuth::o().token()));
}

}  // namespace
}  // namespace domovane
