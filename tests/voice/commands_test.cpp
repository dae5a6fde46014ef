// Recorded commands: their list, their editor, scenes, and the two ways to enter a sentence.
#include "framework/consts/data_consts.h"
#include "framework/core/screens.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/data_control.h"
#include "navigation/voice.h"
#include "tests/voice/commands_journey.h"

namespace domovane {
namespace {

// Drives the command list and editor through the interface against a simulated server, then checks
// what the screens show and which requests were sent. Tests start from the list or a new command,
// and some first store records of their own or arm a refusal or delay, which has to happen before
// the tap that sends the request. Edits gather in the study data held by CDataVoiceStudy and go
// out as one "study" request on confirm, so several tests read that shared state directly as well
// as the last request.
class Commands : public CommandsJourney {
 protected:
  // The colour of the editor's sentence, as "#rrggbb".
  static std::string SentenceColor() {
    // A colour that is not a string is written out as JSON, so a failed comparison still prints
    // what was there.
    const Json color = Screens::View(screen::CModuleVoiceStudy)->content().Child("msgText").Get("color");
    return color.is_string() ? std::string(color.get_string()) : json::Write(color);
  }
};

// Confirm checks in a fixed order: a sentence is present, it is not taken, and there is at least
// one action. Each step here mends just the first complaint so that the next one can surface.
TEST_F(Commands, ANewOneIsTaughtSavedAndListed) {
  OpenNewCommand();
  EXPECT_EQ(CDataControl::o().enterType(), PanelMode::Record);
  EXPECT_EQ(TextOf("msgText"), "点击输入语音指令，例如：天王盖地虎");
  EXPECT_EQ(SentenceColor(), "#808080") << "the example in the system's grey";
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请输入语音指令"));
  SetSentence("晚安");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=该语音指令已存在"));
  // A full-width space leads and an ASCII one trails; the request further down carries neither, so
  // both kinds are trimmed.
  SetSentence("　看书时间 ");
  EXPECT_EQ(SentenceColor(), "#1b1b4e") << "a sentence in the system's dark blue";
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请设置匹配指令"));
  Wait(3);  // The toast goes before the next pages are pictured.

  Add("单个设备");
  Tap("text=落地灯");
  Tap("text=开关");
  Tap("text=打开");
  EXPECT_EQ(Top(), "CModuleVoiceStudy");

  // Armed for one request only. After the refusal the editor must still hold the lamp action, or
  // there would be nothing to save again.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "study", .once = true});
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=落地灯"));
  // Refused, it can be saved again; late, it is sent once however often the button is tapped.
  TapAgainWhileSlow("study", "confirmButton", 8);
  Wait(4);
  // One refused request plus one for all the repeated taps.
  EXPECT_EQ(cloud().Requests("study").size(), 2U);
  // SetMembers drops nulls and zeros, so members absent here may still be sent with such values;
  // empty strings and arrays do stay and must match.
  EXPECT_EQ(SetMembers(cloud().LastRequest("study")), R"({"currentHomeId": "home", "studyData": {
    "sentence": "看书时间", "originSentence": "", "homeId": "home", "triggerItems": [], "filterItems": [],
    "items": [{"type": 1, "deviceId": "floor-lamp", "props": [
      {"name": "status", "method": "set", "value": "1", "nameDesc": "开关", "valueDesc": "打开"}]}]}})"_json);
  EXPECT_EQ(Top(), "CModuleMainIndex");
  EXPECT_TRUE(Shows("text=您已经成功设置学习指令"));
  EXPECT_TRUE(Shows("text=看书时间"));
  EXPECT_EQ(CDataControl::o().enterType(), PanelMode::Control);
}

TEST_F(Commands, LeavingAsksOnlyAfterAChangeAndDropsIt) {
  OpenList();
  Tap("text=我要看电影");
  Shot("CModuleVoiceStudy-actions");
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");

  Tap("text=我要看电影");
  // Actions start at row 1 in this list, so row 3 is the third action, the five-second one.
  Tap("thelist/3/deleteButton");
  EXPECT_TRUE(Shows("text=确定要删除该操作吗？"));
  Confirm();
  EXPECT_FALSE(Shows("text=5秒"));
  Tap("backButton");
  // Declining keeps the editor open with its change, so the next back has to ask again.
  Tap("cancelButton");
  Tap("backButton");
  EXPECT_TRUE(Shows("text=点击返回后，您的修改将不会保存。是否要直接返回？"));
  Confirm();

  // Opened afresh, the record has its deleted action back: the edit never reached the stored
  // command.
  Tap("text=我要看电影");
  EXPECT_TRUE(Shows("text=5秒"));
  Tap("confirmButton");
  // An existing command is saved under its own _id, unlike the new one above, whose request has
  // none.
  EXPECT_EQ(json::Text(json::Get(cloud().LastRequest("study"), "studyData"), "_id"), "study-movie");
}

TEST_F(Commands, LimitsAreAddedChangedAndDeleted) {
  OpenList();
  Tap("text=有点热");
  // Times are seconds since midnight: 28800 / 3600 = 8:00 and 64800 / 3600 = 18:00. Days are bits:
  // 62 = 2+4+8+16+32, the five weekdays.
  Broadcast(CDataConsts::KDataTimeLimit, TimeLimit{28800, 64800, 62});
  // Weather is a bit set too: 10 = 8 + 2, hence two kinds in the caption.
  Broadcast(CDataConsts::KDataWeatherSelect, WeatherChoices(10).list);
  AfterAction();
  EXPECT_TRUE(Shows("text=周一到周五  08:00-18:00"));
  EXPECT_TRUE(Shows("text=天气为晴天、下雨"));
  Shot("CModuleVoiceStudy-limits");

  // Marks the weather limit as the one being edited, so the next choice replaces it; the
  // broadcasts above, with none marked, each added a limit.
  CDataVoiceStudy::o().SetEditFilterItem(CDataVoiceStudy::o().GetStudyData()->filterItems[1]);
  Broadcast(CDataConsts::KDataWeatherSelect, WeatherChoices(16).list);
  Tap("thelist/1/deleteButton");
  EXPECT_TRUE(Shows("text=确定要删除该限制吗？"));
  Confirm();
  // The time limit was row 1 and is gone. What remains has the new weather, and 127 sets all seven
  // day bits.
  EXPECT_EQ(SetMembers(ToJson(CDataVoiceStudy::o().GetStudyData()->filterItems)),
            R"([{"type": 2, "weekday": 127, "weather": 16}])"_json);
}

TEST_F(Commands, DamagedRecordsStillListAndOpen) {
  sim().account().List("studies").clear();
  StoreCommand(R"({"_id": "bare", "homeId": "home", "sentence": "空空如也", "items": null})"_json);
  StoreCommand(
      R"({"_id": "skill", "homeId": "home", "type": 1, "triggerItems": [{"deviceId": "gone"}]})"_json);
  // In turn: a device that no longer exists, an unknown type, a type 2 action with no room, and a
  // type 7 action with no target.
  StoreCommand(R"({"_id": "odd", "homeId": "home", "sentence": "奇怪", "items": [
    {"type": 1, "deviceId": "gone"}, {"type": 99, "targetSentence": "未知动作"}, {"type": 2}, {"type": 7}]})"_json);
  OpenList();
  EXPECT_TRUE(Shows("text=触发设备已被删除"));
  Tap("text=空空如也");
  // Null items open as an empty command, and leaving it untouched raises no question.
  Tap("backButton");

  Tap("text=奇怪");
  EXPECT_EQ(TextOf("thelist/1/nameText"), "未知动作");
  EXPECT_EQ(TextOf("thelist/2/nameText"), "关闭房间所有(房间已删除)");
  EXPECT_EQ(TextOf("thelist/3/nameText"), "执行的学习内容已被删除");
  Tap("confirmButton");
  // Four were stored and three are sent: the action for the missing device gets no row and is
  // dropped on saving, while the unknown type is kept.
  EXPECT_EQ(json::Array(json::Get(cloud().LastRequest("study"), "studyData"), "items").size(), 3U);
}

TEST_F(Commands, TheListDeletesAndFollowsTheHouse) {
  OpenList();
  EXPECT_TRUE(Shows("text=[场景]我出门了"));
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "deleteStudyItem", .once = true});
  // The first pass meets the refusal and the row must stay; the second succeeds and removes it.
  for (const bool kept : {true, false}) {
    Tap("list/1/deleteButton");
    Confirm();
    EXPECT_EQ(Shows("text=有点热"), kept);
  }
  EXPECT_EQ(cloud().LastRequest("deleteStudyItem"), R"({"studyId": "study-hot"})"_json);

  // The list of the home left behind, late, does not fill the next one's.
  DelayOnce("studyList", 8);
  Tap("tab_3");
  UntilScreen(screen::CModuleVoice);
  Back();
  CDataMainData::o().switchHouse("studio");
  Until("text=还没有指令");
  // Outlasts the delay of 8, so the late answer has arrived before the list is checked again.
  Wait(9);
  EXPECT_TRUE(Shows("text=还没有指令"));
  EXPECT_FALSE(Shows("text=我要看电影"));
  Shot("CModuleVoiceStudyList-empty");
}

// The busy indicator gives up before a slow server answers: a delete confirmed again meanwhile sends nothing.
TEST_F(Commands, ARecordIsDeletedOnceHoweverOftenItsDeleteIsConfirmedWhileTheServerIsSlow) {
  OpenList();
  DelayOnce("deleteStudyItem", 8);
  for (int tap = 0; tap < 2; ++tap) {
    Tap("list/1/deleteButton");
    Confirm();
    // The first wait of 6 ends before the answer at 8, so the second confirmation falls while the
    // request is pending; 4 more bring the total to 10, past the answer.
    Wait(tap == 0 ? 6 : 4);
  }
  EXPECT_EQ(cloud().Requests("deleteStudyItem").size(), 1U);
  EXPECT_FALSE(Shows("text=有点热"));
  EXPECT_TRUE(Shows("text=您已经删除该操作"));

  // Once it is answered, the next record's delete goes out.
  Tap("list/1/deleteButton");
  Confirm();
  EXPECT_EQ(cloud().Requests("deleteStudyItem").size(), 2U);
}

TEST_F(Commands, ASceneKeepsTheServersSentenceAndLeavesPastItsChoosers) {
  OpenList();
  Tap("text=添加");
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "getStudySceneList", .once = true});
  Tap("addScene");
  EXPECT_TRUE(Shows("text=暂时没有可以录制的场景"));
  Shot("CModuleVoiceStudyScene-empty");
  Tap("backButton");
  // Back from the chooser returns to the add pop-up, so the scene entry can be tapped again
  // without reopening it.
  Tap("addScene");
  EXPECT_FALSE(Shows("text=暂时没有可以录制的场景"));
  Tap("text=我回来了");
  EXPECT_EQ(cloud().LastRequest("getStudySceneDetail"), R"({"scene": "home"})"_json);
  EXPECT_THAT(TextOf("msgText"), testing::HasSubstr("进门时"));
  EXPECT_EQ(TextOf("subTitle"), "当前为情景模式");
  EXPECT_FALSE(Shows("editButton"));
  Shot("CModuleVoiceStudy-scene");

  // A scene's sentence cannot be edited, so tapping it must open nothing.
  Tap("msgTextButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudy");
  Tap("backButton");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(Commands, OneRunsAnotherButNeverItself) {
  StoreCommand(R"({"_id": "door-skill", "homeId": "home", "type": 1, "sentence": "",
    "triggerItems": [{"type": 0, "deviceId": "entry-door-sensor", "deviceType": "gateMagnetic",
                      "props": [{"name": "triggerStatus", "value": "1", "nameDesc": "门磁", "valueDesc": "打开"}]}],
    "items": [{"type": 1, "deviceId": "floor-lamp",
               "props": [{"name": "status", "value": "1", "nameDesc": "开关", "valueDesc": "打开"}]}]})"_json);
  OpenList();
  // A skill is listed by its trigger alone, in the list and in the pick list alike.
  ScrollUntil("list", "text=如果 入户门门磁打开");
  EXPECT_FALSE(Shows("text:如果 入户门门磁打开 就"));
  ScrollUntil("list", "text=有点热");
  Tap("text=有点热");
  Add("已有指令");
  // The pick list leaves out the command being edited, which is what stops it from running itself.
  EXPECT_FALSE(Shows("text=有点热"));
  EXPECT_FALSE(Shows("deleteButton"));
  ScrollUntil("list", "text=如果 入户门门磁打开");
  EXPECT_FALSE(Shows("text:如果 入户门门磁打开 就"));
  Shot("CModuleVoiceStudyListSuperII-skill");
  ScrollUntil("list", "text=我要看电影");
  Tap("text=我要看电影");
  // Tapping the finished action reopens the picker, and the second choice replaces the first: one
  // original action plus one added makes two.
  Tap("text=执行 我要看电影");
  Tap("text=[场景]晚安");

  EXPECT_EQ(Top(), "CModuleVoiceStudy");
  EXPECT_EQ(actions().size(), 2U);
  EXPECT_EQ(LastAction(), R"({"type": 7, "targetStudyId": "study-sleep",
                              "props": [{"name": "晚安", "nameDesc": "晚安"}]})"_json);
}

TEST_F(Commands, TheFullScreenListCanLieBeneathItsOwnPicker) {
  StoreCommand(R"({"_id": "relay", "homeId": "home", "sentence": "接力", "items": [{"type": 7}]})"_json);
  OpenList();
  Open(screen::CModuleVoiceStudyListSuper);
  Tap("text=接力");
  Tap("thelist/1");
  Tap("text=有点热");
  EXPECT_TRUE(Shows("text=执行 有点热"));
  Tap("confirmButton");
  // Choosing and saving close just the screens above, so the full-screen list opened first must
  // survive.
  EXPECT_EQ(Top(), "CModuleVoiceStudyListSuper");
}

TEST_F(Commands, ATypedSentenceHasOneToThirtyFiveUnits) {
  OpenNewCommand();
  SetSentence("   ");
  EXPECT_TRUE(Shows("text=操作指令不能为空"));
  std::string longest;
  // The limit counts characters, not bytes: 35 of these take 105 bytes in UTF-8 and pass, while
  // one more mark makes 36 and is refused.
  for (int count = 0; count < 35; ++count) longest += "长";
  Type("msgText", longest + "！");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=操作指令不能超过35个字"));
  Shot("CModuleVoiceStudyEditText-long");

  Type("msgText", longest);
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudy");
  EXPECT_EQ(TextOf("msgText"), longest);
  Shot("CModuleVoiceStudy-long");
}

TEST_F(Commands, ASentenceActionIsDictatedInPiecesAndChangedInPlace) {
  OpenNewCommand();
  Add("说一句话");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=请输入文字内容"));
  Type("msgTextField", "？！。");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=符号无法执行指令"));

  Wait(4);
  Type("msgTextField", "请");
  // Pressed and released by hand rather than with Hold, so that the listening state can be checked
  // in between.
  const ui::Point button = Find("n60")->rect.center();
  Sim("phone say");
  ui::inspect::Press(button);
  Wait(0.4);
  EXPECT_TRUE(Shows("wave"));
  Shot("CModuleVoiceStudyAddWord-listening");
  ui::inspect::Release(button);
  Wait(0.5);
  EXPECT_FALSE(Shows("wave"));

  // Each recognised piece is appended and a misheard one adds nothing: 请 + 打开 + 窗帘.
  for (const char* heard : {"phone say 打开", "phone mishear", "phone say 窗帘"}) {
    Sim(heard);
    Hold("n60", 0.5);
    Wait(0.5);
  }
  EXPECT_EQ(TextOf("msgTextField"), "请打开窗帘");
  Tap("confirmButton");

  Tap("text=请打开窗帘");
  EXPECT_EQ(TextOf("msgTextField"), "请打开窗帘");
  Type("msgTextField", "关闭窗帘");
  Tap("confirmButton");
  // Confirming a reopened action overwrites it, so there is still a single one.
  EXPECT_EQ(SetMembers(ToJson(actions())), R"([{"type": 4, "targetSentence": "关闭窗帘"}])"_json);
}

}  // namespace
}  // namespace domovane
