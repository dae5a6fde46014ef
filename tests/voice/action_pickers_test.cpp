// The pickers that build an action: one device's instructions and their values, and whole kinds of devices.
#include "framework/core/screens.h"
#include "framework/view/scene.h"
#include "home/model/cache/main_data.h"
#include "navigation/voice.h"
#include "platform/ui/list.h"
#include "tests/voice/commands_journey.h"

namespace domovane {
namespace {

class ActionPickers : public CommandsJourney {
 protected:
  // Starts from an open command and ends on the device's list of instructions, where the next tap
  // picks one. The room comes first, since it decides what list_device holds. Rows may be out of
  // view, so each is scrolled to before the tap.
  void ChooseDevice(const std::string& room, const std::string& device) {
    Add("单个设备");
    ChooseRoom(room);
    ScrollUntil("list_device", "text=" + device);
    Tap("text=" + device);
  }

  // Works wherever a list_house is on the screen: the home page after sign-in has one, as have the
  // pickers.
  void ChooseRoom(const std::string& room) {
    ScrollUntil("list_house", "text=" + room);
    Tap("text=" + room);
  }
};

TEST_F(ActionPickers, AnAirConditionersSettingAlsoSwitchesItOn) {
  OpenNewCommand();
  Tap("text=添加动作或限制");
  Shot("VoiceAddStudyDialog");
  Tap("btn_cancle");

  ChooseDevice("客厅", "空调");
  EXPECT_EQ(cloud().LastRequest("deviceInstList"), R"({"deviceId": "living-ac"})"_json);
  Tap("text=温度");
  // n255 is the search field of a value list; the temperatures come without it, unlike the
  // channels in ALongListCanBeSearched.
  EXPECT_FALSE(Shows("n255"));
  Tap("text=18");
  // One tap on 18 gives two props. The chosen value is kept as text, "18", and the switch-on that
  // joins it as the number 1.
  EXPECT_EQ(LastAction(), R"({"type": 1, "deviceId": "living-ac", "props": [
    {"name": "temperature", "method": "set", "value": "18", "nameDesc": "温度", "valueDesc": "18"},
    {"name": "status", "value": 1, "nameDesc": "开关", "valueDesc": "开启"}]})"_json);

  // A tap on the finished action opens the device's instructions again, and the new choice
  // replaces the action whole: one action is left, with neither the temperature nor the switch-on
  // that came with it.
  Tap("text=空调");
  Tap("text=摆风");
  EXPECT_EQ(SetMembers(ToJson(actions())), R"([{"type": 1, "deviceId": "living-ac", "props": [
    {"name": "swing", "method": "set", "nameDesc": "摆风"}]}])"_json);
}

// A device left before its instructions came never lends them to the next one.
TEST_F(ActionPickers, ALateListStaysWithItsOwnDevice) {
  OpenNewCommand();
  DelayOnce("deviceInstList", 8);
  // The air conditioner's answer is due after 8 seconds. Its page is left after 6, and 3 more pass
  // on the television's page, so the second look at the channels comes after the late answer. The
  // delay holds for one request, so the television's own list is not held up.
  ChooseDevice("客厅", "空调");
  Wait(6);
  Back();
  Tap("text=电视");
  EXPECT_TRUE(Shows("text=频道"));
  Wait(3);
  EXPECT_TRUE(Shows("text=频道"));
  EXPECT_FALSE(Shows("text=摆风"));
}

TEST_F(ActionPickers, ALongListCanBeSearched) {
  OpenNewCommand();
  ChooseDevice("客厅", "电视");
  Tap("text=频道");
  // The search looks at the values, not at the instruction's name, so the first character of 频道
  // finds nothing. With "7" the matches begin 7, 17, 27, and list/2 is the third of them.
  Type("n255", "频");
  EXPECT_TRUE(Shows("text=没有找到相关的内容"));
  Type("n255", "7");
  Shot("CModuleSecondVoiceStudyIntegerCommand-search");
  Tap("list/2");
  EXPECT_EQ(actions().at(0)->GetInstCNName(), "频道 27");
}

TEST_F(ActionPickers, ASpeakerTakesATextANamedValueOrAPercentage) {
  OpenNewCommand();
  ChooseDevice("书房", "智能音箱");
  Tap("text=播报一句话");
  Type("msgTextField", "欢迎回家");
  Shot("LetterEditDialog");
  Tap("n62");
  EXPECT_EQ(actions().at(0)->firstProp().value, "欢迎回家");

  ChooseDevice("书房", "智能音箱");
  Tap("text=播报一句话");
  // The field opens with the text given to the action before it, and leaving by Back still counts
  // the second action in.
  EXPECT_EQ(TextOf("msgTextField"), "欢迎回家");
  Back();
  EXPECT_EQ(actions().size(), 2U);

  ChooseDevice("书房", "智能音箱");
  Tap("text=播放");
  Tap("text=轻音乐");
  // The list shows a name, but the action stores the value behind it.
  EXPECT_EQ(actions().back()->firstProp().value, "music");

  ChooseDevice("书房", "智能音箱");
  Tap("text=音量");
  EXPECT_EQ(TextOf("minstr"), "静音");
  // The drag is long enough to take the slider to its end. A percentage is stored as a number
  // under setPercent, with the readable "100%" beside it, where the temperature was stored as text
  // under set.
  Drag("slider", 400, 0);
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleVoiceStudy");
  EXPECT_EQ(LastAction(), R"({"type": 1, "deviceId": "study-speaker", "props": [
    {"name": "volume", "method": "setPercent", "value": 100.0, "nameDesc": "音量", "valueDesc": "100%"}]})"_json);
}

TEST_F(ActionPickers, ADeviceWithNothingToOfferSaysSo) {
  OpenNewCommand();
  // An answer with no data at all is taken as an empty list, not as a failure.
  cloud().Override("deviceInstList", R"({"code": 200})"_json);
  ChooseDevice("客厅", "吊灯");
  EXPECT_TRUE(Shows("text=没有可执行的操作"));
  Shot("CModuleFirstVoiceStudyCommand-empty");
}

// Only the instruction list has a page for nothing; a list of no values stays on its own.
TEST_F(ActionPickers, AnInstructionWithoutValuesOpensAnEmptyList) {
  OpenNewCommand();
  cloud().Override("deviceInstList", R"({"code": 200, "data": [
    {"name": "mode", "cnName": "模式", "type": "enum", "enumList": []}]})"_json);
  ChooseDevice("客厅", "吊灯");
  Tap("text=模式");
  EXPECT_EQ(Top(), "CModuleSecondVoiceStudyEnumCommand");
  EXPECT_FALSE(Shows("text=没有可执行的操作"));
  EXPECT_TRUE(Shows("list"));
  EXPECT_FALSE(Shows("list/0"));
}

TEST_F(ActionPickers, AnAbandonedEditDoesNotCatchTheNextAdd) {
  OpenList();
  Tap("text=有点热");
  Tap("thelist/1");
  Back();
  ChooseDevice("客厅", "窗帘");
  Tap("text=暂停");
  // Were the abandoned edit still remembered, the curtain's action would have replaced the air
  // conditioner's, leaving one action instead of two.
  ASSERT_EQ(actions().size(), 2U);
  EXPECT_EQ(actions()[0]->deviceId, "living-ac");
}

TEST_F(ActionPickers, AGroupActionMovesBetweenTheWholeHomeAndARoom) {
  OpenNewCommand();
  Add("一类设备");
  Tap("text=全部");
  EXPECT_EQ(CDataMainData::o().currentRoomIndex(), 0);  // The other lists have no whole home.
  Tap("text=关闭所有空调");
  // The whole home is type 3 and is named by homeId; a single room is type 2 and is named by
  // homeGridId.
  const Json wholeHome = R"({"type": 3, "deviceType": "aircondition", "homeId": "home",
                             "props": [{"name": "status", "method": "set", "value": "0"}]})"_json;
  EXPECT_EQ(LastAction(), wholeHome);

  // Moving the action to a room has to change type and id together: no homeId may stay beside the
  // homeGridId, and there is still only one action.
  Tap("text=关闭所有空调");
  ChooseRoom("主卧");
  Tap("text=打开主卧所有空调");
  EXPECT_EQ(SetMembers(ToJson(actions())),
            R"([{"type": 2, "deviceType": "aircondition", "homeGridId": "bedroom",
    "props": [{"name": "status", "method": "set", "value": "1"}]}])"_json);

  Add("一类设备");
  EXPECT_FALSE(Shows("text=这里没有可以一起开关的设备"));
  ChooseRoom("阳台");  // A rack and a thermometer: nothing that switches as a kind.
  EXPECT_TRUE(Shows("text=这里没有可以一起开关的设备"));
  Shot("CModuleVoiceStudyAddMore-none");
}

// A push of states draws again the tiles of the whole home and of the room that it changed, and no row, since
// a row names a kind.
TEST_F(ActionPickers, APushRedrawsNoRowOfTheWholeHome) {
  OpenNewCommand();
  Add("一类设备");
  Tap("text=全部");
  // The picker is reached by its position in the page, through first children. A dynamic_cast to a
  // reference throws std::bad_cast if something else stands there, so a changed layout fails here
  // and not in the checks below.
  ui::Component& page =
      dynamic_cast<ui::Component&>(*Screens::View(screen::CModuleVoiceStudyAddMore)->children().front());
  auto& picker =
      dynamic_cast<ui::Component&>(*page.Child<ui::Component>("middleBlankContent").children().front());
  auto& tiles = picker.Child<ui::List>("list_house");
  auto& rows = picker.Child<ui::List>("list_device");
  // The dashes are marks set on the components and not in the data, so only a redraw overwrites
  // them; whatever no longer reads "-" at the end was drawn again.
  for (ui::Component* tile : tiles.rows()) tile->Child("text_running").SetText("-");
  for (ui::Component* row : rows.rows()) row->Child("title").SetText("-");

  JsonObject& props = sim().homes().Device("living-ac")["props"].as_object();
  // The status is turned over whatever it was, so that the push carries a real change.
  props["status"] = json::Text(props, "status") == "1" ? "0" : "1";
  cloud().PushDevices(sim().account(), {"living-ac"});
  AfterAction();
  std::vector<std::string> redrawn;
  for (ui::Component* tile : tiles.rows()) {
    if (tile->Child("text_running").text() != "-") redrawn.push_back(tile->Child("text_name").text());
  }
  for (ui::Component* row : rows.rows()) {
    if (row->Child("title").text() != "-") redrawn.push_back(row->Child("title").text());
  }
  // The tile of the whole home and that of the air conditioner's own room. A redrawn row would add
  // its title after them and fail the match.
  EXPECT_THAT(redrawn, testing::ElementsAre("全部", "客厅"));
}

TEST_F(ActionPickers, OpenOnTheRoomLastLookedAt) {
  SignIn();
  // This choice is made on the home page, before a picker has been opened, and the group picker
  // below starts from it.
  ChooseRoom("主卧");
  Tap("tab_4");
  Tap("text=有点热");
  Add("一类设备");
  EXPECT_TRUE(Shows("text=关闭主卧所有空调"));
  // The room is remembered as soon as it is chosen: this picker is left by Back with nothing
  // added, and the device picker still opens on the same room.
  ChooseRoom("卫生间");
  Back();

  Add("单个设备");
  EXPECT_TRUE(Shows("text=浴霸"));
  EXPECT_FALSE(Shows("btn_open"));
  EXPECT_FALSE(Shows("text=外出"));
}

}  // namespace
}  // namespace domovane
