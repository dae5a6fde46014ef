/*
 * Checks how the configuration singleton takes settings, from a JSON file or from an object given
 * in code, and what it derives from them. A faulty file must throw a SettingsError whose message
 * names the fault. Valid settings are applied one call on top of another, after which the tests
 * read back the addresses, keys and edition traits that follow from them.
 */
#include <gmock/gmock.h>

#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "tests/framework/storage_fixture.h"

namespace domovane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Settings = StorageFixture;

TEST_F(Settings, ABadFileIsRefusedWithOneLineThatNamesTheFault) {
  // Values are not converted: a port in quotes is refused like one that is out of range, and 65536
  // is one above the largest port. The "\n" in the second name is a JSON escape, and the message
  // must show it escaped again to stay on one line. The last text alone is 1 MiB, so with its key
  // the file is larger still.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"SERVER_ADR": "a"})", R"(unknown setting "SERVER_ADR")"},
      {R"({"two\nlines": 1})", R"(unknown setting "two\nlines")"},
      {R"({"SERVER_PORT": "13015"})", "SERVER_PORT must be a port"},
      {R"({"SERVER_PORT": 65536})", "SERVER_PORT must be a port"},
      {R"({"PORT": 80.5})", "PORT must be a port"},
      {R"({"CHECK_UPDATE": 1})", "CHECK_UPDATE must be true or false"},
      {R"({"PACKAGE_NAME": null})", "PACKAGE_NAME must be a text"},
      {R"({"KEY_64": "short"})", "KEY_64 must be 8 ASCII"},
      {R"({"PLATFORM": "Amiga"})", "PLATFORM must be"},
      {R"({"UPDATE_PUBLIC_KEY": "AAAA"})", "UPDATE_PUBLIC_KEY must be"},
      {"[]", "is not one JSON object"},
      {"{", "is not one JSON object"},
      {json::Write(JsonObject{{"PACKAGE_NAME", std::string(1 << 20, 'a')}}), "is larger than"},
  };
  const std::string path = folder() + "/settings.json";
  for (const auto& [content, complaint] : cases) {
    // Each case starts from a fresh configuration, so nothing that an earlier file may have set
    // can influence it.
    Restart();
    io::WriteFile(path, content);
    EXPECT_THAT([&] { CApplicationConfig::o().ApplyFile(path); },
                ThrowsMessage<SettingsError>(HasSubstr(complaint)));
  }
  // A folder exists but has no content to read, which must give the same type of error as bad
  // content.
  EXPECT_THAT([&] { CApplicationConfig::o().ApplyFile(folder()); },
              ThrowsMessage<SettingsError>(HasSubstr("cannot read")));
}

TEST_F(Settings, WhatIsLeftUnsetFollowsTheServerAndItsType) {
  auto& config = CApplicationConfig::o();
  config.Apply({{"MALL_SERVER", "mall.test"}, {"PORT", 7000}});
  // The second call keeps what the first one set: port 7000 turns up in the download address. An
  // IPv6 address gets its brackets only inside a URL, and the shop keeps port 80 whatever PORT
  // says.
  config.Apply({{"SERVER_ADDR", "::1"}});
  EXPECT_EQ(config.HTTP_SERVER_ADDR, "::1");
  EXPECT_EQ(config.DOWNLOAD_URL, "http://[::1]:7000/update/");
  EXPECT_EQ(CAppRequestUrlConfig::http_page_shop_app_index(), "http://mall.test:80/index.do");
  EXPECT_EQ(config.EZO_APPKEY, config.EZO_APPKAY_ONLINE);

  // With the develop type, DEVELOP_SERVER_ADDR takes the place of the "::1" applied before, and
  // the HTTP address and the key, neither of which was set by hand, follow it.
  config.Apply({{"SERVER_TYPE", "develop"}, {"DEVELOP_SERVER_ADDR", "dev.test"}, {"PLATFORM", "iOS"}});
  EXPECT_EQ(config.SERVER_ADDR, "dev.test");
  EXPECT_EQ(config.HTTP_SERVER_ADDR, "dev.test");
  EXPECT_EQ(config.EZO_APPKEY, config.EZO_APPKAY_DEVELOP);
  EXPECT_EQ(config.DEVICE_STATUSBAR_HEIGHT, 0);
}

// The editions that share a rule share it through their rows; one without a row has none.
TEST_F(Settings, EachEditionReadsItsRow) {
  struct Case {
    const char* edition;
    bool bath, school;
    std::string_view family;
  };
  const Case cases[] = {
      {"wendimar3", false, false, "wendimar"},
      {"bath2", true, false, "bath2"},
      {"vostra", false, true, "vostra"},
      {"no-such-edition", false, false, ""},
  };
  CApplicationConfig& config = CApplicationConfig::o();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    // The same configuration object is used for all rows, so each new edition must also undo the
    // traits of the one before it.
    config.Apply({{"PACKAGE_NAME", c.edition}});
    EXPECT_EQ(config.Isbath1App(), c.bath);
    EXPECT_EQ(config.IsSchoolApp(), c.school);
    EXPECT_EQ(config.edition().Family(), c.family);
  }
  // The loop ended on the unknown edition, so this is the speaker an edition without a row gets.
  EXPECT_EQ(config.edition().speaker, "mengmeng");
}

}  // namespace
}  // namespace domovane
