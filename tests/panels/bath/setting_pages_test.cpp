/*
 * Checks the pages that set a heater's swing angle, target temperature and motor type, by the one
 * command each sends on confirming. OpenFor puts a page for one heater over the open panel of
 * another, with properties chosen by the test, and LastSent names the device along with the value,
 * so a command that went to the panel's heater would show. LastSent also clears the record, which
 * is why an empty result means that nothing was sent since the last reading.
 */
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class SettingPages : public HeaterJourney {
 protected:
  // Opens the common panel of one heater, then the page for another, as the information page would.
  void OpenFor(const ScreenId<DevicePtr>& page, JsonObject props) {
    // The panel below belongs to a different heater on purpose. The new properties are set as a
    // fresh object on the copy, not written into the one it came with, so the cached heater keeps
    // its own.
    OpenDevice("bath-heater");
    DevicePtr other = Cached("bath-yongqi")->ShallowCopy();
    other->props = std::make_shared<JsonObject>(std::move(props));
    Open(page, other);
  }

  std::string Angles() {
    std::string shown;
    for (const char* angle : {"angle1/input", "angle2/input", "angle3/input", "angle4/input"}) {
      shown += (shown.empty() ? "" : " ") + TextOf(angle);
    }
    return shown;
  }

  // What the last command carried, and for whom.
  std::string LastSent() {
    const auto& commands = cloud().Requests("remoteControll");
    if (commands.empty()) return "";
    // Copied before the record is cleared, because the lines below still read from it.
    const JsonObject last = commands.back();
    cloud().ForgetRequests();
    const Json& prop = json::Array(last, "props").front();
    return json::Text(last, "deviceId") + " " + json::Text(prop, "name") + "=" +
           json::Write(json::Get(prop, "value"));
  }
};

TEST_F(SettingPages, TheSwingAngleReadsAndWritesItsPackedFormForTheEnteredHeater) {
  SignIn();
  OpenFor(screen::CModuleSwingwindAngle, {{"swingwindAngle", "01d0084c05ae016400"}});
  // The form is one byte for the turn, then four angles of two bytes each, low byte first, all in
  // hex. Here 01 is the turn, d008 is 0x08d0 or 2256, 4c05 is 1356, ae01 is 430 and 6400 is 100.
  EXPECT_EQ(Angles(), "2256 1356 430 100");
  Shot("CModuleSwingwindAngle");
  Type("angle1/input", "90");
  Type("angle2/input", "0");
  Type("angle3/input", "300");
  Type("angle4/input", "65535");
  Tap("confirmButton");
  // Written back the same way: 90 is 5a00, 300 is 0x012c and so 2c01, and 65535 fills both bytes
  // as ffff.
  EXPECT_EQ(LastSent(), R"(bath-yongqi swingwindAngle="015a0000002c01ffff")");
  EXPECT_EQ(Top(), "CModuleYuba");

  // Confirming without a change resends what the page understood: missing bytes become zeros, and
  // a byte that is not hex becomes 00 without disturbing the angles after it.
  const std::pair<const char*, const char*> stored[] = {
      {"015a", "015a00000000000000"},
      {"zz5a0000002c01ffff", "005a0000002c01ffff"},
      {"", "000000000000000000"},
  };
  for (const auto& [value, resent] : stored) {
    OpenFor(screen::CModuleSwingwindAngle, {{"swingwindAngle", value}});
    Tap("confirmButton");
    EXPECT_EQ(LastSent(), std::string("bath-yongqi swingwindAngle=\"") + resent + "\"") << value;
  }

  // The first byte alone follows the choice of turn, from 00 to 01 and back; the angle bytes
  // return as they were stored.
  OpenFor(screen::CModuleSwingwindAngle, {{"swingwindAngle", "0064054c04ae016400"}});
  Tap("turn0/n7");  // The check itself, or anywhere on its row.
  Tap("confirmButton");
  EXPECT_EQ(LastSent(), R"(bath-yongqi swingwindAngle="0164054c04ae016400")");
  OpenFor(screen::CModuleSwingwindAngle, {{"swingwindAngle", "0164054c04ae016400"}});
  Tap("turn1");
  Tap("confirmButton");
  EXPECT_EQ(LastSent(), R"(bath-yongqi swingwindAngle="0064054c04ae016400")");
}

// An angle beyond 16 bits is refused rather than cut to its low bits: 65536 would reach the heater as 0,
// an angle that nobody typed.
TEST_F(SettingPages, AnAngleThatIsNoWholeNumberOf16BitsIsRefusedAndThePageStays) {
  SignIn();
  OpenFor(screen::CModuleSwingwindAngle, {{"swingwindAngle", "01d0084c05ae016400"}});
  for (const char* wrong : {"65536", ""}) {
    Type("angle3/input", wrong);
    Tap("confirmButton");
    EXPECT_TRUE(Shows("text=数字输入有误")) << wrong;
    EXPECT_EQ(LastSent(), "") << wrong;
    EXPECT_EQ(Top(), "CModuleSwingwindAngle");
  }
  Shot("CModuleSwingwindAngle-refused");
  Tap("back_btn");
  EXPECT_EQ(LastSent(), "");
  EXPECT_EQ(Top(), "CModuleYuba");
}

TEST_F(SettingPages, TheTargetTemperatureOpensOnTheStoredRowWithinItsRange) {
  SignIn();
  // Confirming at once sends the row the page opened on. Without a stored value that is 45; 52 is
  // kept, 80 is held to the top of the range at 60 and -4 to the bottom at 25. A string and a
  // number are read alike, and a number is sent.
  const std::pair<JsonObject, const char*> cases[] = {{{}, "45"},
                                                      {{{"temperature", "52"}}, "52"},
                                                      {{{"temperature", 80}}, "60"},
                                                      {{{"temperature", "-4"}}, "25"}};
  for (const auto& [props, sent] : cases) {
    OpenFor(screen::CModuleTargetTemperature, props);
    Tap("confirmButton");
    EXPECT_EQ(LastSent(), std::string("bath-yongqi temperature=") + sent);
    EXPECT_EQ(Top(), "CModuleYuba");
  }

  OpenFor(screen::CModuleTargetTemperature, {{"temperature", "40"}});
  Shot("CModuleTargetTemperature");
  ScrollUntil("listTable", "text=58度");
  Tap("text=58度");
  Tap("confirmButton");
  EXPECT_EQ(LastSent(), "bath-yongqi temperature=58");

  // Going back drops the picked row.
  OpenFor(screen::CModuleTargetTemperature, {});
  Tap("text=30度");
  Tap("back_btn");
  EXPECT_EQ(LastSent(), "");
}

TEST_F(SettingPages, TheMotorTypeAsksBeforeADoubleMotorAndSendsThroughTheHeatersOwnModule) {
  SignIn();
  // Unchanged, nothing is sent; "1" shows as single, and picking single then changes it.
  for (const char* type : {"2", "1", ""}) {
    OpenFor(screen::CModuleBathType, {{"type", type}});
    Tap("n67");
    EXPECT_EQ(LastSent(), "") << type;
    EXPECT_EQ(Top(), "CModuleYuba");
  }
  // A stored "1" already looks single, so only an explicit pick replaces it, and what is written
  // is "0".
  OpenFor(screen::CModuleBathType, {{"type", "1"}});
  Tap("n68");
  Tap("n67");
  EXPECT_EQ(LastSent(), R"(bath-yongqi type="0")");

  OpenFor(screen::CModuleBathType, {});
  Shot("CModuleBathType");
  Tap("n69");
  Tap("n67");
  EXPECT_TRUE(
      Shows("text="
            "请确认您的浴霸是吹风和换气使用的是不同的电机，否则切换到双电机可能会对浴霸造成损坏，确定要切换到"
            "双电机吗？"));
  Shot("CModuleBathType-question");
  Tap("text=取消");
  EXPECT_EQ(LastSent(), "");
  EXPECT_EQ(Top(), "CModuleBathType");
  // Cancelling keeps the double motor picked, so confirming again is enough to bring the question
  // back.
  Tap("n67");
  Tap("text=确定");
  EXPECT_EQ(LastSent(), R"(bath-yongqi type="2")");
  EXPECT_EQ(Top(), "CModuleYuba");

  // Going from double to single asks nothing and sends at once.
  OpenFor(screen::CModuleBathType, {{"type", "2"}});
  Tap("n68");
  Tap("n67");
  EXPECT_EQ(LastSent(), R"(bath-yongqi type="0")");

  // The brands with data modules of their own send through those, for the page's heater all the same.
  for (const char* model : {"bath-mige", "bath-feidiao"}) {
    OpenDevice(model);
    Open(screen::CModuleBathType, Cached(model)->ShallowCopy());
    Tap("n69");
    Tap("n67");
    Tap("text=确定");
    EXPECT_EQ(LastSent(), std::string(model) + R"( type="2")");
  }
}

}  // namespace
}  // namespace domovane
