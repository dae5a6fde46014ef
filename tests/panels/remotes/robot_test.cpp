#include "tests/panels/remotes/remote_journey.h"

namespace domovane {
namespace {

class Robots : public RemoteJourney {
 protected:
  static int Rows() { return Screens::View(screen::CModuleRobot)->content().Child<ui::List>("list").count(); }

  // The names of the points that the last update carried.
  std::vector<std::string> Stored() {
    std::vector<std::string> names;
    const JsonObject update = cloud().LastRequest("updateRobotStatus");
    for (const auto& [name, point] : json::Object(update, "data")) names.emplace_back(name);
    return names;
  }

  void AddPoint(const std::string& name, const std::string& x) {
    Tap("n81");
    Type("name", name);
    Type("x_name", x);
    Type("y_name", "1");
    Tap("btn_ok");
  }
};

TEST_F(Robots, PointsAreAppendedKeptThroughARefusalAndDeleted) {
  SignIn();
  OpenDevice("study-robot");
  EXPECT_EQ(Top(), "CModuleRobot");
  EXPECT_EQ(Rows(), 3);
  EXPECT_TRUE(Shows("text=前往【沙发】"));
  Shot("CModuleRobot");

  // A move carries the point, with no method or value.
  cloud().ForgetRequests();
  Tap("list/0/n78");
  EXPECT_EQ(cloud().LastRequest("remoteControll"), R"({"deviceId": "study-robot", "deviceType": "robot",
      "props": [{"name": "沙发", "x": "2.4", "y": "1.1", "r": "90"}]})"_json);
  EXPECT_TRUE(Shows("text=控制成功"));
  Wait(3);  // The toast goes before the next page is pictured.

  Tap("n81");
  Shot("CModuleRobotPointAdd");
  Tap("back_btn");

  // A name that is taken is appended all the same: the update carries the new point under that name, and both
  // rows show.
  AddPoint("沙发", "9");
  EXPECT_EQ(Top(), "CModuleRobot");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"沙发", "书桌", "门口"}));
  const JsonObject update = cloud().LastRequest("updateRobotStatus");
  EXPECT_EQ(json::Text(json::Object(update, "data").at("沙发"), "x"), "9");
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(TextOf("list/3/text_switch_name"), "前往【沙发】");
  AddPoint("阳台", "");
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(Cached("study-robot")->studyData.size(), 4U);

  // A refused update keeps the change unsent, and the screen its rows; the next success carries it.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "updateRobotStatus", .once = true});
  AllowLog("updateRobotStatus");
  AddPoint("厨房", "3");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_EQ(Rows(), 5);
  AddPoint("卧室", "4");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"沙发", "书桌", "门口", "阳台", "厨房", "卧室"}));
  EXPECT_EQ(Rows(), 7);

  // A delete takes every point of that name.
  Tap("list/0/n77");
  EXPECT_EQ(Rows(), 5);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"书桌", "门口", "阳台", "厨房", "卧室"}));
  for (int left = 5; left > 0; --left) {
    Tap("list/0/n77");
    EXPECT_EQ(Rows(), left - 1);
  }
  EXPECT_EQ(cloud().LastRequest("updateRobotStatus"), R"({"deviceId": "study-robot", "data": {}})"_json);
  EXPECT_TRUE(Shows("text=还没有定位点"));
  Shot("CModuleRobot-empty");
}

// The other maker's robot is a robot too; one that has never stored a point opens on an empty list.
TEST_F(Robots, EitherModelOpensItsPointsAndNoneStoredIsAnEmptyList) {
  SignIn();
  GoHome();
  OpenHouse("studio");
  OpenDevice("showroom-robot");
  EXPECT_EQ(Top(), "CModuleRobot");
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Shows("text=还没有定位点"));
  AddPoint("前台", "1");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"前台"}));
  EXPECT_EQ(Rows(), 1);
}

}  // namespace
}  // namespace domovane
