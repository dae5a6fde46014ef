#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

class TowelRack : public HeaterJourney {
 protected:
  // Puts a rack that reports only these properties into the bathroom, and opens its panel.
  void OpenNew(JsonObject props) {
    const JsonObject rack{{"e_name", "新毛巾架"},
                          {"e_type", "towerRack"},
                          {"e_model", "towerRack_remu"},
                          {"props", std::move(props)}};
    const std::string id = json::Text(sim().Command({"device", "add", "bathroom", json::Write(rack)}), "id");
    ASSERT_TRUE(WaitFor([&] { return CDataMainData::o().GetDeviceByID(id) != nullptr; }));
    OpenDevice(id);
  }
};

TEST_F(TowelRack, SwitchesToggleAndTheModesAreAPair) {
  SignIn();
  OpenDevice("towel-rack");
  EXPECT_EQ(Top(), "CModuleTowelRackRemu");
  const std::pair<const char*, const char*> switches[] = {{"powerSwitch", "status"},
                                                          {"childLock", "safelock"},
                                                          {"disinfection", "sterilize"},
                                                          {"airDrying", "blow"}};
  for (const auto& [key, property] : switches) {
    EXPECT_EQ(SentBy(std::string(key) + "/n0"), std::string(property) + R"(="1")");
    EXPECT_EQ(PageOf(std::string("towelRack/") + key), "on") << key;
  }
  EXPECT_EQ(PageOf("towelRack/heating") + PageOf("towelRack/dry"), "onoff");
  EXPECT_EQ(SentBy("dry/n0"), R"(mode="1")");
  EXPECT_EQ(PageOf("towelRack/heating") + PageOf("towelRack/dry"), "offon");
  Shot("CModuleTowelRackRemu-drying");
  // Only the unlit page of a mode key selects it.
  EXPECT_EQ(SentBy("heating/n0"), R"(mode="0")");
  EXPECT_EQ(PageOf("towelRack/heating"), "on");
  EXPECT_EQ(SentBy("powerSwitch/n1"), R"(status="0")");
}

TEST_F(TowelRack, ARackThatHasSaidNothingDriesIsLockedAndStepsFromThirtyEight) {
  SignIn();
  OpenNew({{"status", "1"}});
  EXPECT_EQ(PageOf("towelRack/heating") + PageOf("towelRack/dry"), "offon");
  EXPECT_EQ(PageOf("towelRack/childLock"), "on");
  EXPECT_EQ(SentBy("childLock/n1"), R"(safelock="0")");
  EXPECT_EQ(SentBy("heating/n0"), R"(mode="0")");
  EXPECT_EQ(TextOf("temperature"), "38");
  EXPECT_EQ(SentBy("add"), "temperature=39");
}

TEST_F(TowelRack, TheTemperatureStepsFromTheLastChoiceUntilTheRackSaysOtherwise) {
  SignIn();
  MuteDevices();
  OpenDevice("towel-rack");
  EXPECT_EQ(TextOf("temperature"), "45");
  EXPECT_EQ(SentBy("add"), "temperature=46");
  EXPECT_EQ(SentBy("add"), "temperature=47");
  EXPECT_EQ(TextOf("temperature"), "47");
  Sim("device set towel-rack temperature 37");
  Wait(2);
  EXPECT_EQ(TextOf("temperature"), "37");
  EXPECT_EQ(SentBy("add"), "temperature=38");
  // The rack bounds its temperature, not the panel.
  Sim("device set towel-rack temperature 90");
  Wait(2);
  EXPECT_TRUE(Shows("add") && Shows("reduce"));
  EXPECT_EQ(SentBy("add"), "temperature=91");
  EXPECT_EQ(SentBy("reduce"), "temperature=90");
  // A temperature that is no number reads as 0, and the steps go on from there.
  Sim("device set towel-rack temperature warm");
  Wait(2);
  EXPECT_EQ(TextOf("temperature"), "0");
  EXPECT_EQ(SentBy("add"), "temperature=1");
}

// The panel steps its own number and leaves the rack's record alone: a step that the server refuses never
// reaches the house.
TEST_F(TowelRack, ARefusedStepLeavesTheHouseAsTheRackIs) {
  SignIn();
  OpenDevice("towel-rack");
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "remoteControll", .once = true});
  EXPECT_EQ(SentBy("add"), "temperature=46");
  EXPECT_EQ(TextOf("temperature"), "46");
  Until("text=服务器繁忙，请稍后再试");
  Tap("back");
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("towel-rack")->GetPropertyInt("temperature"), 45);
}

}  // namespace
}  // namespace domovane
