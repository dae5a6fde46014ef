/*
 * Checks the encrypted file store, the data modules and preferences that keep values on disk, and
 * the digest helpers, mostly by looking at the real files in the fixture's folder. A save is
 * written at once when asked to be; otherwise it waits in memory until a timer or FlushData writes
 * it, and a load meanwhile finds the waiting value. Restart drops everything in memory, so
 * whatever is read after it came from disk.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "framework/config/application_config.h"
#include "framework/store/data_module.h"
#include "framework/store/preferences.h"
#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

namespace fs = std::filesystem;

struct Reading {
  std::string room;
  double temperature = 0;
};
// The description lets the store turn a Reading into JSON and back, with the member names as keys,
// so renaming a member changes the file format.
BOOST_DESCRIBE_STRUCT(Reading, (), (room, temperature))

struct SensorData : CUserDataModule<SensorData> {
  SensorData() : CUserDataModule("SensorData") {}
};

// Its values belong to no user and lie directly in the data folder, while those of SensorData go
// into a folder for the current user.
struct SharedData : CDataModuleBase<SharedData> {
  SharedData() : CDataModuleBase("SharedData") {}
};

class Store : public StorageFixture {
 protected:
  static CToolDataStore& store() { return CToolDataStore::o(); }
  // Right only for values without a user and for keys that need no escaping.
  std::string FileOf(const std::string& key) const { return folder() + "/data/data_" + key; }

  std::set<std::string> FilesOnDisk() const {
    std::set<std::string> files;
    // The iterator does not descend into linked folders, so files behind such a link are not
    // listed.
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder()));
    }
    return files;
  }
};

TEST_F(Store, FilesAreDesCbcInBase64AndPrivate) {
  // The key must be in place before the save, which encrypts and writes at once because of its
  // last argument.
  CApplicationConfig::o().Apply({{"KEY_64", "12345678"}});
  store().SaveData(JsonObject{{"room", "客厅"}, {"t", 22.5}}, "key", true);

  // As `openssl enc -des-cbc -base64` gives it, with the key as the vector too.
  EXPECT_EQ(io::ReadFile(FileOf("key")), "X/OlOfFVSoFwpewH9gV802eSNjtA65vtk0jZ9+zvxII=");
  // Equality, not a mask: a permission for the group or for others would fail the test.
  EXPECT_EQ(fs::status(FileOf("key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Store, SavingCostsNothingUntilTheFlushWritesTheLatestState) {
  const auto shared = std::make_shared<Reading>(Reading{"卧室", 20});
  int serialised = 0;
  // The store is given the pointer, not a text, so the change of temperature made below, after the
  // save, still reaches the file.
  store().SaveData(shared, "shared");
  for (int save = 0; save < 100; ++save) {
    // The callback counts how often it is run. A hundred saves under one key must end in a single
    // run, the one for the write.
    store().SaveData([&] { return JsonArray{++serialised}; }, "lazy");
  }
  shared->temperature = 21.5;
  // The flush falls between 2.9 and 3.1 s after the saves. Until then the folder stays empty and a
  // load gives back the very same object.
  Pass(2.9);
  EXPECT_EQ(store().LoadData<std::shared_ptr<Reading>>("shared"), shared);
  EXPECT_THAT(FilesOnDisk(), testing::IsEmpty());

  Pass(0.2);
  // A second period shows that the timer does not write again when nothing new was saved: the
  // count stays at 1.
  Pass(3.1);
  Restart();
  EXPECT_EQ(serialised, 1);
  EXPECT_EQ(store().LoadData<Reading>("shared")->temperature, 21.5);
  EXPECT_EQ(json::Write(store().LoadData("shared")), R"({"room":"卧室","temperature":21.5})");
}

TEST_F(Store, WhatCannotBeReadLoadsAsNothingAndStays) {
  // A saved null is a real file with the text "null", and not the removal of the key.
  store().SaveData(nullptr, "none", true);
  EXPECT_EQ(CToolDataStore::Decode(*io::ReadFile(FileOf("none"))), "null");

  // Each entry fails at a different depth. "AAAA" is sound base64 but gives 3 bytes, no whole DES
  // block; the longer one gives exactly one block of 8 bytes. The last two decrypt well, but one
  // is JSON cut short and the other a bare number.
  const std::string damaged[] = {"",
                                 "not base64!",
                                 "AAAA",
                                 "AAAAAAAAAAA=",
                                 "====",
                                 CToolDataStore::Encode("{\"cut\":"),
                                 CToolDataStore::Encode("7")};
  for (const std::string& content : damaged) {
    io::WriteFile(FileOf("key"), content);
    EXPECT_TRUE(store().LoadData("key").is_null()) << content;
    EXPECT_FALSE(store().LoadData<Reading>("key")) << content;
    // Loading must leave the damaged file as it was, neither deleting nor rewriting it.
    EXPECT_EQ(io::ReadFile(FileOf("key")), content);
  }
}

TEST_F(Store, AFileLargerThanAnyValueCountsAsDamaged) {
  // Sound in every other way, so that only its size can refuse it.
  const std::string text(CToolDataStore::kLargestFile * 3 / 4 + 100, 'a');
  // Base64 turns 3 bytes into 4 characters, so three quarters of the limit plus 100 bytes comes
  // out at least 133 characters above it.
  io::WriteFile(FileOf("key"), CToolDataStore::Encode(json::Write(JsonArray{text})));
  ASSERT_GT(fs::file_size(FileOf("key")), CToolDataStore::kLargestFile);
  EXPECT_TRUE(store().LoadData("key").is_null());
  EXPECT_TRUE(fs::exists(FileOf("key")));
}

// Links stand in for a user's folder, for a value's file and for a folder to be removed. The file
// they lead to is properly encoded, so a load that followed a link would succeed and be noticed.
TEST_F(Store, NoLinkInsideTheDataFolderIsFollowed) {
  const std::string outside = folder() + "-outside";
  const std::string planted = CToolDataStore::Encode(R"(["planted"])");
  io::WriteFile(outside + "/data_KDataSensor", planted);
  fs::create_directories(folder() + "/data");
  fs::create_directory_symlink(outside, folder() + "/data/13800000000");
  fs::create_symlink(outside + "/data_KDataSensor", folder() + "/data/data_linked");
  fs::create_directory_symlink(outside, folder() + "/update-staging");

  EXPECT_TRUE(store().LoadData("KDataSensor", "13800000000").is_null());
  EXPECT_TRUE(store().LoadData("linked").is_null());
  store().SaveData(JsonArray{"user"}, "KDataSensor", false, "13800000000");
  store().SaveData(JsonArray{"linked"}, "linked");
  store().FlushData();
  // The slash at the end matters: the system resolves such a path to the folder behind the link,
  // yet only the link itself may go.
  io::Remove(folder() + "/update-staging/");

  EXPECT_EQ(io::ReadFile(outside + "/data_KDataSensor"), planted);
  EXPECT_EQ(store().LoadData("linked"), JsonArray{"linked"}) << "the link gives way to a file";
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder() + "/update-staging")));
  // This folder lies beside the fixture's own, which is all that the fixture removes.
  io::Remove(outside);
}

TEST_F(Store, AValueThatFailsToEncodeKeepsTheOldOneAndItsNeighbours) {
  store().SaveData(JsonArray{1}, "key", true);
  // The callback runs at the flush, not here. Its exception must not leave FlushData, nor keep
  // "other" from being written, nor touch the file that already holds the old value.
  store().SaveData([]() -> Json { throw std::runtime_error("broken"); }, "key");
  store().SaveData(JsonArray{2}, "other");
  store().FlushData();
  EXPECT_EQ(store().LoadData("key"), JsonArray{1});
  EXPECT_EQ(store().LoadData("other"), JsonArray{2});
}

TEST_F(Store, EachUserHasAFolderThatNoNameCanLeave) {
  std::string user;
  // The source is asked again at each use, so assigning to the captured variable is enough to
  // switch users.
  store().SetUserSource([&] { return user; });
  // The length is given with the last key because a plain literal would end at its zero byte.
  const std::pair<std::string, std::string> saves[] = {
      {"13800000000", "KDataSensor"}, {"..", "a"}, {"/etc", "../../b"}, {"u", std::string("c\0d", 3)}};
  for (const auto& [name, key] : saves) {
    user = name;
    SensorData::o().SaveData(JsonArray{name}, key);
  }
  SharedData::o().SaveData(JsonArray{"all"}, "KDataSensor");
  store().FlushData();

  // A user named ".." becomes "%2E%2E", as a folder of that name would lead upwards. In a key the
  // dots may stay, since "data_" stands before them, and only the slashes are escaped. The shared
  // value and the first user's have the same key but separate files.
  EXPECT_THAT(FilesOnDisk(), testing::UnorderedElementsAre(
                                 "data/data_KDataSensor", "data/13800000000/data_KDataSensor",
                                 "data/%2E%2E/data_a", "data/%2Fetc/data_..%2F..%2Fb", "data/u/data_c%00d"));
  for (const auto& [name, key] : saves) {
    user = name;
    EXPECT_EQ(SensorData::o().LoadData(key), JsonArray{name});
  }
}

TEST_F(Store, TheDraftsThatAKillLeftGoAtTheNextStart) {
  // A kill between a draft's opening and its rename leaves it beside the file, which kept the old value.
  store().SaveData(JsonArray{"old"}, "key", true);
  store().SaveData(JsonArray{"user"}, "KDataSensor", true, "13800000000");
  const std::string outside = folder() + "-outside";
  io::WriteFile(outside + "/.draft-Kept01", "not ours");
  // The first three names begin with ".draft-" and must go. The last two only resemble them, one
  // with the mark in the middle and one without the dot, and must stay.
  const std::string drafts[] = {"data/.draft-aB3xQz", "data/13800000000/.draft-Zz9yY8",
                                "update/.draft-q1w2e3", "preferences.json.draft-no", "data/draft-notone"};
  for (const std::string& draft : drafts) io::WriteFile(folder() + "/" + draft, "{\"half\":");
  fs::create_symlink(outside + "/.draft-Kept01", folder() + "/data/.draft-linked");
  // The cleaning must not enter this link, behind which lies a file with a draft's name.
  fs::create_directory_symlink(outside, folder() + "/data/elsewhere");

  // Nothing is loaded or saved before the folder is listed, so the cleaning has to happen within
  // the restart itself.
  Restart();
  EXPECT_THAT(FilesOnDisk(),
              testing::UnorderedElementsAre("data/data_key", "data/13800000000/data_KDataSensor",
                                            "preferences.json.draft-no", "data/draft-notone"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder() + "/data/.draft-linked")));
  EXPECT_EQ(io::ReadFile(outside + "/.draft-Kept01"), "not ours") << "a link is not followed";
  EXPECT_EQ(store().LoadData("key"), JsonArray{"old"});
  io::Remove(outside);
}

TEST_F(Store, PreferencesSurviveARestartAndADamagedFile) {
  // The text is cut off in the middle of a key. Reading gives the caller's default, and the next
  // SetString replaces the file with a sound one.
  io::WriteFile(folder() + "/preferences.json", "{\"currentHo");
  EXPECT_EQ(Preferences::o().GetString("currentHome", "first"), "first");
  Preferences::o().SetString("currentHome", "second");
  Restart();
  EXPECT_EQ(Preferences::o().GetString("currentHome", "first"), "second");

  // The JSON is valid, so only its size, 1 MiB of text and more, can be the reason to refuse it.
  io::WriteFile(folder() + "/preferences.json",
                json::Write(JsonObject{{"currentHome", std::string(1 << 20, 'x')}}));
  Restart();
  EXPECT_EQ(Preferences::o().GetString("currentHome", "first"), "first") << "too large to be one";
}

TEST_F(Store, DigestsOfTextsAreUpperCaseAndOfFilesLowerCase) {
  io::WriteFile(folder() + "/abc", "abc");
  EXPECT_EQ(CPathUtils::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(CPathUtils::Md5file(folder() + "/abc"), "900150983cd24fb0d6963f7d28e17f72");
  // A missing file is an error and does not give the digest of an empty text.
  EXPECT_THROW(CPathUtils::Md5file(folder() + "/missing"), std::runtime_error);
}

}  // namespace
}  // namespace domovane
