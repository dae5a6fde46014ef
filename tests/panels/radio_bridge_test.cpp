#include "framework/config/application_config.h"
#include "framework/view/scene.h"
#include "navigation/home.h"
#include "navigation/learning.h"
#include "navigation/panels.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

class RadioBridge : public PanelJourney {
 protected:
  void OpenBridge(JsonObject settings = {}) {
    SignIn(std::move(settings));
    Open(screen::CModuleVoviveInfoView, Cached("radio-bridge"));
  }

  // The screens that are yet to be built log that they are missing; that is how a test sees them entered.
  int Entered(const std::string& id) {
    return static_cast<int>(std::ranges::count_if(log(), [&](const std::string& line) {
      return line.find("no screen is bound to " + id) != std::string::npos;
    }));
  }

  static int Rows() {
    return Screens::View(screen::CModuleVoviveInfoView)->content().Child<ui::List>("list").count();
  }

  void Add(const char* kind) {
    Tap("addBtn/addBtn");
    Tap(kind);
  }
};

TEST_F(RadioBridge, ListsItsRemotesAndOpensEach) {
  // Ids that name nothing, or are no ids, add no rows.
  sim::Items(sim().homes().Device("radio-bridge"), "subDeviceIds").push_back("nowhere");
  sim::Items(sim().homes().Device("radio-bridge"), "subDeviceIds").push_back(7);
  SignIn();
  OpenRoom("bedroom");
  Tap("text=射频转发器");
  UntilScreen(screen::CModuleVoviveInfoView);
  EXPECT_EQ(TextOf("topbar_title"), "射频遥控器");
  // The bridge, its three remotes in order, then the one that stands in the kitchen.
  EXPECT_EQ(Rows(), 5);
  for (const char* name : {"一楼 · 主卧", "纱帘", "投影幕布", "香薰机", "厨房移门"})
    EXPECT_TRUE(Shows(std::string("text=") + name)) << name;
  EXPECT_FALSE(Shows("n148"));

  Tap("text=纱帘");
  EXPECT_EQ(Top(), "CModuleCurtains");
  Tap("back");

  AllowLog("no screen is bound to");
  // A theatre curtain or a device of one's own has no panel, and opens its information page as the bridge.
  for (const char* row : {"text=射频转发器", "text=投影幕布", "text=香薰机"}) {
    Tap(row);
    EXPECT_EQ(Top(), "CModuleDeviceInfoView") << row;
    Tap("back_btn");
  }
  Tap("text=厨房移门");
  EXPECT_EQ(Top(), "CModuleDoor");
  EXPECT_EQ(TextOf("topbar_title"), "厨房移门");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
}

TEST_F(RadioBridge, ARemoteLearnsOnTheFrequenciesOfItsBridge) {
  OpenBridge();
  Open(screen::CModuleVoviveStudyView, Cached("bedroom-sheer"));
  EXPECT_EQ(cloud().LastRequest("getDeviceConfig"), R"({"e_model": "wifizpdev"})"_json);
  // In the order that the bridge gives, without the value that has no label.
  const auto& choices = Screens::View(screen::CModuleVoviveStudyView)->content().Child("cbxFrequency");
  EXPECT_EQ(choices.Get("values"), R"(["433", "315", "duyacode", "het"])"_json);
  EXPECT_EQ(choices.Get("items"), R"(["433MHz", "315MHz", "杜亚", "和而泰"])"_json);
  EXPECT_EQ(TextOf("cbxFrequency"), "433MHz");
  EXPECT_THAT(Sent(), testing::IsEmpty()) << "its frequency is one of them";
}

TEST_F(RadioBridge, AddsARemoteAndOpensItOnce) {
  OpenBridge();
  Tap("addBtn/addBtn");
  Shot("CModuleVoviveInfoView-adding");
  EXPECT_TRUE(Shows("ravendo")) << "the default edition sells beds";
  EXPECT_TRUE(Shows("Door"));
  Tap("Window");
  EXPECT_EQ(cloud().LastRequest("addSubDevice"),
            R"({"e_model": "curtain_sp", "parentDeviceId": "radio-bridge"})"_json);
  UntilScreen(screen::CModuleCurtains);
  EXPECT_EQ(TextOf("topbar_title"), "窗帘");
  Tap("back");
  ASSERT_EQ(Top(), "CModuleVoviveInfoView");
  EXPECT_EQ(Rows(), 6);
  Sim("device set bedroom-sheer status 1");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView") << "the new remote opens only once";

  Add("ravendo");
  EXPECT_EQ(cloud().LastRequest("addBed"), R"({"parentDeviceId": "radio-bridge"})"_json);
  Until("text=智能床");
  EXPECT_EQ(Rows(), 7);

  // A refusal says why, and opens nothing.
  cloud().Override("addSubDevice", JsonObject{{"code", 500}, {"codetxt", "射频设备已满"}});
  Add("customeDevice");
  Until("text=射频设备已满");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
}

// A slow server outlasts the busy indicator. The same choice made again meanwhile adds no second remote; its
// answer, or a refusal, lets it be chosen again.
TEST_F(RadioBridge, ASecondChoiceWhileTheFirstIsOnItsWayAddsNothingMore) {
  OpenBridge();
  DelayOnce("addSubDevice", 9);
  Add("Window");
  Wait(6);  // The busy indicator has given up by now.
  Add("Window");
  UntilScreen(screen::CModuleCurtains);
  EXPECT_EQ(cloud().Requests("addSubDevice").size(), 1U);
  Tap("back");
  EXPECT_EQ(Rows(), 6);
  Add("Window");
  UntilScreen(screen::CModuleCurtains);
  Tap("back");
  EXPECT_EQ(Rows(), 7);

  DelayOnce("addBed", 9);
  Add("ravendo");
  Wait(6);
  Add("ravendo");
  Until("text=智能床", 5);
  EXPECT_EQ(cloud().Requests("addBed").size(), 1U);
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "addBed", .once = true});
  Add("ravendo");
  Until("text=服务器繁忙，请稍后再试");
  Add("ravendo");
  Until("text=添加成功！");
  EXPECT_EQ(cloud().Requests("addBed").size(), 3U);
}

// An add answered after its page was left opens nothing from the page opened since, which still opens its
// own.
TEST_F(RadioBridge, AnAddAnsweredAfterItsPageWasLeftOpensNothing) {
  OpenBridge();
  DelayOnce("addSubDevice", 9);
  Add("Window");
  Wait(6);
  Tap("back");
  Open(screen::CModuleVoviveInfoView, Cached("radio-bridge"));
  Until("text=添加成功！");
  Wait(1);
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
  EXPECT_EQ(Rows(), 6) << "the remote is added all the same";

  Add("Door");
  UntilScreen(screen::CModuleDoor);
}

TEST_F(RadioBridge, EditionsChooseTheKindsAndTheRack) {
  OpenBridge({{"PACKAGE_NAME", "plumera"}});
  Tap("addBtn/addBtn");
  EXPECT_FALSE(Shows("Door"));
  EXPECT_FALSE(Shows("ravendo"));
  Tap("hander");
  EXPECT_EQ(cloud().LastRequest("addSubDevice"), R"({"e_model": "hanger_sp", "parentDeviceId": "radio-bridge",
      "props": [{"name": "frequency", "method": "set", "value": "duyacode"}]})"_json);
  Until("text=添加成功！");
  EXPECT_EQ(Top(), "CModuleHander");

  CApplicationConfig::o().PACKAGE_NAME = "morvela";
  Tap("back");
  Tap("back");
  Open(screen::CModuleVoviveInfoView, Cached("radio-bridge"));
  EXPECT_EQ(TextOf("addBtn/addBtn"), "添加晾衣架");
  Tap("addBtn/addBtn");
  EXPECT_EQ(Top(), "CModuleMorvelaAddView1");
}

TEST_F(RadioBridge, AnOfflineBridgeIsMaskedAndAGoneOneKeepsItsPage) {
  OpenBridge();
  Sim("device offline radio-bridge");
  Until("text=射频转发器不在线");
  Shot("CModuleVoviveInfoView-offline");
  Sim("device online radio-bridge");
  EXPECT_FALSE(Shows("n148"));

  sim().homes().Take(sim::Level::Device, "radio-bridge");
  cloud().PushTree(sim().account());
  AfterAction();
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
  EXPECT_EQ(Rows(), 5) << "the page keeps what it last showed";
}

TEST_F(RadioBridge, ABridgeWithoutRemotesSaysHowToAddOne) {
  sim().homes().AddDevice("study", {{"_id", "spare-bridge"},
                                    {"e_name", "书房转发器"},
                                    {"e_type", "w485"},
                                    {"e_model", "wifizpdev2"},
                                    {"props", JsonObject{}}});
  SignIn();
  Open(screen::CModuleVoviveInfoView, Cached("spare-bridge"));
  EXPECT_EQ(Rows(), 1);
  EXPECT_TRUE(Shows("text:还没有子设备"));
  Shot("CModuleVoviveInfoView-empty");
}

TEST_F(RadioBridge, TheBackKeyClosesOnlyThePopUp) {
  OpenBridge();
  Tap("addBtn/addBtn");
  Back();
  EXPECT_FALSE(Shows("Window"));
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
  EXPECT_TRUE(cloud().Requests("addSubDevice").empty());
}

TEST_F(RadioBridge, TheReviewModeAddsOnThePhone) {
  Start({{"PACKAGE_NAME", "bath2"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleMainIndex);
  Open(screen::CModuleVoviveInfoView, Cached("review-bridge"));
  EXPECT_EQ(TextOf("topbar_title"), "窗帘遥控器");
  EXPECT_FALSE(Shows("back")) << "the page stands in for the home";
  EXPECT_FALSE(Shows("settingButton"));
  EXPECT_EQ(TextOf("addBtn/addBtn"), "添加窗帘");

  Add("Window");
  Add("Window");
  Until("text=3号窗帘");
  EXPECT_TRUE(Shows("text=2号窗帘"));
  EXPECT_EQ(Top(), "CModuleVoviveInfoView") << "the phone's cache does not know the new ids";
  Add("hander");
  Until("text=2号晾衣架");
  Shot("CModuleVoviveInfoView-review");
  EXPECT_TRUE(cloud().Requests("addSubDevice").empty());
}

}  // namespace
}  // namespace domovane
