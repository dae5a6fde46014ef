/*
 * Follows the version request of a start and what its answer leads to: server addresses taken into
 * the config, an offer of a newer app, or a dialog that lets the user try again. The simulated
 * answer is shaped before the app asks; the test then works the dialog and waits until the check
 * is over. Declining a suggested app or accepting one does not stop the start, as the check goes
 * on to its end either way. Whether the new app was fetched is read from what the simulated phone
 * recorded.
 */
#include "sim/phone/phone.h"
#include "tests/update/update_journey.h"
#include "update/data_version.h"

namespace domovane {
namespace {

using sim::Fault;

constexpr char kNewApp[] = "http://127.0.0.1/2.0.apk";

class VersionCheck : public UpdateJourney {
 protected:
  // The assignment replaces the server's whole version object, so it comes before the two fields
  // are added, and anything set there earlier is lost.
  void Announce(const Json& version) {
    updates().version() = version.as_object();
    updates().version()["content"] = "发现新版本 2.0，设备控制更快更稳。";
    updates().version()["downloadUrl"] = kNewApp;
  }

  int Downloads() {
    return std::ranges::count_if(sim().Get<sim::Phone>().Calls("EnforceDownloadApk"),
                                 [](const auto& call) { return call.Text(0) == kNewApp; });
  }
};

TEST(Versions, CompareAsDottedNumbers) {
  // Parts compare as numbers: 1.9.0 comes before 1.10.0, although "9" sorts after "1" as text.
  // Further parts make a version higher unless they are zero, as the last check shows, and an
  // empty version is below 0.1.
  const std::pair<const char*, const char*> ascending[] = {
      {"1.9.0", "1.10.0"}, {"1.2", "1.2.1"}, {"9", "10"}, {"", "0.1"}, {"1.2-beta", "1.3"}};
  for (const auto& [lower, higher] : ascending) EXPECT_TRUE(CompareVersions(lower, higher) < 0) << lower;
  EXPECT_TRUE(CompareVersions("1.2", "1.2.0") == 0);
}

TEST_F(VersionCheck, SaysWhoAsksAndTakesTheServersOfItsType) {
  // Only the block named by SERVER_TYPE counts, so product's MALL_SERVER must not turn up. The
  // develop block mixes usable values with some to be ignored: a port that is a word, a port above
  // 65535, and a bare string where an object belongs.
  updates().version()["servers"] = R"({
    "product": {"MALL_SERVER": {"ip": "127.0.0.9"}},
    "develop": {
      "POMELO_URL": {"ip": "127.0.0.2", "port": "4000"},
      "WEZ_SERVER": {"v2_port": 2235, "port": "many", "platform_port": 70000},
      "ESTATE_WEB_SERVER": {"port": 8081},
      "MALL_SERVER": "127.0.0.3",
      "IMAGE_SERVER": {"ip": "127.0.0.4"},
      "RESOURCE_URL": {"ip": "127.0.0.5", "path": "/res"}}})"_json;
  Start({{"SERVER_TYPE", "develop"},
         {"PACKAGE_NAME", "vostra"},
         {"CHANNEL_NAME", "yyb"},
         {"IS_APPSTORE_REWVIEW", true}});
  ASSERT_TRUE(CheckEnds());

  const JsonObject query = cloud().LastRequest("checkAppVersion");
  EXPECT_EQ(json::Text(query, "platform"), "Android_vostra");
  EXPECT_EQ(json::Text(query, "version"), config().APP_VERSION);
  EXPECT_EQ(json::Text(query, "channel"), "yyb");
  EXPECT_EQ(RequestsEndingIn("files.hash"), 0) << "store review leaves the download server alone";

  EXPECT_EQ(config().SERVER_ADDR, "127.0.0.2");
  // Number and text are converted as the field needs: "4000" arrives here as a number, and 8081
  // below becomes text.
  EXPECT_EQ(config().SERVER_PORT, 4000);
  // Each field is judged by itself: the good v2_port is taken, while "many" and 70000 leave the
  // two ports beside it unchanged.
  EXPECT_EQ(config().WEZ_V2_PORT, 2235);
  EXPECT_EQ(config().WEZ_SERVER_PORT, 1000);
  EXPECT_EQ(config().WEZ_PLATFORM_PORT, 1234);
  EXPECT_EQ(config().ESTATE_WEB_SERVER_PORT, "8081");
  EXPECT_EQ(config().MALL_SERVER, "127.0.0.1");
  EXPECT_EQ(config().IMAGE_SERVER, "http://127.0.0.4:");
  EXPECT_EQ(config().DOWNLOAD_URL, "http://127.0.0.5:80/res/");
}

TEST_F(VersionCheck, SwitchedOffItAsksNobody) {
  Start({{"CHECK_UPDATE", false}});
  EXPECT_TRUE(CheckEnds());
  EXPECT_THAT(cloud().received(), testing::IsEmpty());
  // With nobody asked, the app's own version stands as the latest, so there is nothing newer to
  // offer.
  EXPECT_EQ(json::Text(CDataVersion::o().versionData(), "versionLast"), config().APP_VERSION);
}

TEST_F(VersionCheck, EveryKindOfFailureOffersAnotherTry) {
  AllowLog("checkAppVersion");
  cloud().faults().Add({.kind = Fault::Kind::Garble, .route = "checkAppVersion"});
  Start();
  Until(kCannotConnect);
  Shot("update_cannot_connect");

  // The garbling has to go first, or the replies below would arrive unreadable and the loop would
  // only repeat the first failure.
  cloud().faults().Clear();
  // A refusal with well-formed data, then a success whose data is no object.
  for (const Json& reply : {R"({"code": 500, "data": {}})"_json, R"({"code": 200, "data": 7})"_json}) {
    cloud().Override("checkAppVersion", reply);
    Tap(kConfirm);
    Until(kCannotConnect);
  }
  cloud().Override("checkAppVersion", std::nullopt);
  cloud().SetReachable(false);
  Tap(kConfirm);
  Until(kCannotConnect);
  EXPECT_FALSE(CheckIsOver());

  cloud().SetReachable(true);
  // Back leads on from this dialog as the button does: with the server reachable again, the check
  // runs to its end.
  Back();
  EXPECT_TRUE(CheckEnds());
}

TEST_F(VersionCheck, AServerThatTricklesItsAnswerIsTakenForASilentOne) {
  AllowLog("checkAppVersion");
  AllowLog("loadlistfile hash error");
  // A byte every ten seconds keeps any idle time-out away. The hash is asked of three addresses.
  const std::pair<const char*, double> requests[] = {{"checkAppVersion", 35},
                                                     {"update/Android/files.hash", 95}};
  // The version request has to pass before the hash is asked for, hence this order and the Clear
  // in each round. Three addresses share 95 seconds, under 32 for each, close to the 35 for a
  // single one.
  for (const auto& [route, patience] : requests) {
    cloud().faults().Clear();
    cloud().faults().Add({.kind = Fault::Kind::Trickle, .route = route, .seconds = 10});
    // The first round starts the app; the second finds the dialog of the first still up and goes
    // on from its button.
    Shows(kConfirm) ? Tap(kConfirm) : Start();
    Until(kCannotConnect, patience);
  }
  cloud().faults().Clear();
  Tap(kConfirm);
  EXPECT_TRUE(CheckEnds());
}

TEST_F(VersionCheck, ASuggestedAppMayBeDeclinedOrTaken) {
  Announce(R"({"isSuggest": true})"_json);
  Start();
  Until("text:发现新版本");
  Shot("update_suggested");
  Tap("content/cancelButton");
  EXPECT_TRUE(CheckEnds());
  EXPECT_EQ(Downloads(), 0);

  // Declining is not remembered: the next start makes the same offer.
  Restart();
  Tap(kConfirm);
  EXPECT_TRUE(CheckEnds());
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(VersionCheck, ARequiredAppCannotBeDeclined) {
  // With both flags set the requirement wins: there is no cancel button, and Back leaves the
  // dialog up and the check waiting.
  Announce(R"({"isSuggest": true, "isEnforce": true})"_json);
  Start();
  Until("text:发现新版本");
  Back();
  EXPECT_FALSE(Shows("content/cancelButton"));
  EXPECT_FALSE(CheckIsOver());

  Tap(kConfirm);
  EXPECT_TRUE(CheckEnds());
  EXPECT_EQ(Downloads(), 1);
  EXPECT_FALSE(Shows("text:发现新版本"));
}

TEST_F(VersionCheck, OnIosTheRequirementStaysUpAndAReviewedVersionShowsTheDemo) {
  // The app's 1.10 is above the reviewed 1.9 only when compared as numbers, 10 against 9. That
  // alone turns the review setting on, as Start is not given it.
  Announce(R"({"isEnforce": true, "versionForAppleReview": "1.9"})"_json);
  Start({{"PLATFORM", "iOS"}, {"APP_VERSION", "1.10"}});
  Tap(kConfirm);
  // The second tap proves that the dialog outlived the first. Each tap opens the address again,
  // hence two entries below, while the check ends behind the dialog.
  Tap(kConfirm);
  EXPECT_TRUE(CheckEnds());
  EXPECT_TRUE(Shows("text:发现新版本"));
  EXPECT_THAT(sim().Get<sim::Phone>().openedUrls(), testing::ElementsAre(kNewApp, kNewApp));
  EXPECT_TRUE(config().IS_APPSTORE_REWVIEW);
  EXPECT_EQ(Json(cloud().LastRequest("checkAppVersion")),
            R"({"channel": "aaa", "platform": "iOS_ravendo", "version": "1.10"})"_json);
}

}  // namespace
}  // namespace domovane
