// The HTTP clients against the simulated cloud.
#include <filesystem>

#include "framework/dialogs/loading_view.h"
#include "net/http_manager.h"
#include "net/https_forms.h"
#include "net/image_uploader.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

// Await lets a test read top to bottom: it hands over a request that takes a callback and gets
// back the reply that the callback was given.
class Http : public Journey {
 protected:
  void SetUp() override {
    cloud().OnHttp("echo", [](sim::HttpCall& call) { call.Reply(call.body); });
    cloud().OnHttp("page", [](sim::HttpCall& call) { call.Send("<html>", "text/html"); });
    // The estate's requests go to these paths of the cloud's port, not to the estate's own server.
    Start({{"ESTATE_WEB_SERVER_PORT", std::to_string(cloud().httpPort())}});
  }

  // Runs `request` with a callback, and then the app until that has been called.
  template <class Reply = Json>
  Reply Await(auto request) {
    // An optional, since a reply may itself equal an empty Reply: the page route answers a plain
    // request with null, which must still count as having arrived.
    std::optional<Reply> reply;
    request(Callback<const Reply&>(Bind([&](const Reply& given) { reply = given; })));
    EXPECT_TRUE(WaitFor([&] { return reply.has_value(); }));
    return reply.value_or(Reply());
  }

  Json Ask(std::string_view route, const JsonObject& message, HttpMethod method) {
    return Await([&](auto done) { CHttpManager::o().Request(route, message, done, method, Busy::Shown); });
  }
};

TEST_F(Http, QueriesAndFormsArriveAsTheyWereGiven) {
  // The characters are those that part or encode fields: an unescaped & would cut "a&b" in two,
  // and a bare + would be read as a space. The null field is left out, and the other values arrive
  // as text, 2.5 as "2.5" and [1] as "[1]".
  const JsonObject message = json::Object(R"({"a&b": "灯=1 +%#", "none": null, "n": 2.5, "list": [1]})"_json);
  for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Post}) {
    EXPECT_EQ(json::Get(Ask("echo", message, method), "data"),
              R"({"a&b": "灯=1 +%#", "n": "2.5", "list": "[1]"})"_json);
  }
  EXPECT_EQ(json::Get(Ask("echo", {}, HttpMethod::Get), "data"), "{}"_json);
  // A POST without fields still carries one, "1", where the empty GET carries none.
  EXPECT_EQ(json::Get(Ask("echo", {}, HttpMethod::Post), "data"), R"({"1": "1"})"_json);
}

TEST_F(Http, EachReplyShapeHasItsOwnFailures) {
  cloud().OnHttp("gone", [](sim::HttpCall& call) { call.status = 404; });
  const auto typed = [&](const char* route) {
    return Await<ResponseData<Json>>(
        [&](auto done) { CHttpManager::o().RequestEstate(route, {}, done, HttpMethod::Get, Busy::Hidden); });
  };
  const auto camera = [&](const char* route) {
    return Await<ResponseDataYS<Json>>(
        [&](auto done) { CHttpManager::o().RequestYS(route, {}, done, HttpMethod::Post, Busy::Hidden); });
  };

  // An HTTP failure and a body that is no JSON are told apart: a plain request gets code 203 or
  // null, the typed ones 203 or 202, which the camera's type holds as text.
  EXPECT_EQ(Ask("gone", {}, HttpMethod::Get), R"({"code": 203, "codetxt": "HTTP 404"})"_json);
  EXPECT_EQ(Ask("page", {}, HttpMethod::Get), nullptr);
  EXPECT_EQ(typed("gone").code, 203);
  EXPECT_EQ(typed("page").code, 202);
  EXPECT_EQ(camera("gone").msg, "HTTP 404");
  EXPECT_EQ(camera("page").code, "202");
  EXPECT_EQ(camera("echo").code, "200");

  // A server that takes the request and never answers is given up on, so that no caller waits for ever.
  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "echo", .once = true});
  // Null stands for no answer yet, so the wait below ends only at a reply that is something else,
  // here the client's own timeout.
  Json unanswered;
  CHttpManager::o().Request("echo", {}, Bind([&](const Json& reply) { unanswered = reply; }),
                            HttpMethod::Post, Busy::Shown);
  EXPECT_TRUE(WaitFor([&] { return !unanswered.is_null(); }, 40));
  EXPECT_EQ(unanswered, R"({"code": 203, "codetxt": "Request timeout"})"_json);
  EXPECT_EQ(LoadingView::showCount(), 0);
}

TEST_F(Http, AFormToAThirdPartyReportsOnlyAnAnswer) {
  AllowLog("HTTPS request failed");
  CHttpsManger& https = CHttpsManger::o();
  for (const std::string& url : {cloud().HttpUrl("page"), std::string("https://127.0.0.1:1/")}) {
    // Nothing waits for these two calls. The requests awaited below run the app meanwhile, and a
    // callback in that time fails the test.
    https.httpsRequest(url, {}, [] { FAIL(); });
  }
  const Json reply = Await([&](auto done) {
    https.httpsRequest(cloud().HttpUrl("echo"), {{"a", "1&2"}}, done);
  });
  EXPECT_EQ(json::Get(reply, "data"), R"({"a": "1&2"})"_json);
  EXPECT_EQ(Await<ResponseDataYS<Json>>([&](auto done) {
              https.httpsRequestD(cloud().HttpUrl("page"), {}, done);
            }).code,
            "202");
}

TEST_F(Http, AReplySavedToAFileReplacesItOnlyWhenWhole) {
  cloud().OnHttp("gone", [](sim::HttpCall& call) { call.status = 404; });
  const std::string file = dataDir() + "/saved/page";
  io::WriteFile(file, "old");
  io::HttpTransfers transfers;
  // The page's body is six bytes, so a limit of 5 refuses it and 6 just lets it through. The
  // success comes last, as the failures before it expect the "old" that it replaces.
  const std::tuple<const char*, std::int64_t, const char*, const char*> cases[] = {
      {"page", 5, "Reply too large", "old"},
      {"gone", 100, "HTTP 404", "old"},
      {"page", 6, "", "<html>"},
  };
  for (const auto& [route, maxBytes, error, content] : cases) {
    auto request = io::HttpRequest::Get(cloud().HttpUrl(route));
    request.maxBytes = maxBytes;
    request.saveTo = file;
    const auto response =
        Await<io::HttpResponse>([&](auto done) { transfers.Start(request, std::move(done)); });
    EXPECT_EQ(response.error, error);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(io::ReadFile(file), content);
    // The one entry is the saved file itself; a partial download left behind would be a second.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir() + "/saved"), {}), 1) << "no draft";
  }
}

TEST_F(Http, UploadsAtOnceEachReportToTheirOwnCaller) {
  cloud().OnHttp("upload", [](sim::HttpCall& call) {
    call.reply = {{"messageId", call.upload == "good" ? 4 : 1}, {"url", call.upload}, {"message", "no"}};
  });
  Json first;
  // Started and not awaited, so that the second upload overlaps it. The cloud answers each with
  // its own name, and messageId 4 becomes code "200", the 1 of the other "500".
  ImageUploader::o().uploaderImage("good", Bind([&](const Json& result) { first = result; }));
  const auto uploadBad = [](auto done) { ImageUploader::o().uploaderImage("bad", done); };
  EXPECT_EQ(Await(uploadBad), R"({"code": "500", "msg": "no"})"_json);
  WaitFor([&] { return !first.is_null(); });
  EXPECT_EQ(first, R"({"code": "200", "url": "good"})"_json);

  cloud().SetReachable(false);
  EXPECT_EQ(Await(uploadBad), R"({"code": "500"})"_json);
}

}  // namespace
}  // namespace domovane
