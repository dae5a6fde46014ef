/*
 * Drives the start-up check against a simulated server and looks at what ends up in the update
 * folder and on the login page. A check reads files.hash, then the list in the folder which that
 * hash names, then the files that changed. Downloads land under dataDir()/update, and a bundle
 * that is already loaded shows its new version at the next start only, so several tests start the
 * app twice. Failures are told by the dialog that comes up and by counting requests, which add up
 * over the starts of one test.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "base/text.h"
#include "framework/store/paths.h"
#include "platform/io/files.h"
#include "tests/update/update_journey.h"
#include "update/check_update.h"
#include "update/file_list.h"

namespace domovane {
namespace {

constexpr char kLoginBundle[] = "update/ui/replaceui.ab";
// Both phrases are four characters of three bytes each in UTF-8, 12 bytes in all; a replacement of
// another length would shift whatever lies behind it in the bundle.
constexpr char kPackedWords[] = "忘记密码";
constexpr char kNewWords[] = "找回密码";

class ResourceUpdate : public UpdateJourney {
 protected:
  // Bundles are not compressed, so words of the same length can be swapped in place.
  static std::string ChangedLoginBundle() {
    return text::ReplaceAll(io::ReadFile(io::PackedAssetsFolder() + "/" + kLoginBundle).value(), kPackedWords,
                            kNewWords);
  }

  // A "text:" selector finds the words within a longer text, where "text=" wants the whole of it.
  static bool ShowsWords(const std::string& words) { return Shows("text:" + words); }
  std::string Downloaded(const std::string& name) const { return dataDir() + "/update/" + name; }

  static std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code, a folder that does not exist yields no entries instead of an exception,
    // so an absent folder and an empty one look the same to the caller.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
      if (!entry.is_directory()) names.push_back(entry.path().filename());
    }
    return names;
  }

  // Two full checks: the first fetches what was published before the call, the second runs with it
  // in place. Settings and published files must therefore be ready beforehand.
  void StartAndRestart(JsonObject settings = {}) {
    Start(std::move(settings));
    ASSERT_TRUE(CheckEnds());
    EXPECT_TRUE(ShowsWords(kPackedWords)) << "a package that is loaded changes at the next start";
    Restart();
    ASSERT_TRUE(CheckEnds());
  }

  // The path is relative to update/Android/: Serve("files.hash", "release") makes "release" the
  // folder that the list and the files are then asked from.
  void Serve(const std::string& path, const std::string& content) {
    cloud().OnHttp("update/Android/" + path, [content](sim::HttpCall& call) { call.Send(content); });
  }

  // The first `failures` requests for the file get other bytes than those listed, as many of them.
  void ServeBadly(const std::string& name, const std::string& content, int failures) {
    // The lambda keeps its own count, which `mutable` lets it lower: with 5 failures, requests one
    // to five get question marks and the sixth the content. The right length leaves only the
    // checksum to tell them apart. The route takes the hash of this moment, so everything has to
    // be published first.
    cloud().OnHttp("update/Android/" + updates().hash() + "/" + name, [=](sim::HttpCall& call) mutable {
      call.Send(failures-- > 0 ? std::string(content.size(), '?') : content);
    });
  }
};

TEST_F(ResourceUpdate, APublishedPackageShowsFromTheNextStartUntilItIsWithdrawn) {
  updates().PublishSigned(kLoginBundle, ChangedLoginBundle());
  StartAndRestart();
  EXPECT_TRUE(ShowsWords(kNewWords));
  EXPECT_EQ(RequestsEndingIn(".ab"), 1) << "only the changed file, and only once";
  EXPECT_EQ(RequestsEndingIn("files.txt"), 1) << "a known hash needs no list";

  // A withdrawal needs two starts as well: the first one's check learns of it when the login page
  // may already be loaded, and the second shows the packed bundle.
  updates().Withdraw();
  Restart();
  ASSERT_TRUE(CheckEnds());
  Restart();
  EXPECT_TRUE(ShowsWords(kPackedWords));
}

TEST_F(ResourceUpdate, ThePackToolPublishesWhatTheAppAccepts) {
  const std::string work = dataDir() + "/publisher";
  io::WriteFile(work + "/assets/" + kLoginBundle, ChangedLoginBundle());
  // Doubled braces are fmt's escape for single ones, so the file reads {"files":
  // {"update/ui/replaceui.ab": {}}}: a name alone, with no checksum or size.
  io::WriteFile(work + "/assets/files.txt", fmt::format(R"({{"files": {{"{}": {{}}}}}})", kLoginBundle));
  // The public key is what keygen prints, and publish signs with the file `key`. As && joins the
  // steps, the exit status is zero only if each of them succeeded.
  const std::string script =
      fmt::format("cd '{0}' && '{1}' keygen key >public && '{1}' publish assets key site >hash", work,
                  DOMOVANE_PACK_TOOL);
  ASSERT_EQ(std::system(script.c_str()), 0);
  cloud().OnHttp("update/", [work](sim::HttpCall& call) {
    call.SendFile(work + "/site", text::ReplaceAll(call.path, "update/Android/", ""));
  });

  // The app has to check signatures against the key just made, so the setting is replaced before
  // the first start.
  sim().settings()["UPDATE_PUBLIC_KEY"] = io::ReadFile(work + "/public").value();
  StartAndRestart();
  EXPECT_TRUE(ShowsWords(kNewWords));
}

TEST_F(ResourceUpdate, ADownloadThatCannotBeTrustedGivesWayToThePackedCopy) {
  AllowLog("has no valid signature");
  // The same bytes under a second name, signed for that name; the second spoiler moves this file
  // into the login bundle's place.
  updates().PublishSigned("update/ui/other.ab", ChangedLoginBundle());
  updates().PublishSigned(kLoginBundle, ChangedLoginBundle());
  StartAndRestart();
  const std::string path = Downloaded(kLoginBundle);
  const std::string good = io::ReadFile(path).value();

  // The order counts. Each round begins with the good file again, but nothing puts the public key
  // back, so the row that empties it comes last.
  const std::pair<const char*, std::function<void()>> spoilers[] = {
      {"unsigned", [&] { io::WriteFile(path, ChangedLoginBundle()); }},
      {"signed under another name", [&] { io::MoveFile(Downloaded("update/ui/other.ab"), path); }},
      {"cut short", [&] { io::WriteFile(path, good.substr(0, 40)); }},
      {"missing", [&] { io::Remove(path); }},
      {"no public key", [&] { sim().settings()["UPDATE_PUBLIC_KEY"] = ""; }},
  };
  for (const auto& [fault, spoil] : spoilers) {
    io::WriteFile(path, good);
    spoil();
    Restart();
    EXPECT_TRUE(CheckEnds()) << fault;
    EXPECT_TRUE(ShowsWords(kPackedWords)) << fault;
  }
}

TEST_F(ResourceUpdate, ASignedPackageThatCannotBeUsedGivesWayToThePackedCopy) {
  AllowLog("the downloaded package replaceui is unusable; using the packed one");
  // Both damaged bundles are published with a valid signature, so they fail only when they are
  // loaded. Each edit puts in as many bytes as it takes out, which leaves the rest of the bundle
  // where it was.
  std::string unreadable = ChangedLoginBundle();
  unreadable.replace(8, 4, "\x7f\xff\xff\xf0");  // where its tree begins
  const std::pair<const char*, std::string> damages[] = {
      {"unreadable", unreadable},
      {"with screens that do not build",
       text::ReplaceAll(ChangedLoginBundle(), "import QtQuick", "import Qt@uick")},
  };
  Start();
  for (const auto& [damage, bundle] : damages) {
    updates().PublishSigned(kLoginBundle, bundle);
    // The first start downloads it, the second uses it.
    for (int start = 0; start < 2; ++start) {
      Restart();
      ASSERT_TRUE(CheckEnds()) << damage;
    }
    EXPECT_TRUE(ShowsWords(kPackedWords)) << damage;
  }
}

TEST_F(ResourceUpdate, AFailedRunChangesNothingAndCanBeRepeated) {
  AllowLog("_OnDownloadFileError img/b.png");
  updates().Publish("img/a.png", "first a");
  Start();
  ASSERT_TRUE(CheckEnds());
  const std::string firstHash = updates().hash();

  updates().Publish("img/a.png", "second a");
  updates().Publish("img/b.png", "b");
  ServeBadly("img/b.png", "b", 5);  // Three tries fail the first run; the second succeeds at its third.
  Restart();
  Until(kFilesFailed);
  // Only b.png failed, yet neither the new a.png nor the new list is in place: they change
  // together once everything has arrived, so the folder still matches the hash it records.
  EXPECT_EQ(io::ReadFile(Downloaded("img/a.png")), "first a");
  EXPECT_EQ(FileList::Load(Downloaded("files_remote.txt")).hash(), firstHash);
  EXPECT_FALSE(CheckIsOver());

  Tap(kConfirm);
  ASSERT_TRUE(CheckEnds());
  EXPECT_EQ(RequestsEndingIn("b.png"), 6);
  EXPECT_EQ(io::ReadFile(Downloaded("img/a.png")), "second a");
  EXPECT_EQ(CPathUtils::o().GetLocalImgUrl("b.png"), "file://" + Downloaded("img/b.png"));
  EXPECT_TRUE(WaitFor([] { return !Shows("progressText"); }));
}

TEST_F(ResourceUpdate, AFileThatOutgrowsItsListingIsRefusedAndLeavesNoTrace) {
  AllowLog("failed Reply too large");
  AllowLog("_OnDownloadFileError img/a.png");
  const std::string content = "abcdef";
  // The checksum is right and the size is one too small, 5 for 6 bytes, so the size alone must
  // cause the refusal. The list is served by hand because it has to disagree with its file.
  const JsonObject entry{{"md5", crypto::Md5(content)}, {"size", content.size() - 1}};
  Serve("release/files.txt", json::Write(JsonObject{{"files", JsonObject{{"img/a.png", entry}}}}));
  Serve("release/img/a.png", content);
  Serve("files.hash", "release");
  Start();
  Until(kFilesFailed);
  EXPECT_EQ(RequestsEndingIn("a.png"), 3);
  EXPECT_THAT(FilesIn(dataDir() + "/update-staging"), testing::IsEmpty());
  EXPECT_FALSE(io::FileExists(Downloaded("img/a.png")));
}

TEST_F(ResourceUpdate, NamesThatLeaveTheUpdateFolderFailTheRun) {
  AllowLog("_OnDownloadFileError");
  // The hash becomes a folder name in the next address, so one that climbs out is turned down
  // before any list is asked for.
  Serve("files.hash", "../elsewhere");
  Start();
  Until(kFilesFailed);

  Serve("files.hash", "release");
  // Three ways out of the folder: straight up, up again after a step into img, and an absolute
  // path. Checksum and size fit the content, so only the name can fail the run.
  for (const std::string& name : {std::string("../data/x"), std::string("img/../../x"), dataDir() + "/x"}) {
    const JsonObject entry{{"md5", crypto::Md5("x")}, {"size", 1}};
    Serve("release/files.txt", json::Write(JsonObject{{"files", JsonObject{{name, entry}}}}));
    Tap(kConfirm);
    Until(kFilesFailed);
  }
  // One list for each of the three names and none for the bad hash. The names are judged before
  // any file is fetched, hence no request for x.
  EXPECT_EQ(RequestsEndingIn("files.txt"), 3);
  EXPECT_EQ(RequestsEndingIn("/x"), 0);
}

TEST_F(ResourceUpdate, AnUnreadableListIsAskedForThreeTimesAndThenByTheUser) {
  AllowLog("loadlistfile");
  Serve(updates().hash() + "/files.txt", "<html>");
  Start();
  Until(kCannotConnect);
  EXPECT_EQ(RequestsEndingIn("files.txt"), 3);

  // Publishing changes the hash, and with it the address of the list, so the retry no longer meets
  // the page served above.
  updates().Publish("img/a.png", "a");
  Tap(kConfirm);
  EXPECT_TRUE(CheckEnds());
}

TEST_F(ResourceUpdate, ALargeDownloadAsksFirstAndShowsItsProgress) {
  // The sizes add up to (ALERT_SIZE - 2) + 1 + 1, exactly ALERT_SIZE, so the question already
  // comes at the limit itself.
  updates().Publish("img/a.png", std::string(CheckUpdate::ALERT_SIZE - 2, 'a'));
  updates().Publish("img/b.png", "b");
  updates().Publish("img/c.png", "c");
  cloud().faults().Add({.kind = sim::Fault::Kind::Delay,
                        .route = "update/Android/" + updates().hash() + "/img/c.png",
                        .seconds = 3});
  Start();
  Until("text=需要更新5.00M资源，点击确定进行更新。");
  // Back is no consent and does not close the question: nothing is fetched, and the button is
  // still there to tap.
  Back();
  EXPECT_EQ(RequestsEndingIn(".png"), 0);

  Tap(kConfirm);
  // Progress counts files, not bytes: with c.png held back, two of three are done, which is 67%,
  // where the bytes would round to 100%. The delay makes this state last long enough to be seen.
  Until("text=67%");
  Shot("UpdateResourceView");
  EXPECT_TRUE(CheckEnds());
}

}  // namespace
}  // namespace domovane
