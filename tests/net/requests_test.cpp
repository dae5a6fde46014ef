// Requests and pushes over the real socket, and what the reply check shows.
#include "framework/dialogs/loading_view.h"
#include "net/message_queue.h"
#include "net/net_manager.h"
#include "net/net_return.h"
#include "platform/engine/application.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;
using Kind = sim::Fault::Kind;

// The record that the large listeners ask for instead of a Json body.
struct Listing {
  std::string name;
  std::vector<std::string> names;
};
// Code that reads a Listing by description sees the members named here and no others, so a new
// member has to be added to this list too.
BOOST_DESCRIBE_STRUCT(Listing, (), (name, names))

class Requests : public Journey {
 protected:
  void SetUp() override {
    // Requests use the full name "test.echo", while the faults and overrides below name the route
    // by its last part, "echo".
    cloud().OnWithoutLogin("test.echo", [](sim::Call& call) { call.Reply(call.body); });
    SignIn();
  }

  void Echo(JsonObject message = {}) {
    CNetManager::o().Request("test.echo", std::move(message), Bind(&Requests::Hear), Busy::Shown);
  }
  void Push(Json body) { cloud().Push(sim().account(), "onTest", std::move(body)); }

 public:
  // Kept as JSON text, so that a body of null is heard as "null" and bodies of any shape can be
  // compared in one list.
  void Hear(const Json& body) { heard.push_back(json::Write(body)); }
  // Copies just the last element, which the tests read after the push has been dealt with. A body
  // that is no array leaves a null.
  void Keep(const Json& body) { kept.push_back(body.is_array() ? body.as_array().back() : Json()); }

  std::vector<std::string> heard;
  std::vector<Json> kept;
};

TEST_F(Requests, EachGetsItsOwnReplyInWhateverOrderAndPieces) {
  cloud().faults().Add({.kind = Kind::Delay, .route = "echo", .once = true});
  Echo({{"n", 1}});
  // Gives the first request time to take the Delay, so that the Split added next falls to the
  // second. The second is then answered first, though its reply comes in pieces.
  Wait(0.5);
  cloud().faults().Add({.kind = Kind::Split, .route = "echo", .once = true});
  Echo({{"n", "二"}});
  Wait(3);
  EXPECT_THAT(heard, ElementsAre(R"({"code":200,"data":{"n":"二"}})", R"({"code":200,"data":{"n":1}})"));
  EXPECT_EQ(LoadingView::showCount(), 0);
}

TEST_F(Requests, ALateReplyIsIgnored) {
  cloud().faults().Add({.kind = Kind::Delay, .route = "echo", .seconds = 16});
  Echo();
  // Nothing has come after 14.5 seconds, and after 17.5 there is one 203: the timeout lies in
  // between. The real reply, held back for 16 seconds, would be a second entry if it were still
  // passed on.
  Wait(14.5);
  EXPECT_TRUE(heard.empty());
  Wait(3);
  EXPECT_THAT(heard, ElementsAre(R"({"code":203})"));
}

TEST_F(Requests, OpenOnesFailASecondAfterTheConnectionAndNewOnesAtOnce) {
  cloud().faults().Add({.kind = Kind::Drop, .route = "echo"});
  Echo();
  Echo();
  Wait(0.5);
  // Made when the connection is already gone, this one fails within the call, which is why one
  // entry is there at once while the two earlier requests are still open.
  Echo();
  EXPECT_EQ(heard.size(), 1U);
  // About as long as an unanswered request takes to time out, so a request that failed with 201
  // and then timed out as well would show as a fourth entry.
  Wait(16);
  EXPECT_EQ(heard, std::vector<std::string>(3, R"({"code":201})"));
}

TEST_F(Requests, AReplyThatIsNoObjectArrivesAsNull) {
  AllowLog(" parse json error");
  // Two ways to the same null: this reply is sound JSON but an array, the garbled one below is no
  // JSON. A push may be an array, as the next test shows.
  cloud().Override("echo", "[1]"_json);
  Echo();
  Wait(0.5);
  cloud().faults().Add({.kind = Kind::Garble, .route = "echo"});
  Echo();
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("null", "null"));
}

TEST_F(Requests, PushListenersCountAndSurviveAReconnection) {
  // The same callback added three times counts as three listeners, and removing it takes one away.
  // Two are left, so the one push is heard twice.
  for (int i = 0; i < 3; ++i) CNetManager::o().AddEventListener("onTest", Bind(&Requests::Hear));
  CNetManager::o().RemoveEventListener("onTest", Bind(&Requests::Hear));
  // The listeners are not added again after this, so they have to outlast the connection that they
  // were added on.
  cloud().DropConnections();
  Wait(2);
  Push("[1]"_json);
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("[1]", "[1]"));
}

// Every listener of a route hears the same push, parsed once for all of them, beside a listener of records;
// the next push is parsed anew, for the listener added while the last was heard too.
TEST_F(Requests, APushIsParsedOnceForAllTheListenersOfItsRoute) {
  EventCollection listeners;
  std::vector<const Json*> bodies;
  const auto listen = [&] {
    listeners.AddNetListener("onTest", Bind([&](const Json& body) {
                               // The address shows whether two listeners were given the same
                               // parsed body. It is only compared, since the body may be gone once
                               // the push has been handled.
                               bodies.push_back(&body);
                               Hear(body);
                             }));
  };
  for (int i = 0; i < 2; ++i) listen();
  // Written back as a JSON string, so that in the list a record's "first" differs from the whole
  // body {"name":"first"}.
  listeners.AddLargeNetListener<Listing>("onTest",
                                         Bind([&](const Listing& listing) { Hear(Json(listing.name)); }));
  listeners.AddNetListener("onTest", Bind([&](const Json&) {
                             // At the first push three entries have been heard, so a listener is
                             // added, and it does not hear that push. At the second there are six
                             // and none is added; the new listener makes the seventh entry and the
                             // fifth body.
                             if (heard.size() < 4) listen();
                           }));
  for (const char* name : {"first", "second"}) {
    CNetMessageQueue::o().Enqueue(
        {MessageType::MSG_PUSH, "onTest", 0, fmt::format(R"({{"name": "{}"}})", name)});
  }
  Frame();
  EXPECT_THAT(heard,
              ElementsAre(R"({"name":"first"})", R"({"name":"first"})", R"("first")", R"({"name":"second"})",
                          R"({"name":"second"})", R"("second")", R"({"name":"second"})"));
  ASSERT_EQ(bodies.size(), 5u);
  EXPECT_EQ(bodies[0], bodies[1]);
  EXPECT_EQ(bodies[2], bodies[3]);
  EXPECT_EQ(bodies[3], bodies[4]);
  // The callbacks refer to locals of this test, so they have to be gone before it returns.
  listeners.RemoveAllNetListner();
}

TEST_F(Requests, APushThatIsNoObjectIsParsedAndReportedOnce) {
  AllowLog(" parse json error");
  for (int i = 0; i < 3; ++i) CNetManager::o().AddEventListener("onTest", Bind(&Requests::Hear));
  // Sound JSON, but neither an object nor an array, so each of the three listeners hears null. The
  // log must hold one line and not three, as the text is parsed once for them.
  CNetMessageQueue::o().Enqueue({MessageType::MSG_PUSH, "onTest", 0, "5"});
  Frame();
  EXPECT_THAT(heard, ElementsAre("null", "null", "null"));
  EXPECT_EQ(
      std::ranges::count_if(
          log(), [](const std::string& line) { return line.find(" parse json error") != std::string::npos; }),
      1);
}

TEST_F(Requests, ABurstIsSpreadOverFramesInOrder) {
  CNetManager::o().AddEventListener("onTest", Bind(&Requests::Hear));
  for (int i = 0; i < 250; ++i) {
    CNetMessageQueue::o().Enqueue({MessageType::MSG_PUSH, "onTest", 0, "[" + std::to_string(i) + "]"});
  }
  // A frame takes at most 100 pushes from the queue: 250 go as 100, 100 and 50, which end at [99],
  // [199] and [249].
  for (const char* last : {"[99]", "[199]", "[249]"}) {
    Frame();
    EXPECT_EQ(heard.back(), last);
  }
}

// A burst of more than the frames before an idle loop dozes can hold drains at the frames' pace all the same.
TEST_F(Requests, ALongBurstKeepsTheLoopAtItsPace) {
  CNetManager::o().AddEventListener("onTest", Bind(&Requests::Hear));
  Application::Current().RunFor(1);  // Quiet: the loop dozes.
  // At 100 pushes a frame this takes 40 frames, ten more than the loop runs before it dozes. A
  // burst of 3000 or fewer would drain at either pace and show nothing.
  constexpr int kBurst = 4000;
  for (int i = 0; i < kBurst; ++i) {
    CNetMessageQueue::o().Enqueue({MessageType::MSG_PUSH, "onTest", 0, "[" + std::to_string(i) + "]"});
  }
  // Forty frames; at the dozing pace, a second each after the first thirty.
  Application::Current().RunFor(2.5);
  ASSERT_EQ(heard.size(), kBurst);
  EXPECT_EQ(heard.back(), "[3999]");
}

// A large push goes into blocks of its own, which a part of it that a listener keeps holds on to; one that
// needs mending is mended as a small one is.
TEST_F(Requests, ALargePushArrivesWholeAndWhatIsKeptOfItStays) {
  CNetManager::o().AddEventListener("onTest", Bind(&Requests::Keep));
  std::string names;
  // The 8000 names make about 111,000 bytes, which is what makes the push large. Each ends with a
  // comma, so that a last element can follow.
  for (int i = 0; i < 8000; ++i) names += "\"device-" + std::to_string(i) + "\",";
  // The byte ff cannot occur in UTF-8. The second push therefore needs mending, and the byte
  // arrives as the replacement character U+FFFD.
  for (const std::string& last : {std::string("\"last\""), std::string("\"la\xffst\"")}) {
    CNetMessageQueue::o().Enqueue({MessageType::MSG_PUSH, "onTest", 0, "[" + names + last + "]"});
  }
  Frame();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(json::AsText(kept[0]), "last");
  EXPECT_EQ(json::AsText(kept[1]), "la\uFFFDst");
}

// A large push to a listener of records is read from its text; text that needs mending is mended as ever, and
// a small push is parsed as any.
TEST_F(Requests, ALargePushOfARecordIsReadFromItsText) {
  EventCollection listeners;
  std::vector<Listing> listings;
  listeners.AddLargeNetListener<Listing>("onTest",
                                         Bind([&](const Listing& listing) { listings.push_back(listing); }));
  std::string names;
  for (int i = 0; i < 8000; ++i) names += "\"device-" + std::to_string(i) + "\",";
  for (const std::string& last : {std::string("\"last\""), std::string("\"la\xffst\"")}) {
    // The 7 is a number in a list of strings: it is taken as the text "7" and brings the names to
    // 8001. The name stands after the long list, so it is found only if the reading gets past
    // that.
    CNetMessageQueue::o().Enqueue(
        {MessageType::MSG_PUSH, "onTest", 0, "{\"names\": [" + names + "7], \"name\": " + last + "}"});
  }
  CNetMessageQueue::o().Enqueue({MessageType::MSG_PUSH, "onTest", 0, R"({"name": "small"})"});
  Frame();
  ASSERT_EQ(listings.size(), 3u);
  EXPECT_EQ(listings[0].name, "last");
  EXPECT_EQ(listings[1].name, "la\uFFFDst");
  EXPECT_EQ(listings[2].name, "small");
  EXPECT_EQ(listings[0].names.size(), 8001u);
  EXPECT_EQ(listings[1].names.back(), "7");
  listeners.RemoveAllNetListner();
}

TEST_F(Requests, APurgeFromInsideAPushDropsTheRestAndFailsWhatIsOpen) {
  // The first push runs this, which fails the open Echo with 201 while a second push may still be
  // waiting.
  CNetManager::o().AddEventListener("onTest", [] { CNetManager::Purge(); });
  cloud().faults().Add({.kind = Kind::Silent, .route = "echo"});
  Echo();
  Push(JsonObject());
  Push(JsonObject());
  ASSERT_TRUE(WaitFor([&] { return !heard.empty(); }));
  // Added after the purge: a push left over in the queue would now be heard, and so would a
  // timeout of the Echo within the 16 seconds. The single 201 shows that neither came.
  CNetManager::o().AddEventListener("onTest", Bind(&Requests::Hear));
  Wait(16);
  EXPECT_THAT(heard, ElementsAre(R"({"code":201})"));
  EXPECT_FALSE(CNetManager::o().isConnected());
}

using ReplyCheck = Journey;

TEST_F(ReplyCheck, ShowsWhatWasAskedFor) {
  struct Case {
    const char* reply;
    bool typed, succTip, errorTip, errorDialog;
    bool passes;
    const char* shown;
    bool inDialog = false;
  };
  // A reply without a code passes the typed check and fails the other, which shows its text. Code
  // 203 gets a fixed text or none, not the reply's own. Most rows ask for a dialog, yet just one
  // opens it: a code of 500 with a text.
  const Case kCases[] = {
      {R"({"code": 200, "codetxt": "why"})", false, true, true, true, true, ""},
      {R"({"codetxt": "why"})", false, false, true, true, false, "why"},
      {R"({"codetxt": "why"})", true, false, true, false, true, ""},
      {R"({"codetxt": "why"})", true, true, false, false, true, "why"},
      {R"({"code": 203, "codetxt": "why"})", false, false, true, true, false, "您的网络不稳定，请重试!"},
      {R"({"code": 203, "codetxt": "why"})", true, false, true, true, false, ""},
      {R"({"code": 203, "codetxt": "why"})", true, true, false, false, false, "203超时"},
      {R"({"code": 500})", false, true, true, true, false, ""},
      {R"({"code": 500, "codetxt": "why"})", true, false, true, false, false, "why"},
      {R"({"code": 500, "codetxt": "why"})", false, false, true, true, false, "why", true},
      {R"({"code": 500, "codetxt": ""})", false, false, true, true, false, ""},
      {"null", false, true, true, true, false, ""},
      {"null", true, true, true, true, false, ""},
  };
  Start();
  for (const Case& c : kCases) {
    // The case's number is its distance from the start of the table, so the loop has to take each
    // case by reference; a copy would lie elsewhere.
    SCOPED_TRACE(testing::Message() << "case " << &c - kCases);
    const Json reply = json::Parse(c.reply).value();
    const ReplyTips tips{.success = c.succTip, .error = c.errorTip, .dialog = c.errorDialog};
    EXPECT_EQ(
        c.typed ? CNetReturn::NotFailed(ResponseStatus(reply), tips) : CNetReturn::Succeeded(reply, tips),
        c.passes);
    Wait(0.5);
    EXPECT_EQ(Shows("messageText") ? TextOf("messageText") : "", c.shown);
    EXPECT_EQ(Shows("confirmButton"), c.inDialog);
    // The dialog stays until it is dismissed, while a tip goes by itself. Either has to be gone
    // before the next case, or its text would be read as that one's.
    c.inDialog ? Back() : Wait(3);
  }
}

}  // namespace
}  // namespace domovane
