/*
 * Checks the page of a lock that takes typed commands: an empty one is stopped on the page, a
 * typed one goes out in a remoteControll request, and its text stays for sending again.
 */
#include "navigation/lock.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

class CommandLock : public Journey {};

TEST_F(CommandLock, SendsTheCommandAsTypedAndKeepsIt) {
  SignIn();
  Sim("device offline showroom-lock");
  OpenDevice("showroom-lock");
  UntilScreen(screen::CModuleSmartLockqvmView);
  EXPECT_FALSE(Shows("控制界面设备掉线提示")) << "an offline lock still takes commands";
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=请先输入命令"));
  EXPECT_TRUE(cloud().Requests("remoteControll").empty());

  Type("text_name", "AA 55 01 \"open\"");
  Tap("btn_ok");
  // The quotation marks inside the command must survive the JSON escaping.
  EXPECT_EQ(json::Get(cloud().LastRequest("remoteControll"), "props"),
            R"([{"name": "transmitData", "method": "set", "value": "AA 55 01 \"open\""}])"_json);
  EXPECT_EQ(TextOf("text_name"), "AA 55 01 \"open\"");
  Wait(2);
  Tap("btn_ok");
  EXPECT_EQ(cloud().Requests("remoteControll").size(), 2U);
}

}  // namespace
}  // namespace domovane
