/*
 * Runs the simulated cloud in this process and checks it both over its socket and HTTP ports and
 * from inside, through sim->cloud() and sim->Command. The fixture has signed `client` in before a
 * test body starts, so client->messages begins with the greeting; tests that look at later pushes
 * clear it first, or use Ask and Do, which clear it themselves. Time is simulated: replies, delays
 * and saves get their turn while RunFor, RunUntil or a helper built on them steps the loop.
 * Restart keeps the folder, which tells saved state from state held in memory.
 */
#include "platform/engine/clock.h"
#include "platform/io/files.h"
#include "sim/cloud/link/wire.h"
#include "tests/sim/fixture.h"

namespace domovane::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SimCloud = Simulated;

constexpr char kRename[] = "main.deviceHandler.updateDeviceName";
constexpr char kAuth[] = "connector.userEntryHandler.auth";

JsonObject Renaming(const std::string& name) {
  return {{"deviceId", "living-tv"}, {"newName", name}};
}

TEST_F(SimCloud, ChecksPasswordsAndTokensAndKicksTheOlderLogin) {
  const std::vector<std::string> greeting = client->Routes();
  // This has to stop the test: begin() + 3 below would run past the end of a shorter greeting.
  ASSERT_GE(greeting.size(), 4);
  EXPECT_THAT(std::vector(greeting.begin(), greeting.begin() + 3),
              ElementsAre("reply", "onServerTime", "onHomeInfo"));
  EXPECT_EQ(greeting.back(), "onLoginInfoEnd");
  const std::string token = json::Text(client->messages[0].body(), "token");
  client->messages.clear();

  Client second(sim->cloud().socketPort());
  // The handshake alone gives no rights, so a request ahead of the login is refused.
  EXPECT_EQ(json::Int(second.Ask(kRename, Renaming("x")), "code"), kUnauthorized);
  EXPECT_EQ(json::Int(second.LogIn("wrong"), "code"), kUnauthorized);
  EXPECT_EQ(json::Int(second.Ask(kAuth, {{"token", ""}}), "code"), kUnauthorized);
  // Three refusals on the second connection must leave the first login in place; the kick comes
  // with a login that succeeds.
  EXPECT_FALSE(client->closed);

  EXPECT_EQ(json::Int(second.Ask(kAuth, {{"token", token}}), "code"), kOk);
  EXPECT_TRUE(RunUntil([&] { return client->closed; }));
  EXPECT_THAT(client->Routes(), ElementsAre("kick"));
  // Asked after the login, since an unknown route could otherwise be refused as kUnauthorized and
  // prove nothing about routing.
  EXPECT_EQ(json::Int(second.Ask("main.no.such"), "code"), kNotFound);

  // The new simulator knows the token from the folder alone, and the password login inside Restart
  // must not have made it void.
  Restart();
  EXPECT_EQ(json::Int(client->Ask(kAuth, {{"token", token}}), "code"), kOk);
  const std::string stored = io::ReadFile(folder + "/simulator/accounts.json").value();
  EXPECT_THAT(stored, Not(HasSubstr(demo::kPassword)));
  EXPECT_THAT(stored, Not(HasSubstr(token)));
  // Restart has just logged in with the password, so the request log has had a chance to contain
  // it.
  EXPECT_THAT(json::Write(sim->Command({"requests"})), Not(HasSubstr(demo::kPassword)));
}

TEST_F(SimCloud, EachFaultSpoilsOneAnswerInItsOwnWay) {
  const struct {
    // The kind of fault, then its argument if it takes one.
    Words fault;
    // The routes that reach the client within the simulated second after the request.
    std::vector<std::string> arrives;
    // Whether the device has its new name by then. A fault can hold back the work itself and not
    // just the answer, as the 60-second delay does.
    bool isDone;
    bool closes;
    // The code in the first message; 0 also stands for no message at all and for a garbled one,
    // whose text does not parse.
    int code;
  } cases[] = {
      {{"drop"}, {}, false, true, 0},
      {{"kick"}, {"kick"}, false, true, 0},
      {{"silent"}, {}, false, false, 0},
      {{"refuse"}, {"reply"}, false, false, kServerError},
      {{"garble"}, {"reply", "onHomeInfo"}, true, false, 0},
      {{"split"}, {"reply", "onHomeInfo"}, true, false, kOk},
      {{"delay", "0.5"}, {"reply", "onHomeInfo"}, true, false, kOk},
      {{"delay", "60"}, {}, false, false, 0},
  };
  for (const auto& c : cases) {
    // Joining first and last word tells the two delays apart: "delay0.5" and "delay60". A kind
    // without an argument is doubled, as in "dropdrop", which does no harm. Distinct names matter
    // because the folder, and so the device's name, lives on from case to case.
    const std::string name = c.fault.front() + c.fault.back();
    SCOPED_TRACE(name);
    // A dropped or kicked client cannot be used again, so each case gets a fresh login.
    Restart();
    Words command{"fault", "updateDeviceName", "once"};
    // The fault goes in after the first word, giving for example: fault delay 0.5 updateDeviceName
    // once.
    command.insert(command.begin() + 1, c.fault.begin(), c.fault.end());
    ASSERT_TRUE(json::Bool(sim->Command(command), "ok"));

    client->messages.clear();
    client->Send(kRename, Renaming(name));
    // One second outlasts the delay of 0.5 and falls well short of the one of 60.
    RunFor(1);
    EXPECT_EQ(client->Routes(), c.arrives);
    EXPECT_EQ(client->closed, c.closes);
    EXPECT_EQ(client->messages.empty() ? 0 : json::Int(client->messages[0].body(), "code"), c.code);
    EXPECT_EQ(json::Text(sim->homes().Device("living-tv"), "e_name") == name, c.isDone);
    // The request is recorded even where the fault keeps it from being carried out.
    EXPECT_EQ(sim->cloud().LastRequest("updateDeviceName"), Renaming(name));
    // The fault was set for once and is spent, so the same route must succeed on the same
    // connection. Where the fault closed it, there is nothing left to ask on.
    if (!c.closes) Do("deviceHandler.updateDeviceName", Renaming("电视"));
  }
}

TEST_F(SimCloud, OverridesMutatesAndWithholds) {
  // Overrides and faults go by the last part of the route, whereas the mutator below is handed the
  // full one.
  sim->cloud().Override("updateDeviceName", JsonObject{{"code", 7}});
  sim->cloud().SetMutator(
      [](const std::string& route, Json& message) { message.as_object()["via"] = route; });
  // The comparison is exact: the mutator also works on an overridden answer, and nothing else is
  // added to it.
  EXPECT_EQ(client->Ask(kRename, Renaming("x")), Json(JsonObject{{"code", 7}, {"via", kRename}}));

  // An empty optional lifts the override; were it still there, Do would fail on code 7.
  sim->cloud().Override("updateDeviceName", std::nullopt);
  sim->cloud().faults().Add({.kind = Fault::Kind::Silent, .route = "onHomeInfo"});
  Do("deviceHandler.updateDeviceName", Renaming("x"));
  // Do runs on for a moment after the reply, so a push of onHomeInfo would have been seen here.
  EXPECT_THAT(client->Routes(), ElementsAre("reply"));
}

TEST_F(SimCloud, AnswersHeartbeatsAndCutsOffGarbage) {
  client->messages.clear();
  client->SendBytes(wire::Pack(wire::Type::Heartbeat));
  RunFor(0.1);
  EXPECT_THAT(client->Routes(), ElementsAre("heartbeat"));

  // Broken message bodies inside well-formed packages: an empty one, an id whose bytes all carry
  // the continuation bit and so never ends, a route code of 0x7f7f, a route said to be 9 bytes
  // long with 5 there, and a JSON array in place of an object.
  for (const std::string message :
       {"", "\x01\xff\xff\xff\xff\xff\xff", "\x03\x7f\x7f{}", "\x02\x09short", "\x02\x01r[]"}) {
    // The constructor completes the handshake first, so it is the message that ends the
    // connection. A new client is needed each time because the last one has been closed.
    Client rude(sim->cloud().socketPort());
    rude.SendBytes(wire::Pack(wire::Type::Data, message));
    EXPECT_TRUE(RunUntil([&] { return rude.closed; }));
  }
}

TEST_F(SimCloud, GoesDownAndComesBackOnItsPorts) {
  // Noted before the cloud goes down, so that the last checks prove the same port is opened again.
  const int port = sim->cloud().socketPort();
  sim->Command({"cloud", "down"});
  // The constructor waits for a handshake or a close, so `closed` can be read from the temporary
  // at once.
  EXPECT_TRUE(Client(port).closed);
  EXPECT_FALSE(Fetch(io::HttpRequest::Get(sim->cloud().HttpUrl("getFloorList?area=x"))).ok());
  sim->Command({"cloud", "up"});
  EXPECT_FALSE(Client(port).closed);
  EXPECT_TRUE(Fetch(io::HttpRequest::Get(sim->cloud().HttpUrl("getFloorList?area=x"))).ok());
}

TEST_F(SimCloud, ServesFormsQueriesAndUploadsOverHttp) {
  Cloud& cloud = sim->cloud();
  // The value needs its escapes: a bare & would end the field and a bare + would be read as a
  // space.
  const auto list = io::HttpRequest::Form(cloud.HttpUrl("getFloorList"), {{"area", "南湖 &+区"}});
  EXPECT_THAT(json::Array(*json::Parse(Fetch(list).body), "data"), Not(IsEmpty()));
  EXPECT_EQ(json::Text(cloud.LastRequest("getFloorList"), "area"), "南湖 &+区");

  for (const auto kind : {Fault::Kind::Drop, Fault::Kind::Split, Fault::Kind::Delay}) {
    // No route is named, so the next request of any kind takes the fault, and `once` keeps it from
    // the requests after that.
    cloud.faults().Add({.kind = kind, .once = true});
    EXPECT_EQ(Fetch(list).ok(), kind != Fault::Kind::Drop);
  }

  const DateTime today = Clock::o().WallTime().date();
  // The span is one day, so the 24 readings asked for below come to at least one an hour.
  const std::string day = io::EncodeFields({{"startTime", std::to_string(today.AddDays(-1).unixMillis())},
                                            {"endTime", std::to_string(today.unixMillis())},
                                            {"terminalId", "unit-living"}});
  const Json history =
      *json::Parse(Fetch(io::HttpRequest::Get(cloud.HttpUrl("getTSensorDataHistory?" + day))).body);
  // With an empty list the loop below would pass without checking anything.
  ASSERT_GE(json::Array(history, "data").size(), 24);
  for (const Json& reading : json::Array(history, "data"))
    EXPECT_NEAR(json::Number(reading, "temperature"), 23, 6);

  // The length is given because the bytes contain a zero: without it the string would stop after 8
  // of its 11 bytes.
  const std::string picture("\x89PNG\r\n\r\n\0--", 11);
  const Json stored =
      *json::Parse(Fetch(io::HttpRequest::Multipart(cloud.HttpUrl("upload"),
                                                    {"upload", "image.png", "image/png", picture}))
                       .body);
  EXPECT_EQ(Fetch(io::HttpRequest::Get(json::Text(stored, "url"))).body, picture);
  // %2F decodes to a slash, and the name must not lead out of the images folder to the accounts
  // file.
  EXPECT_EQ(Fetch(io::HttpRequest::Get(cloud.HttpUrl("images/..%2Faccounts.json"))).status, kNotFound);
}

TEST_F(SimCloud, NumbersTheDemoHomesAreasForTheLockCloud) {
  Cloud& cloud = sim->cloud();
  const auto ask = [&](const std::string& district) {
    return *json::Parse(
        Fetch(io::HttpRequest::Form(
                  cloud.HttpUrl("lockerAreas"),
                  {{"provinceName", "浙江省"}, {"cityName", "嘉兴市"}, {"districtName", district}}))
            .body);
  };
  // The ids nest by their leading digits: 33 for the province, 3304 for the city, 330402 for the
  // district.
  EXPECT_EQ(json::Get(ask("南湖区"), "data"),
            *json::Parse(R"({"provinceId": 330000, "cityId": 330400, "districtId": 330402})"));
  // Province and city are the same as before, so the district alone decides that nothing is found.
  EXPECT_EQ(json::Int(ask("秀洲区"), "code"), kNotFound);
}

// What a plain socket gets for the bytes that it sends to the HTTP port.
std::string Exchange(int port, const std::vector<std::string>& pieces) {
  std::string answer;
  bool closed = false;
  // Declared after `answer` and `closed`, so that it is destroyed before the variables its
  // handlers write to.
  io::TcpSocket socket({kLoopback, port},
                       {.onData = Unowned([&](const std::string& bytes) { answer += bytes; }),
                        .onClosed = Unowned([&](const std::string&) { closed = true; })});
  RunUntil([&] { return socket.isConnected() || closed; });
  for (const std::string& piece : pieces) {
    socket.Send(piece);
    // Stepping the loop between sends lets the pieces travel apart instead of as one block.
    RunFor(0.02);
  }
  // The blank line ends the headers; a server that closes without answering ends the wait too. The
  // short run after it collects the rest of the body.
  RunUntil([&] { return closed || answer.find("\r\n\r\n") != std::string::npos; });
  RunFor(0.05);
  return answer;
}

TEST_F(SimCloud, ReadsRequestsThatComeInPiecesAndRefusesWhatIsNotHttp) {
  const int port = sim->cloud().httpPort();
  const std::string body = "area=%E5%8D%97%E6%B9%96";
  const std::string request =
      "POST /getFloorList HTTP/1.1\r\nHost: x\r\ncontent-type: application/x-www-form-urlencoded"
      "\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body;
  // The cuts fall inside the path, after "POST /g", and inside a header name, after "content-t".
  // That name is in lower case, and the body must still be read as a form.
  EXPECT_THAT(Exchange(port, {request.substr(0, 7), request.substr(7, 40), request.substr(47)}),
              HasSubstr("HTTP/1.1 200"));
  EXPECT_EQ(json::Text(sim->cloud().LastRequest("getFloorList"), "area"), "南湖");

  // In turn: no version, another protocol, a negative length, a length with a letter after it, and
  // a chunked body.
  for (const std::string rude : {"GET nowhere\r\n\r\n", "GET / SMTP/1.0\r\n\r\n",
                                 "POST /upload HTTP/1.1\r\nContent-Length: -4\r\n\r\n",
                                 "POST /upload HTTP/1.1\r\nContent-Length: 4x\r\n\r\n",
                                 "POST /upload HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"}) {
    EXPECT_THAT(Exchange(port, {rude}), HasSubstr("HTTP/1.1 400")) << rude;
  }
}

TEST_F(SimCloud, KeepsSavingWhenTheAppRestartsUnderIt) {
  sim->Command({"device", "set", "living-tv", "volume", "1"});
  client.reset();
  // The simulator lives through this reset, and a save of the first change may still be waiting
  // when it comes. The second change must reach the file all the same.
  Singletons::Reset();
  sim->Command({"device", "set", "living-tv", "volume", "loudest"});
  RunFor(5);
  EXPECT_THAT(io::ReadFile(folder + "/simulator/accounts.json").value_or(""), HasSubstr("loudest"));
}

// The house is saved and pushed from the records as they stand, with no copy between: the text must be the
// one that the records' copy would give, escapes and all.
TEST_F(SimCloud, SavesAndPushesTheHouseAsItsCopyWouldBeWritten) {
  // The label has a quote, a backslash, a line break, a tab and a control character, which JSON
  // must all escape.
  sim->Command({"device", "set", "living-tv", "label", "客厅 \"1\"\\\n\t\x01"});
  RunFor(5);
  JsonObject stored;
  sim->cloud().accounts().ForEach([&](Account& account) { stored[account.mobile()] = account.Stored(); });
  EXPECT_EQ(io::ReadFile(folder + "/simulator/accounts.json").value_or(""), json::Write(stored));

  Account& account = *sim->cloud().lastSignedIn();
  client->messages.clear();
  sim->cloud().PushTree(account);
  ASSERT_TRUE(RunUntil([&] { return !client->messages.empty(); }));
  EXPECT_EQ(client->messages.back().route, "onHomeInfo");
  // The raw text is compared, since parsing it would hide a difference in escapes or key order.
  EXPECT_EQ(client->messages.back().text,
            json::Write(JsonObject{{"uid", account.mobile()}, {"homes", account.homes().all()}}));
}

TEST_F(SimCloud, SetsAnUnreadableStateFileAside) {
  // The old simulator must be gone before the file is replaced, or a save of its own could
  // overwrite the broken text.
  sim.reset();
  io::WriteFile(folder + "/simulator/accounts.json", "{\"1380");
  // Restart also expects its login to succeed, so the simulator has to start with usable accounts
  // despite the file.
  Restart();
  EXPECT_EQ(io::ReadFile(folder + "/simulator/accounts.json.unreadable"), "{\"1380");
}

TEST_F(SimCloud, TextsTheSameCodesForTheSameSeed) {
  const auto codes = [&](std::uint32_t seed) {
    client.reset();
    sim.reset();
    // Restart takes no seed, so the simulator is built directly; no client is needed, as the codes
    // are requested over HTTP. The folder stays the same, so what earlier runs saved in it must
    // not alter the codes.
    sim.emplace(folder, seed);
    std::vector<std::string> sent;
    // The first number comes twice, so its second code is compared as well.
    for (const char* mobile : {"13800000001", "13800000002", "13800000001"}) {
      EXPECT_TRUE(
          Fetch(io::HttpRequest::Form(sim->cloud().HttpUrl("sendVerify"), {{"userMobile", mobile}})).ok());
      sent.push_back(json::Text(sim->Command({"sms", mobile}), "code"));
    }
    return sent;
  };
  const std::vector<std::string> first = codes(7);
  EXPECT_EQ(codes(7), first);
  EXPECT_NE(codes(8), first);
}

TEST_F(SimCloud, BadCommandsGetAnError) {
  // Among these are a missing value, an unknown device, a delay that is no number, JSON that
  // breaks off, and ten devices to be spread over no rooms.
  const Words bad[] = {{},
                       {"device"},
                       {"device", "set", "living-tv"},
                       {"device", "offline", "nothing"},
                       {"fault", "delay", "soon"},
                       {"push", "onMessage", "{"},
                       {"home", "large", "10", "0"}};
  for (const Words& words : bad) EXPECT_THAT(json::Text(sim->Command(words), "error"), Not(IsEmpty()));
}

}  // namespace
}  // namespace domovane::sim
