/*
 * Drives simulated drying racks through the server's own requests and checks the properties they
 * then report. Commands go out through one helper, simulated time is run forward by fixed steps,
 * and properties are read between the steps, so the order of commands and waits is part of each
 * expectation.
 */
#include "tests/sim/fixture.h"

namespace domovane::sim {
namespace {

class SimRacks : public Simulated {
 protected:
  // Commands that take no argument, such as "putDown", leave the value null.
  void Control(const std::string& id, const std::string& name, Json value = nullptr) {
    const JsonObject operation{{"name", name}, {"method", "set"}, {"value", std::move(value)}};
    Do("userHandler.remoteControll", {{"deviceId", id}, {"props", JsonArray(1, operation)}});
  }
};

TEST_F(SimRacks, TheBarTravelsAndSaysWhereItStopped) {
  Control("rack-dd", "putDown");
  EXPECT_EQ(Prop("rack-dd", "position"), "4");
  RunFor(3.5);
  EXPECT_EQ(Prop("rack-dd", "position"), "2");
  Control("rack-dd", "raiseUp");
  RunFor(1.5);
  Control("rack-dd", "stop");
  EXPECT_EQ(Prop("rack-dd", "position"), "0");
  // As long as the wait that brought "putDown" from 4 to 2, so a run still going would have time
  // to show.
  RunFor(3.5);
  EXPECT_EQ(Prop("rack-dd", "position"), "0") << "a stopped run goes no further";

  Control("rack-aoke", "positionPercent", 80);
  EXPECT_EQ(Prop("rack-aoke", "operationStatus"), "2");
  RunFor(1.5);
  // 60 on the way to 80: the percentage moves in steps while the status stays unchecked until the
  // end.
  EXPECT_EQ(Prop("rack-aoke", "positionPercent"), "60");
  RunFor(1.5);
  EXPECT_EQ(Prop("rack-aoke", "positionPercent"), "80");
  EXPECT_EQ(Prop("rack-aoke", "operationStatus"), "0");
  EXPECT_FALSE(json::Has(sim->homes().Device("rack-dd")["props"], "positionPercent"))
      << "a model reports only what it has";

  // Asked directly to keep the reply's code; 255 lies outside 0 to 100.
  const Json refused =
      client->Ask("main.userHandler.remoteControll",
                  {{"deviceId", "rack-aoke"},
                   {"props", JsonArray{JsonObject{{"name", "positionPercent"}, {"value", 255}}}}});
  EXPECT_NE(json::Int(refused, "code"), 200);

  // Lit first, so that the "0" below must come from "closeAll".
  Control("rack-hlt", "lighting", "1");
  Control("rack-hlt", "closeAll");
  EXPECT_EQ(Prop("rack-hlt", "lighting"), "0");
}

TEST_F(SimRacks, ServesTheVoiceGuideAndListsARacksLearntKeys) {
  const auto page = Fetch(io::HttpRequest::Get(json::Text(sim->settings(), "HELP_WEB_URL") + "hanger.html"));
  EXPECT_TRUE(page.ok());
  EXPECT_THAT(page.body, testing::HasSubstr("语音玩转晾衣架"));

  const Json keys = Do("deviceHandler.deviceStudyList", {{"deviceId", "drying-rack"}});
  std::vector<std::string> labels;
  for (const Json& key : json::Array(keys)) {
    labels.push_back(json::Text(key, "label"));
    EXPECT_TRUE(json::Get(key, "data").is_null()) << "nothing is learnt yet";
  }
  // Order and number of the keys count, too.
  EXPECT_THAT(labels, testing::ElementsAre("上升", "停止", "下降", "烘干", "风干", "消毒", "照明", "童锁",
                                           "开启", "关闭", "快速学习"));
}

}  // namespace
}  // namespace domovane::sim
