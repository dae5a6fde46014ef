// A whole journey with the debug log on: no password, token or key may be written.
#include <algorithm>

#include "account/model/auth.h"
#include "base/text.h"
#include "framework/config/application_config.h"
#include "framework/core/screens.h"
#include "tests/robust/robust.h"

namespace domovane {
namespace {

class Secrets : public robust::QuietJourney {};

TEST_F(Secrets, StayOutOfTheDebugLog) {
  AllowLog("no screen is bound to");
  SignIn({{"IS_DEBUG", true}});
  const std::string token = CDataAuth::o().token();
  ASSERT_FALSE(token.empty());
  robust::Random random(robust::Seed());
  std::vector<const AnyScreenId*> bound;
  for (const AnyScreenId* id : AnyScreenId::All()) {
    if (Screens::IsBound(*id)) bound.push_back(id);
  }
  for (int screens = 0; screens < robust::Steps(30, 300); ++screens) {
    try {
      Open(*random.Pick(bound));
      Back();
    } catch (const DriverError&) {
    }
  }
  Restart();  // which signs in with the stored token
  Wait(3);

  // The requests themselves were written, the login's among them.
  EXPECT_TRUE(std::ranges::any_of(
      log(), [](const std::string& line) { return text::Contains(line, "login;senddata"); }));
  const std::string secrets[] = {sim::demo::kPassword, token, CApplicationConfig::o().KEY_64};
  for (const std::string& line : log()) {
    for (const std::string& secret : secrets) EXPECT_FALSE(text::Contains(line, secret)) << line;
  }
}

}  // namespace
}  // namespace domovane
