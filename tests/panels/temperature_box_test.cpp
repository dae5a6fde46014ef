/*
 * Drives the temperature box's panel against a simulated device and compares what it shows with
 * what it sends. The tests sign in and open the device first; after that Report plays the device's
 * side and SentBy the user's, giving the text of the command that a tap sent, or an empty string
 * if it sent nothing. Keys with several states have one node per state, as in light/n0, so a tap
 * has to name the node of the state that the key is in.
 */
#include "framework/config/application_config.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class TemperatureBox : public HeaterJourney {
 protected:
  // The value goes out as it is given, so a test can also report nonsense, such as "warm" for a
  // temperature.
  void Report(const std::string& property, const std::string& value) {
    Sim("device set temperature-box " + property + " " + value);
  }
};

TEST_F(TemperatureBox, TheLampAndBlowerStepThroughTheirStatesAndOff) {
  SignIn();
  OpenDevice("temperature-box");
  EXPECT_EQ(Top(), "CModuleTemperatureBox_meijia");
  EXPECT_EQ(TextOf("topbar_title"), "暖风机");
  EXPECT_EQ(TextOf("curTemp"), "当前温度 23.5℃");
  // A colour reported while the lamp is off does not change where the steps begin: the first tap
  // still asks for colour 1.
  Report("lightColor", "2");
  EXPECT_EQ(SentBy("light/n0"), R"(light="1" lightColor="1")");
  // The remaining steps are 1 to 2, 2 to 3, and 3 to off. The node to tap is looked up from the
  // controller's index on each round, because it moves with the state that the previous tap
  // brought about.
  for (const char* sent : {R"(light="1" lightColor="2")", R"(light="1" lightColor="3")", R"(light="0")"}) {
    EXPECT_EQ(PageOf("owner/light") == "off", false);
    EXPECT_EQ(SentBy("light/n" + std::to_string(Screens::View(screen::CModuleTemperatureBox_meijia)
                                                    ->Child<ui::Component>("owner/light")
                                                    .controller("c1")
                                                    .index())),
              sent);
  }
  EXPECT_EQ(PageOf("owner/light"), "off");

  Report("blow", "1");
  Report("blowspeed", "2");
  // Speed 2 is the page "middle" and node n2, from which a tap asks for speed 3. From n3 a tap
  // switches the blower off and sends no speed.
  EXPECT_EQ(PageOf("owner/blow"), "middle");
  EXPECT_EQ(SentBy("blow/n2"), R"(blow="1" blowspeed="3")");
  EXPECT_EQ(SentBy("blow/n3"), R"(blow="0")");
  for (const auto& [key, property] :
       {std::pair{"drying", "drying"}, {"sterilize", "sterilize"}, {"plug", "plug"}})
    EXPECT_EQ(SentBy(std::string(key) + "/n0"), std::string(property) + R"(="1")");
  Shot("CModuleTemperatureBox_meijia-on");
}

TEST_F(TemperatureBox, TheTemperatureIsTheDryingOneWhileItDriesAndOtherwiseTheHeaters) {
  SignIn();
  OpenDevice("temperature-box");
  EXPECT_EQ(TextOf("temperature"), "--");
  EXPECT_FALSE(Shows("temperatureUp") || Shows("temperatureDown"));

  Report("heat1", "1");
  Report("heat1temperature", "25");
  EXPECT_EQ(TextOf("temperature"), "25");
  // 25 is the upper end for the heater, so the step up is hidden there and the step down still
  // works.
  EXPECT_FALSE(Shows("temperatureUp"));
  EXPECT_EQ(SentBy("temperatureDown"), "heat1temperature=24");
  EXPECT_EQ(TextOf("temperature"), "24");
  // Reports of the stepped temperatures wait for the echo of the step.
  Wait(1.5);

  // Drying takes over the display although heat1 is still on, and the steps then write
  // drytemperature. Its range is wider than the heater's: the step down goes at 20 and the step up
  // at 40.
  Report("drying", "1");
  Report("drytemperature", "21");
  EXPECT_EQ(TextOf("temperature"), "21");
  EXPECT_EQ(SentBy("temperatureDown"), "drytemperature=20");
  EXPECT_FALSE(Shows("temperatureDown"));
  Wait(1.5);
  Report("drytemperature", "40");
  EXPECT_FALSE(Shows("temperatureUp"));
  // A report that is no number counts as 30 when stepped, so one step up sends 31.
  Report("drytemperature", "warm");
  EXPECT_EQ(SentBy("temperatureUp"), "drytemperature=31");
}

TEST_F(TemperatureBox, TheDryingTimeIsPickedInTensOfMinutes) {
  SignIn();
  OpenDevice("temperature-box");
  // The property counts tens of minutes: 12 shows as 120 minutes, and confirming the untouched
  // picker sends the same 12.
  EXPECT_EQ(TextOf("dryingtime/value"), "120分钟");
  Tap("dryingtime");
  EXPECT_EQ(SentBy("text=确定"), R"(dryingtime="12")");
  // For values that the panel cannot show, the picker starts at 9, which is 90 minutes, so
  // confirming sends a usable time.
  for (const char* senseless : {"0", "40", "later"}) {
    Report("dryingtime", senseless);
    EXPECT_EQ(TextOf("dryingtime/value"), "--");
    Tap("dryingtime");
    EXPECT_EQ(SentBy("text=确定"), R"(dryingtime="9")") << senseless;
  }
}

TEST_F(TemperatureBox, TheOutletsNeedTheMainSwitchAndStandStillWhileTheyTakeTurns) {
  SignIn();
  OpenDevice("temperature-box");
  // This tap sends nothing; it opens the outlets' panel, which takes the place of the main keys
  // until cancel or back.
  EXPECT_EQ(SentBy("usb/n0"), "");
  EXPECT_TRUE(Shows("cancel") && !Shows("dryingtime"));
  EXPECT_EQ(SentBy("usb2/n0"), "");
  EXPECT_TRUE(Shows("text=请先开启USB总开关"));
  EXPECT_EQ(SentBy("usbCircle/n0"), "");

  // The path goes through usbPanel because the key that opened the panel is named usb as well.
  EXPECT_EQ(SentBy("usbPanel/usb/n0"), R"(usb="1")");
  Report("usbnum", "5");
  // One digit per outlet, outlet 1 first. usbnum holds a bit for each, the lowest for outlet 1: 5
  // is 1 + 4, which lights outlets 1 and 3, and tapping outlet 2 adds 2 to make 7.
  const auto lit = [] {
    std::string pages;
    for (int outlet = 1; outlet <= 6; ++outlet)
      pages += PageOf("owner/usbPanel/usb" + std::to_string(outlet)) == "on" ? '1' : '0';
    return pages;
  };
  EXPECT_EQ(lit(), "101000");
  EXPECT_EQ(SentBy("usb2/n0"), "usbnum=7");
  EXPECT_EQ(lit(), "111000");
  Shot("CModuleTemperatureBox_meijia-outlets");
  Report("usbnum", "5");
  // Taking turns is the bit worth 64, added to the outlets' own bits: 64 + 5 = 69. The outlets
  // then draw as off although their bits are still set.
  EXPECT_EQ(SentBy("usbCircle/n0"), "usbnum=69");
  EXPECT_EQ(lit(), "000000");
  EXPECT_EQ(PageOf("owner/usbPanel/usbCircle"), "on");
  EXPECT_EQ(SentBy("usb1/n0"), "");
  EXPECT_TRUE(Shows("text=在循环开启时，不能单独操作USB开关"));

  Tap("cancel");
  EXPECT_TRUE(Shows("dryingtime") && !Shows("cancel"));
  Tap("usb/n1");
  // Back closes the open panel first and leaves the page itself on top.
  Tap("back");
  EXPECT_TRUE(Shows("dryingtime") && !Shows("cancel"));
  EXPECT_EQ(Top(), "CModuleTemperatureBox_meijia");
}

// The lamp and the blower go straight to the server, so that they work in the store's review too.
TEST_F(TemperatureBox, InStoreReviewOnlyTheLampAndTheBlowerSend) {
  SignIn();
  CApplicationConfig::o().IS_APPSTORE_REWVIEW = true;
  OpenDevice("temperature-box");
  // The drying key says that it succeeded, yet no command goes out.
  EXPECT_EQ(SentBy("drying/n0"), "");
  EXPECT_TRUE(Shows("text=操作成功"));
  EXPECT_EQ(SentBy("light/n0"), R"(light="1" lightColor="1")");
  EXPECT_EQ(SentBy("blow/n0"), R"(blow="1" blowspeed="1")");
}

}  // namespace
}  // namespace domovane
