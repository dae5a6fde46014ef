#include "panels/climate/ducted_timers.h"

#include "framework/scene/director.h"
#include "navigation/adding.h"
#include "navigation/panels.h"
#include "platform/ui/ui.h"
#include "tests/panels/panel_journey.h"

namespace domovane {
namespace {

TEST(DuctedTimerTexts, NameTheWeekAndTheTime) {
  const std::pair<int, std::string> weeks[] = {{127, "每天 "},    {65, "周末 "},      {62, "周一到周五 "},
                                               {3, "周日 周一 "}, {10, "周一 周三 "}, {0, ""}};
  for (const auto& [weekday, text] : weeks) EXPECT_EQ(CDataAirDuctedTimer::getWeekText(weekday), text);
  EXPECT_EQ(CDataAirDuctedTimer::getTimeText(30900), "08:35");
  EXPECT_EQ(CDataAirDuctedTimer::getTimeText(0), "00:00");
  EXPECT_EQ(CDataAirDuctedTimer::getTimeText(23 * 3600 + 59 * 60 + 59), "23:59");
}

class DuctedTimers : public PanelJourney {
 protected:
  static constexpr char kDucted[] = "reception-ac";

  // A timer of the air conditioner, as the server keeps it.
  void StoreTimer(const std::string& id, int weekday, int starttime, const std::string& deviceId = kDucted) {
    sim()
        .account()
        .List("ductedTimers")
        .push_back(*json::Parse(fmt::format(
            R"({{"_id": "{}", "filterItems": [{{"weekday": {}, "starttime": {}}}],
             "items": [{{"type": 1, "deviceId": "{}", "props": [{{"name": "status", "method": "set", "value": "1"}}]}}]}})",
            id, weekday, starttime, deviceId)));
  }

  // In the list: opens the timer of that text in its editor and ticks or unticks one day of its week.
  void ToggleDay(const std::string& timer, const std::string& day) {
    Tap("text=" + timer);
    Tap("week");
    Tap("text=" + day);
    Tap("confirmButton");
  }

  // The timer list of the studio's air conditioner, with a weekday timer at 08:35 and a weekend one at 00:00.
  void OpenTwoStoredTimers() {
    SignIn();
    StoreTimer("t1", 62, 30900);
    StoreTimer("t2", 65, 0);
    GoHome();
    OpenHouse("studio");
    Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  }

  // The user's way, from the air conditioner's panel and its information page, for a device of the home.
  void OpenTimers(const std::string& deviceId = kDucted) {
    SignIn();
    GoHome();
    if (Cached(deviceId)) return OpenDuctedTimers(deviceId);
    OpenHouse("studio");
    auto device = std::make_shared<DModelMainDeviceInfo>();
    device->_id = deviceId;
    Open(screen::CModuleAirDuctedTimer, device);
  }

  static int Rows() { return QELDirector::o().runningScene()->Child<ui::List>("list").count(); }
};

TEST_F(DuctedTimers, ANewTimerTakesItsDaysTimeAndActionAndIsListed) {
  OpenTimers();
  EXPECT_EQ(cloud().LastRequest("getAirconditionDuctedTiming"), R"({"deviceId": "reception-ac"})"_json);
  EXPECT_TRUE(Shows("text=还没有定时"));
  Shot("CModuleAirDuctedTimer-empty");

  Tap("text=添加定时");
  EXPECT_EQ(Top(), "CModuleAirDuctedTimerEdit");
  EXPECT_EQ(TextOf("week/n7"), "每天 ");
  EXPECT_EQ(TextOf("time/n7"), "00:00");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  EXPECT_TRUE(cloud().Requests("setAirconditionDuctedTiming").empty());

  Tap("week");
  Tap("text=周六");
  Tap("text=周日");
  Tap("confirmButton");
  EXPECT_EQ(TextOf("week/n7"), "周一到周五 ");
  Tap("week");
  ScrollUntil("list", "text=周末");
  Tap("text=周末");  // A group ticks its days alone.
  Tap("confirmButton");
  EXPECT_EQ(TextOf("week/n7"), "周末 ");
  Tap("week");
  for (const char* day : {"周日", "周六", "周三"}) Tap(fmt::format("text={}", day));
  Tap("confirmButton");
  EXPECT_EQ(TextOf("week/n7"), "周三 ");

  Tap("time");
  TapRow("n15/n15", 10);
  TapRow("n15/n16", 7);
  Tap("confirmButton");
  EXPECT_EQ(TextOf("time/n7"), "08:05");

  Tap("text=添加动作");
  EXPECT_EQ(Top(), "CModuleFirstVoiceStudyCommand");
  Tap("text=摆风");
  EXPECT_EQ(Top(), "CModuleAirDuctedTimerEdit");
  EXPECT_TRUE(Shows("text=风管机"));
  Shot("CModuleAirDuctedTimerEdit");

  Tap("confirmButton");
  const JsonObject sent = json::Object(cloud().LastRequest("setAirconditionDuctedTiming"), "studyData");
  EXPECT_EQ(json::Int(json::Array(sent, "filterItems").at(0), "weekday"), 8);
  EXPECT_EQ(json::Text(json::Array(sent, "items").at(0), "deviceId"), kDucted);
  EXPECT_EQ(Top(), "CModuleAirDuctedTimer");
  EXPECT_TRUE(Shows("text=周三  08:05"));
  EXPECT_EQ(sim().account().List("ductedTimers").size(), 1u);
  Shot("CModuleAirDuctedTimer");
}

TEST_F(DuctedTimers, AListedTimerIsEditedInPlaceAndDeleted) {
  OpenTwoStoredTimers();
  EXPECT_TRUE(Shows("text=周一到周五  08:35"));
  EXPECT_TRUE(Shows("text=周末  00:00"));

  Tap("text=周末  00:00");
  EXPECT_EQ(TextOf("week/n7"), "周末 ");
  // Leaving at once asks nothing; leaving after a choice asks first.
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleAirDuctedTimer");
  ToggleDay("周末  00:00", "周一");
  Tap("back_btn");
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
  Tap("content/confirmButton");
  EXPECT_TRUE(Shows("text=周末  00:00"));

  ToggleDay("周末  00:00", "周一");
  Tap("confirmButton");
  EXPECT_EQ(json::Text(json::Object(cloud().LastRequest("setAirconditionDuctedTiming"), "studyData"), "_id"),
            "t2");
  EXPECT_TRUE(Shows("text=周日 周一 周六  00:00"));
  EXPECT_EQ(Rows(), 3);

  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "deleteAirconditionDuctedTiming", .once = true});
  for (const bool kept : {true, false}) {
    Tap("list/0/deleteButton");
    EXPECT_TRUE(Shows("text=确定要删除该定时吗？"));
    Tap("content/confirmButton");
    EXPECT_EQ(Shows("text=周一到周五  08:35"), kept);
  }
  EXPECT_EQ(cloud().LastRequest("deleteAirconditionDuctedTiming"),
            R"({"timerId": "t1", "deviceId": "reception-ac"})"_json);
  EXPECT_TRUE(Shows("text=您已经删除该操作"));
}

// The phone's back key leaves an editor as its back button does: at once while nothing has changed, and
// after a question once something has.
TEST_F(DuctedTimers, ThePhonesBackKeyAsksBeforeAChangeIsLost) {
  OpenTwoStoredTimers();
  Tap("text=周末  00:00");
  Back();
  EXPECT_EQ(Top(), "CModuleAirDuctedTimer");
  ToggleDay("周末  00:00", "周一");
  Back();
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
  Back();
  EXPECT_FALSE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"))
      << "the key closes the question";
  EXPECT_NE(Top(), "CModuleAirDuctedTimer");
  Back();
  Tap("content/confirmButton");
  EXPECT_TRUE(Shows("text=周末  00:00"));
  EXPECT_THAT(cloud().Requests("setAirconditionDuctedTiming"), testing::IsEmpty());
}

// The busy indicator gives up after a while, but a slow server still gets each save and each delete once.
TEST_F(DuctedTimers, ASlowServerGetsOneSaveAndOneDelete) {
  OpenTwoStoredTimers();

  ToggleDay("周末  00:00", "周一");
  TapAgainWhileSlow("setAirconditionDuctedTiming", "confirmButton", 8);
  Wait(4);
  EXPECT_EQ(cloud().Requests("setAirconditionDuctedTiming").size(), 1U);
  EXPECT_EQ(Top(), "CModuleAirDuctedTimer");
  EXPECT_TRUE(Shows("text=周日 周一 周六  00:00"));

  // Once the save is answered, the next one goes out.
  ToggleDay("周日 周一 周六  00:00", "周一");
  Tap("confirmButton");
  EXPECT_EQ(cloud().Requests("setAirconditionDuctedTiming").size(), 2U);
  EXPECT_TRUE(Shows("text=周末  00:00"));

  ConfirmAgainWhileSlow("deleteAirconditionDuctedTiming", "list/0/deleteButton", 8);
  EXPECT_EQ(cloud().Requests("deleteAirconditionDuctedTiming").size(), 1U);
  EXPECT_FALSE(Shows("text=周一到周五  08:35"));
  EXPECT_EQ(Rows(), 2);
}

// A save that answers after its editor was left closes neither the next timer's editor nor its changes.
TEST_F(DuctedTimers, ALateSaveLeavesTheNextEditorOpen) {
  OpenTwoStoredTimers();

  ToggleDay("周末  00:00", "周一");
  TapWhileSlow("setAirconditionDuctedTiming", "confirmButton");
  Tap("back_btn");
  Tap("content/confirmButton");
  ToggleDay("周一到周五  08:35", "周六");
  Wait(5);
  EXPECT_EQ(Top(), "CModuleAirDuctedTimerEdit");
  EXPECT_EQ(TextOf("week/n7"), "周一 周二 周三 周四 周五 周六 ");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleAirDuctedTimer");
  EXPECT_TRUE(Shows("text=周日 周一 周六  00:00"));
  EXPECT_EQ(cloud().Requests("setAirconditionDuctedTiming").size(), 2U);
}

// Nor does it free the next editor's own save, which the server has yet to answer, for a second tap.
TEST_F(DuctedTimers, ALateSaveLeavesTheNextEditorsSaveOnItsWay) {
  OpenTwoStoredTimers();

  ToggleDay("周末  00:00", "周一");
  TapWhileSlow("setAirconditionDuctedTiming", "confirmButton", 12);
  Tap("back_btn");
  Tap("content/confirmButton");
  Tap("text=周一到周五  08:35");
  ExpectOwnSaveAnswersItself("setAirconditionDuctedTiming", "CModuleAirDuctedTimerEdit",
                             screen::CModuleAirDuctedTimer);
}

// A save answered after its list was left fills no other air conditioner's list, nor the store in its name.
TEST_F(DuctedTimers, ALateSaveJoinsNoOtherDevicesList) {
  OpenTwoStoredTimers();
  ToggleDay("周末  00:00", "周一");
  TapWhileSlow("setAirconditionDuctedTiming", "confirmButton");
  Tap("back_btn");
  Tap("content/confirmButton");
  Tap("back_btn");
  Wait(0.5);

  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "getAirconditionDuctedTiming"});
  auto other = std::make_shared<DModelMainDeviceInfo>();
  other->_id = "lounge-ducted";
  Open(screen::CModuleAirDuctedTimer, other);
  Wait(5);
  EXPECT_EQ(cloud().Requests("setAirconditionDuctedTiming").size(), 1U);
  EXPECT_TRUE(Shows("text=还没有定时"));
  EXPECT_FALSE(Shows("text=周日 周一 周六  00:00"));
  EXPECT_EQ(Rows(), 1);
  Screens::Pop();
  Wait(0.5);

  // Its own list shows what was stored before, until the server's list brings the saved one.
  Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  EXPECT_TRUE(Shows("text=周一到周五  08:35"));
}

TEST_F(DuctedTimers, TenTimersLeaveNoAddRow) {
  SignIn();
  for (int timer = 0; timer < 9; ++timer) StoreTimer(fmt::format("t{}", timer), 127, timer * 60);
  GoHome();
  OpenHouse("studio");
  Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  EXPECT_EQ(Rows(), 10);
  Screens::Pop();
  StoreTimer("t9", 127, 600);
  Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  EXPECT_EQ(Rows(), 10);
  EXPECT_FALSE(Shows("text=添加定时"));
}

// The store keeps the timers of the air conditioner listed last, and another must not show them as its own.
TEST_F(DuctedTimers, StoredTimersShowOnlyForTheirOwnDevice) {
  SignIn();
  StoreTimer("t1", 62, 30900);
  GoHome();
  OpenHouse("studio");
  Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  EXPECT_TRUE(Shows("text=周一到周五  08:35"));
  Screens::Pop();
  Wait(0.5);

  cloud().faults().Add({.kind = sim::Fault::Kind::Silent, .route = "getAirconditionDuctedTiming"});
  auto other = std::make_shared<DModelMainDeviceInfo>();
  other->_id = "lounge-ducted";
  Open(screen::CModuleAirDuctedTimer, other);
  EXPECT_FALSE(Shows("text=周一到周五  08:35"));
  EXPECT_TRUE(Shows("text=还没有定时"));
  Screens::Pop();
  Wait(0.5);

  // Its own list shows at once, before the server answers.
  Open(screen::CModuleAirDuctedTimer, Cached(kDucted));
  EXPECT_TRUE(Shows("text=周一到周五  08:35"));
}

}  // namespace
}  // namespace domovane
