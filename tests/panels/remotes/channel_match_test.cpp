/*
 * These tests cover finding a set-top box's channel table. The page asks the phone's remote code
 * library for candidates, sends the digits of a proposed number to the box, and lets the user tap
 * the channel that the television shows. The tapped answers go back to the library as a growing
 * pattern until it finds a table, which is saved in the cloud and bound to the box, or until a
 * message ends the search. The tests read the questions from the simulated phone and the keys and
 * the saved table from the simulated cloud.
 */
#include <deque>

#include "adding/pickers/pickers.h"
#include "navigation/home.h"
#include "sim/phone/phone.h"
#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChannelMatch : public RemoteJourney {
 protected:
  sim::Phone& phone() { return sim().Get<sim::Phone>(); }

  // The library's answers to the app's questions from now on, in turn; once they run out it stays silent.
  void LibraryAnswers(std::vector<std::string> answers) {
    // The queue sits behind a shared pointer because the handler's call operator is const and
    // could not pop from a queue of its own; copies of the handler also share the one queue.
    phone().On("manualMatch", [queue = std::make_shared<std::deque<std::string>>(
                                   answers.begin(), answers.end())](const sim::ShellCall&) {
      if (queue->empty()) return;
      shell::SendMessage("ManualMatchResult", queue->front());
      queue->pop_front();
    });
  }

  // The answers that the app gave the library so far, as the pattern of each question.
  std::vector<std::string> Patterns() {
    std::vector<std::string> patterns;
    // A question's arguments are the area, the operator and the pattern, so index 2 is the
    // pattern.
    for (const sim::ShellCall& call : phone().Calls("manualMatch")) patterns.push_back(call.Text(2));
    return patterns;
  }

  // Opens the page directly, without the box's panel. Going home first puts the main screen
  // underneath, which is where back and a finished match lead.
  void OpenMatching(const std::string& deviceId = "cinema-stb", int spId = 12) {
    GoHome();
    Open(screen::CModuleMatchChannel, {.deviceId = deviceId, .spId = spId});
  }
};

TEST_F(ChannelMatch, FindsTheTableByWhatTheTelevisionShowsAndBindsItToTheBox) {
  SignIn();
  OpenDevice("cinema-stb");
  // Drops the requests made so far, so that the check for channel requests below covers just the
  // matching.
  cloud().ForgetRequests();
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=频道列表还未匹配，请先匹配!"));
  UntilScreen(screen::CModuleMatchChannel);
  Until("text=CCTV-1 综合");
  Wait(3);  // for the toast to go
  Shot("CModuleMatchChannel-channel");

  const std::vector<sim::ShellCall> areas = phone().Calls("getKKAreaId");
  ASSERT_EQ(areas.size(), 1U);
  // The home's province, city and district go in as names. The library's number for them comes
  // back and is the first argument of the question below.
  EXPECT_EQ(areas[0].arguments, (shell::Arguments{"浙江省", "嘉兴市", "南湖区"}));
  const std::vector<sim::ShellCall> first = phone().Calls("manualMatch");
  ASSERT_EQ(first.size(), 1U);
  EXPECT_EQ(first[0].arguments, (shell::Arguments{"330400", "12", ""}));
  EXPECT_EQ(TextOf("textview1"), "1");
  EXPECT_EQ(TextOf("textview2"), "1");
  EXPECT_EQ(Sent(), "T_1=null");
  EXPECT_THAT(cloud().Requests("getTVChannels"), IsEmpty()) << "an unmatched box has no channels to list";

  Tap("text=CCTV-1 综合");
  EXPECT_EQ(TextOf("textview1"), "5");
  EXPECT_EQ(Sent(), "T_5=null");
  Tap("btn_reSend");
  EXPECT_EQ(Sent(), "T_5=null");
  Tap("text=浙江卫视");
  // A tap adds the number that was sent and the id of the tapped channel: "1_100" says that number
  // 1 showed channel 100, and "5_104" is joined to it with a comma.
  EXPECT_THAT(Patterns(), ElementsAre("", "1_100", "1_100,5_104"));
  EXPECT_EQ(TextOf("textview3"), "请问您的机顶盒支持高清频道吗？");
  EXPECT_EQ(Sent(), "") << "a found table needs no more switching";
  Shot("CModuleMatchChannel-hd");

  Tap("text=不支持");
  UntilScreen(screen::CModuleMainIndex);
  // The channels travel as JSON text inside the request, so they are parsed on their own. Removing
  // them from this copy lets the rest be compared as a whole.
  JsonObject saved = cloud().LastRequest("saveEPGChannelSetAndBindSTB");
  const std::optional<Json> channels = json::Parse(json::Text(saved, "channels"));
  saved.erase("channels");
  EXPECT_EQ(Json(saved), R"({"areaId": "330400", "spId": "12", "setTopBoxId": "cinema-stb", "hd": 0,
                       "pattern": "1_100,5_104"})"_json);
  ASSERT_TRUE(channels && channels->is_array());
  ASSERT_EQ(channels->as_array().size(), 10U);
  std::vector<std::string> keys;
  // The keys are compared in the order in which they were written, so a reordered record fails as
  // well as an incomplete one.
  for (const auto& member : channels->as_array()[0].as_object()) keys.emplace_back(member.key());
  EXPECT_THAT(keys, ElementsAre("cid", "name", "logo", "num", "hd", "category", "fee", "ctryId", "type",
                                "ext", "pulse"));
  // The new table's id must reach the device held by the app, because the channel key below relies
  // on it to open the list instead of the matching.
  EXPECT_EQ(Cached("cinema-stb")->GetProperty("epgId"), "epg-330400-12");

  OpenDevice("cinema-stb");
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=5 浙江卫视"));
  EXPECT_FALSE(Shows("text=101 CCTV-1 高清")) << "the box shows no HD channels";
}

// A box that was added without an operator has no "SPID" to tell, and its channel key still leads to the
// matching.
TEST_F(ChannelMatch, ABoxWithoutAnOperatorIsMatchedAllTheSame) {
  // The property is erased before signing in, so the app loads the box without it. The question
  // then carries "0" as the operator.
  sim().homes().Device("cinema-stb")["props"].as_object().erase("SPID");
  SignIn();
  OpenDevice("cinema-stb");
  Tap("channelButton");
  EXPECT_TRUE(Shows("text=频道列表还未匹配，请先匹配!"));
  UntilScreen(screen::CModuleMatchChannel);
  const std::vector<sim::ShellCall> asked = phone().Calls("manualMatch");
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].Text(1), "0");
}

TEST_F(ChannelMatch, AnAddedBoxWhoseOperatorHasNoTableEndsOnTheMessage) {
  SignIn();
  GoHome();
  // Starts from the dialog for adding devices to a television. The operator picked there opens a
  // trial of the box, and choosing it leads on to the matching, which must ask for that operator.
  AddTVSubDialog::PopWithMessage(CDataMainData::o().GetRoomByID("living"), "living-tv");
  AfterAction();
  Tap("setTopBox");
  Tap("text=嘉兴广电");
  EXPECT_EQ(Top(), "CModuleSetTopBox");
  Tap("chooseButton");
  UntilScreen(screen::CModuleMatchChannel);
  Until("text=CCTV-1 综合");
  EXPECT_EQ(phone().Calls("manualMatch").at(0).Text(1), "45");
  EXPECT_EQ(Sent(), "T_1=null");

  Tap("text=CCTV-1 综合");
  EXPECT_EQ(TextOf("textview3"), "没有匹配到合适的频道表!");
  EXPECT_TRUE(Shows("text=CCTV-2 财经")) << "the last result's channels stay in view";
  Shot("CModuleMatchChannel-nothing");
  // Clears the earlier questions, so that the empty list shows that tapping a channel after the
  // message asks nothing more.
  phone().ForgetCalls();
  Tap("text=CCTV-2 财经");
  EXPECT_THAT(phone().Calls("manualMatch"), IsEmpty());
  EXPECT_EQ(Sent(), "");
  // The trial ended with the box's add: back leads home, not to a trial that would add a second box.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  // A home in a place that the library cannot find has no table either.
  phone().On("getKKAreaId", [](const sim::ShellCall&) { shell::SendMessage("GetAreaIdReault", ""); });
  OpenMatching();
  EXPECT_EQ(TextOf("textview3"), "没有匹配到合适的频道表!");
  EXPECT_FALSE(Shows("text=CCTV-1 综合"));
}

TEST_F(ChannelMatch, EachDigitOfTheProposedNumberIsAKeyAndAnEmptyProposalSendsTheLastAgain) {
  SignIn();
  // The first answer proposes 105, sent as the three keys 1, 0 and 5. The second has no
  // candidates, so the page stays at 105 and sends those keys again, although the tapped channel
  // has been added to the pattern.
  LibraryAnswers({R"({"resultCode": 1, "data": [{"cid": 7, "name": "少儿频道", "num": 105},
                                               {"cid": 8, "name": "新闻频道", "num": 105}]})",
                  R"({"resultCode": 1, "data": []})"});
  OpenMatching();
  EXPECT_EQ(TextOf("textview1"), "105");
  EXPECT_EQ(Sent(), "T_1=null T_0=null T_5=null");

  Tap("text=少儿频道");
  EXPECT_THAT(Patterns(), ElementsAre("", "105_7"));
  EXPECT_EQ(Sent(), "T_1=null T_0=null T_5=null");
  EXPECT_EQ(TextOf("textview1"), "105");
  EXPECT_TRUE(Shows("text:码库这次没有给出候选频道"));
  Shot("CModuleMatchChannel-empty");

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "remoteControll", .once = true});
  Tap("btn_reSend");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
}

TEST_F(ChannelMatch, AnAnswerThatIsNoResultChangesNothingAndSilenceEndsOnAMessage) {
  SignIn();
  // In turn: nothing, plain text, an array instead of an object, no result code, a code that is
  // not a number, and channels that are not an array.
  for (const char* garbled : {"", "频道", "[]", R"({"data": []})", R"({"resultCode": "一"})",
                              R"({"resultCode": 1, "data": {"cid": 1}})"}) {
    SCOPED_TRACE(garbled);
    // A fresh queue with a single answer for this round; after it the library stays silent.
    LibraryAnswers({garbled});
    AllowLog("no match result");
    OpenMatching();
    EXPECT_EQ(Page(), "waiting");
    EXPECT_EQ(Sent(), "");
    if (std::string_view(garbled).empty()) Shot("CModuleMatchChannel-waiting");
    // The garbled answer does not end the wait, so the page goes on to the message for a library
    // that gave no answer.
    Wait(10.5);
    EXPECT_EQ(Page(), "message");
    EXPECT_EQ(TextOf("textview3"), "遥控码库没有应答，请返回后重新匹配。");
    if (std::string_view(garbled).empty()) Shot("CModuleMatchChannel-silent");
    Tap("back_btn");
  }
}

TEST_F(ChannelMatch, AFailedSaveSaysSoAndLeavesTheBoxUnmatched) {
  SignIn();
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "saveEPGChannelSetAndBindSTB", .once = true});
  OpenMatching();
  Tap("text=CCTV-1 综合");
  Tap("text=浙江卫视");
  // The first row says that the box supports HD channels, hence the 1 in the request below.
  TapRow("list", 0);
  EXPECT_EQ(TextOf("textview3"), "频道列表保存失败！");
  EXPECT_EQ(Top(), "CModuleMatchChannel");
  Shot("CModuleMatchChannel-failed");
  // The request did go out with the right answer; it is the refusal that keeps the table's id from
  // being set on the box.
  EXPECT_EQ(json::Int(cloud().LastRequest("saveEPGChannelSetAndBindSTB"), "hd"), 1);
  EXPECT_EQ(Cached("cinema-stb")->GetProperty("epgId"), "");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// A slow server outlasts the busy indicator: the other answer tapped meanwhile sends no second table.
TEST_F(ChannelMatch, ASecondAnswerWhileTheSaveIsOnItsWaySendsNothing) {
  SignIn();
  OpenMatching();
  Tap("text=CCTV-1 综合");
  Tap("text=浙江卫视");
  DelayOnce("saveEPGChannelSetAndBindSTB", 10);
  TapRow("list", 0);
  // The save takes ten seconds. At six the other row is tapped, which would send 0 for HD; one
  // request with 1 shows that it was ignored.
  Wait(6);
  TapRow("list", 1);
  // About four seconds of the delay are left here, so the limit is set well above that.
  UntilScreen(screen::CModuleMainIndex, 15);
  ASSERT_EQ(cloud().Requests("saveEPGChannelSetAndBindSTB").size(), 1U);
  EXPECT_EQ(json::Int(cloud().LastRequest("saveEPGChannelSetAndBindSTB"), "hd"), 1);
}

}  // namespace
}  // namespace domovane
