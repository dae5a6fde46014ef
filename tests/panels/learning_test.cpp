#include "navigation/learning.h"
#include "framework/consts/data_consts.h"
#include "navigation/account.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "panels/base/learning_service.h"
#include "sim/embed.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

using testing::ElementsAre;

class CodeLearning : public PanelJourney {
 protected:
  static JsonObject Key(const char* key, const char* label, const char* code = "") {
    return {
        {"key", key}, {"label", label}, {"data", code}, {"bitLength", *code ? 24 : 0}, {"isDefault", true}};
  }

  // A device with one learnt key, one unlearnt, and quick learning.
  static JsonObject Remote(const char* id, const char* kind, const std::string& model) {
    const JsonObject keys = {{"open", Key("open", "开启", "a5")},
                             {"close", Key("close", "关闭")},
                             {"quickStudy", Key("quickStudy", "快速")}};
    return {{"_id", id}, {"e_type", kind}, {"e_model", kind + model}, {"studyData", keys}};
  }

  void OpenRadioList(JsonObject settings = {}) {
    sim().homes().AddDevice("living", Remote("blind", "curtain", "_sp"));
    SignIn(std::move(settings));
    OpenDevice("blind");
    UntilScreen(screen::CModuleCurtains);
    Tap("study");
    UntilScreen(screen::CModuleVoviveStudyView);
  }

  void Report(JsonObject news) {
    cloud().Push(sim().account(), "onMessage", std::move(news));
    AfterAction();
  }
};

TEST_F(CodeLearning, LearnsAddsAndDeletesRadioKeys) {
  OpenRadioList();
  EXPECT_THAT(Sent(), ElementsAre(R"(frequency="433")"));
  Tap("text=开启");
  Tap("text=关闭");
  Sim("learn press");
  UntilScreen(screen::CModuleVoviveStduySucView);
  Tap("btn_ok");
  EXPECT_THAT(Sent(), ElementsAre(R"(type=2 extKey="close")"));
  EXPECT_FALSE(Shows("text:未学习"));

  Tap("text=添加按键");
  Tap("btnnext");
  Until("text=请输入名称");
  Type("name", "一二三四五六七");
  Tap("btnnext");
  Until("text=长度不能超过6个字");
  Type("name", "打开一半窗帘");
  Tap("btnnext");
  Sim("learn press");
  Tap("btn_ok");
  ASSERT_EQ(Top(), "CModuleVoviveStudyView");
  EXPECT_THAT(Sent(), ElementsAre(R"(type=2 label="打开一半窗帘")"));

  Until("text=打开一半窗帘");
  Tap("deleteButton");
  Tap("confirmButton");
  EXPECT_THAT(Sent(), ElementsAre(testing::MatchesRegex(R"(type=1 extKey=".+" data="null")")));

  EXPECT_FALSE(Shows("study"));
  Tap("cbxFrequency");
  Tap("text=杜亚");
  Shot("CModuleVoviveStudyView-quick");
  Tap("study");
  Until("text:全部按键会一起学会");
  EXPECT_THAT(Sent(), ElementsAre(R"(frequency="duyacode")", R"(type=2 extKey="quickStudy")"));
}

TEST_F(CodeLearning, AnEditionHidesTheBrands) {
  OpenRadioList({{"PACKAGE_NAME", "quenlor"}});
  EXPECT_EQ(TextOf("cbxFrequency"), "其他");
  Sim("device set blind frequency duyacode");
  EXPECT_EQ(TextOf("cbxFrequency"), "433MHz");
  EXPECT_FALSE(Shows("study"));
}

// A spoilt attempt says why on its own page, whose confirm returns to the list with the key still unlearnt.
TEST_F(CodeLearning, AFailedAttemptSaysWhyAndReturnsToTheList) {
  OpenRadioList();
  Tap("text=关闭");
  Sim("learn fail 信号太弱");
  UntilScreen(screen::CModuleVoviveStduyFailView);
  EXPECT_EQ(TextOf("errorMsg"), "信号太弱");

  // Tried again, the wait runs out with nobody saying why: the last reason given still stands.
  Tap("back");
  Tap("hw");
  Wait(60);
  UntilScreen(screen::CModuleVoviveStduyFailView);
  EXPECT_EQ(TextOf("errorMsg"), "信号太弱");
  Tap("btn_ok");
  UntilScreen(screen::CModuleVoviveStudyView);
  EXPECT_TRUE(Shows("text:未学习"));

  // The next account is not told why this one's attempt failed.
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  EXPECT_EQ(CDataVovive::o().errormsg(), "");
}

TEST_F(CodeLearning, AnAttemptHeedsOnlyItsOwnNews) {
  OpenRadioList();
  Open(screen::CModuleVovivePressStduyView, {"blind", "extKey", "open"});
  Sent();
  Report({{"code", 500}, {"deviceId", "other"}});
  Report({{"code", 300}, {"deviceId", "other"}, {"msgShow", "请再按一次"}});
  Report({{"code", 200}, {"deviceId", "blind"}});
  Sim("device set blind status 1");
  EXPECT_EQ(Top(), "CModuleVovivePressStduyView") << "the key's old code is no success";
  EXPECT_THAT(Sent(), testing::IsEmpty()) << "another device's unit wants the second press";

  Sim("learn fail 信号太弱");
  Until("text=信号太弱");
  Tap("back");
  // Any success, whichever device it names, leaves the next failure without the last one's reason.
  Report({{"code", 200}, {"deviceId", "other"}});
  Report({{"code", 500}, {"deviceId", "blind"}});
  Until("text=没有收到遥控器的信号");
  Tap("back");
  Sent();
  Tap("hw");
  EXPECT_THAT(Sent(), ElementsAre(R"(type=1 extKey="open")"));
  Wait(60);
  Until("text=没有收到遥控器的信号");

  Tap("back");
  Tap("hw");
  Report({{"code", "200"}, {"deviceId", "blind"}, {"studyKey", "open"}});
  EXPECT_EQ(Top(), "CModuleVoviveStduySucView");

  // Learnt again after a success, the key is learnt: the new attempt's success is no failure a minute later.
  Tap("back");
  Tap("hw");
  Report({{"code", 200}, {"deviceId", "blind"}, {"studyKey", "open"}});
  EXPECT_EQ(Top(), "CModuleVoviveStduySucView");
  Tap("back");
  Wait(61);
  EXPECT_EQ(Top(), "CModuleVovivePressStduyView");
}

// The keys of a device left behind, late, are not shown as the next device's.
TEST_F(CodeLearning, ALateListOfTheDeviceLeftBehindIsNotTheNextOnes) {
  sim().homes().AddDevice("living", Remote("blind", "curtain", "_sp"));
  SignIn();
  DelayOnce("deviceStudyList", 8);
  Open(screen::CModuleVoviveStudyView, Cached("blind"));
  Wait(6);  // The busy indicator has given up by now.
  Tap("back");
  Open(screen::CModuleVoviveStudyView, Cached("bedroom-sheer"));
  Wait(3);
  EXPECT_TRUE(Shows("text=停"));
  EXPECT_FALSE(Shows("text:未学习")) << "every key of this curtain is learnt";
}

// The choices asked for a device left behind, late, neither fill the next one's nor set its frequency.
TEST_F(CodeLearning, LateFrequenciesOfTheDeviceLeftBehindAreNotTheNextOnes) {
  sim().homes().AddDevice("living", Remote("blind", "curtain", "_sp"));
  SignIn();
  // The answer that comes late, for the device left behind, offers other choices.
  int answers = 0;
  cloud().SetMutator([&answers](const std::string& route, Json& message) {
    if (!route.ends_with("getDeviceConfig") || ++answers != 2) return;
    JsonArray& customs = message.at("data").at("properties").at("customs").as_array();
    customs.at(3).as_object()["enum"] = JsonArray{"868"};
  });
  DelayOnce("getDeviceConfig", 8);
  Open(screen::CModuleVoviveStudyView, Cached("blind"));
  Wait(6);  // The busy indicator has given up by now.
  Tap("back");
  Sent();
  Open(screen::CModuleVoviveStudyView, Cached("bedroom-sheer"));
  Wait(3);
  EXPECT_EQ(TextOf("cbxFrequency"), "433MHz");
  EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(CodeLearning, InfraredKeysAreLearntThroughASpeakerOrAUnit) {
  sim().homes().AddSubDevice("study-speaker", Remote("under-speaker", "television", "_ir1"));
  sim().homes().AddDevice("living", Remote("under-unit", "television", "_ir1"));
  sim().homes().Unit("unit-living")["deviceType"] = "kvd-q060101";
  SignIn();

  Open(screen::CModuleMusicBoxIRLearning, Cached("under-speaker"));
  Tap("text=关闭");
  Until("text:对准音箱");
  Sim("learn press");
  Tap("btn_ok");
  EXPECT_EQ(Top(), "CModuleMusicBoxIRLearning");
  EXPECT_THAT(Sent(), ElementsAre(R"(type=2 extKey="close")"));
  Tap("back");

  // The unit's remote, the user's way: its panel, its information page and its learning row.
  OpenDeviceSettings("under-unit", &screen::CModuleTelevision);
  Tap("hw");
  UntilScreen(screen::CModuleMusicBoxIRLearning);
  Tap("text=关闭");
  Tap("hw");
  Sim("learn press");
  Until("text:请再按一次");
  Shot("CModuleVovivePressStduyView-v2");
  Tap("hw");
  EXPECT_THAT(Sent(), ElementsAre(R"(type=10 extKey="close")", R"(type=10 extKey="close")",
                                  R"(type=2 extKey="close")", R"(type=1 extKey="close")"));
  Sim("learn press");
  UntilScreen(screen::CModuleVoviveStduySucView);
}

// In the window nobody types `learn press`: the user's remote is pressed each time the app listens, which a
// V2 unit does twice.
TEST_F(CodeLearning, InTheWindowTheRemoteIsPressedWhenTheAppListens) {
  sim::ShowTheDemo(sim());
  sim().homes().AddDevice("living", Remote("under-unit", "television", "_ir1"));
  sim().homes().Unit("unit-living")["deviceType"] = "kvd-q060101";
  OpenRadioList();
  Tap("text=关闭");
  UntilScreen(screen::CModuleVoviveStduySucView, 5);
  Tap("btn_ok");
  EXPECT_THAT(Sent(), ElementsAre(R"(frequency="433")", R"(type=2 extKey="close")"));

  Open(screen::CModuleMusicBoxIRLearning, Cached("under-unit"));
  Tap("text=关闭");
  Until("text:请再按一次", 5);
  UntilScreen(screen::CModuleVoviveStduySucView, 5);
  EXPECT_THAT(Sent(), ElementsAre(R"(type=10 extKey="close")", R"(type=2 extKey="close")"));
}

}  // namespace
}  // namespace domovane
