/*
 * Opens clothes-rack panels from the home list, from a bridge or directly, and compares the
 * commands they send and the states they show. Racks driven by learnt remote codes send a key only
 * if its code is in the list fetched from the server, and otherwise ask whether to learn it.
 * Function racks and Wi-Fi racks instead show what the rack reports. Many cases replace a server
 * answer first and then open the panel, or leave and show it again, because the lists are fetched
 * at that moment. The last cases add racks to a bridge, up to the request that is sent and the
 * house that results.
 */
#include "framework/assets/tables.h"
#include "framework/config/application_config.h"
#include "home/model/control/data_control.h"
#include "navigation/home.h"
#include "navigation/panels.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

// The question that a key asks when its code has not been learnt; the cases use it to tell a key
// that asked from one that did nothing.
constexpr char kQuestion[] = "text=需要先学习遥控器才可以使用该按键，现在去学习吗？";

// OpenBridge goes through the bridge page, where the app itself picks the panel of a rack.
// OpenPanel names the panel, so a case can also show one that the app would not have chosen for
// that rack.
class DryingRacks : public HeaterJourney {
 protected:
  void OpenBridge() {
    Open(screen::CModuleVoviveInfoView, CDataMainData::o().GetDeviceByID("showroom-bridge"));
  }

  void OpenPanel(const ScreenId<PanelParam>& id, const std::string& rack) {
    // The device is dereferenced at once, so the rack has to be in the signed-in user's house
    // already.
    Open(id, CDataControl::o().ParamFor(*CDataMainData::o().GetDeviceByID(rack)));
  }

  // Whether it is there to scroll to, which on a short stage it may need.
  static bool Present(std::string_view target) { return Find(target).has_value(); }

  // Replaces the server's answer for the extra keys. A panel on show does not notice until it
  // fetches the list again, so call this before opening it or before returning to it.
  void ExtraKeys(const char* reply) { cloud().Override("getExtraKeys", json::Parse(reply).value_or(Json())); }
};

TEST_F(DryingRacks, TheHomeListAndTheBridgeChooseEachRacksPanel) {
  SignIn();
  // The title belongs to the rack, not to the panel: the Duya and Falcaro racks share
  // CModuleHanderDuya but keep their own titles.
  for (const auto& [rack, panel, title] : {std::tuple{"rack-hlt", "CModuleHanderHLT", "华尔特晾衣架"},
                                           {"rack-mingmeng", "CModuleHangerMingmeng", "名萌晾衣架"},
                                           {"rack-duya", "CModuleHanderDuya", "杜亚晾衣架"},
                                           {"rack-falcaro", "CModuleHanderDuya", "法卡罗晾衣架"},
                                           {"rack-aoke", "CModuleHanger_aoke", "智能晾衣架"},
                                           {"rack-dd", "CModuleHanger_dd", "智能晾衣架"},
                                           {"rack-ypr", "CModuleHanger_ypr", "智能晾衣架"},
                                           {"rack-ir", "CModuleHander", "红外晾衣架"}}) {
    OpenDevice(rack);
    EXPECT_EQ(Top(), panel) << rack;
    EXPECT_EQ(TextOf("topbar_title"), title) << "the Wi-Fi racks keep the title they were drawn with";
  }

  // On the bridge, every rack but the HLT one has the learnt-code panel.
  OpenBridge();
  Tap("text=华尔特遥控晾衣架");
  EXPECT_EQ(Top(), "CModuleHanderHLT");
  Tap("back");
  Tap("text=遥控晾衣架");
  EXPECT_EQ(Top(), "CModuleHander");
}

TEST_F(DryingRacks, TheMorvelaEditionOpensItsOwnPanelButForBrandRacksInTheList) {
  // The package name in the configuration selects the edition.
  SignIn({{"PACKAGE_NAME", "morvela"}});
  // From the home list, the HLT and Falcaro racks keep their brand's panel, while the aoke rack
  // goes to the edition's own.
  for (const auto& [rack, panel] : {std::pair{"rack-hlt", "CModuleHanderHLT"},
                                    {"rack-falcaro", "CModuleHanderDuya"},
                                    {"rack-aoke", "CModuleMorvelaHanger"}}) {
    OpenDevice(rack);
    EXPECT_EQ(Top(), panel) << rack;
  }
  OpenBridge();
  // The same rack opens CModuleHanderHLT from the bridge in the other edition.
  Tap("text=华尔特遥控晾衣架");
  EXPECT_EQ(Top(), "CModuleMorvelaHanger") << "the bridge opens every rack so";
}

TEST_F(DryingRacks, ALearntCodeRackSendsOnlyWhatItHasLearnt) {
  SignIn();
  ExtraKeys(R"({"code": 200, "data": [{"id": "k1", "name": "half", "display_name": "半高"}]})");
  OpenBridge();
  // Drops what signing in and opening the bridge asked for, so that the counts below cover the
  // panel alone.
  cloud().ForgetRequests();
  Tap("text=遥控晾衣架");
  ASSERT_EQ(Top(), "CModuleHander");
  EXPECT_EQ(cloud().LastRequest("deviceStudyList"), R"({"deviceId": "bridge-rack"})"_json);
  EXPECT_EQ(cloud().Requests("getExtraKeys").size(), 1u);
  // The more key is there because the list of extra keys is not empty.
  EXPECT_TRUE(Present("n82"));

  // Commands of learnt keys carry no value and go out as null.
  for (const auto& [key, sent] : {std::pair{"n96", "raiseUp=null"},
                                  {"n97", "stop=null"},
                                  {"n98", "putDown=null"},
                                  {"n89", "airdrying=null"},
                                  {"n87", "lighting=null"}}) {
    EXPECT_EQ(SentBy(std::string("dianshan/") + key), sent) << key;
  }
  // Heat-drying has a key but no code.
  EXPECT_EQ(SentBy("dianshan/n90"), "");
  EXPECT_TRUE(Shows(kQuestion));
  Tap("cancelButton");
  EXPECT_EQ(Top(), "CModuleHander");

  // The power flips first: on needs "开启", which is learnt; off needs "关闭", which is not, and stays off.
  EXPECT_EQ(SentBy("dianshan/n80"), R"(status="1")");
  Wait(1);
  // SentBy gives an empty string when the tap sent nothing. The state has flipped to off even so,
  // which is why the next tap on this key asks for on.
  EXPECT_EQ(SentBy("dianshan/n80"), "");
  EXPECT_EQ(PageOf("dianshan/n80"), "off");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleVoviveStudyView");
  // Clears the count so that the single request found after back is the one made on showing the
  // panel again.
  cloud().ForgetRequests();
  Tap("back");
  ASSERT_EQ(Top(), "CModuleHander");
  EXPECT_EQ(cloud().Requests("getExtraKeys").size(), 1u) << "fetched anew on showing again";
  // The key stayed off when it asked, so it turns the rack on, and then off again, which asks again.
  EXPECT_EQ(SentBy("dianshan/n80"), R"(status="1")");
  EXPECT_EQ(SentBy("dianshan/n80"), "");
  Tap("cancelButton");

  Tap("n82");
  Until("text=半高");
  Shot("CModuleHander-extra");
  // The command carries the key's name, half, not its id or the label that was tapped.
  EXPECT_EQ(SentBy("text=半高"), R"(extKey="half")");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleHander") << "back closes the extra keys first";
  EXPECT_TRUE(Present("dianshan/n96"));

  ExtraKeys(R"({"code": 200, "data": []})");
  // Going to the learning page and back makes the panel fetch the list, which is empty now, so the
  // more key goes.
  Tap("study");
  Tap("back");
  EXPECT_FALSE(Present("n82")) << "no extra keys, no more key";
  Tap("back");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
}

TEST_F(DryingRacks, AnInfraredRackHasAMoreKeyOnlyWhileItHasExtraKeys) {
  SignIn();
  ExtraKeys(R"({"code": 200, "data": []})");
  // Opened with an empty list of extra keys, so there is no more key at first.
  OpenPanel(screen::CModuleHander, "rack-ir");
  EXPECT_FALSE(Present("n82"));
  ExtraKeys(R"({"code": 200, "data": [{"id": "k1", "name": "half", "display_name": "半高"}]})");
  Tap("study");
  Tap("back");
  EXPECT_TRUE(Present("n82")) << "any extra key brings it back";
  // News from the house refreshes the panel but brings no list of extra keys, so the more key must
  // not be taken away by it.
  Sim("device set rack-ir status 1");
  EXPECT_TRUE(Present("n82")) << "the house's news leaves it";
  Tap("n82");
  Sent();  // What the learning page sent.
  EXPECT_EQ(SentBy("text=半高"), R"(extKey="half")");
}

// The power key shows the state that the panel turned it to, also where its code was not learnt: the rack
// reports nothing of itself, and the house's news, of this rack or of others, leaves the key alone.
TEST_F(DryingRacks, ThePowerKeyKeepsItsOwnStateThroughTheHousesNews) {
  SignIn();
  ExtraKeys(R"({"code": 200, "data": []})");
  OpenPanel(screen::CModuleHander, "bridge-rack");
  EXPECT_EQ(SentBy("dianshan/n80"), R"(status="1")");
  // Leaves time for the house to answer the command; the key must not fall back to off on that
  // news.
  Wait(2);
  EXPECT_EQ(PageOf("dianshan/n80"), "on");

  // Off needs "关闭", which is not learnt; the key stays off all the same, so that the next tap turns it on.
  EXPECT_EQ(SentBy("dianshan/n80"), "");
  Shot("CModuleHander-ask");
  Tap("cancelButton");
  // News of another rack reaches this panel too and must not turn the key on again.
  Sim("device set rack-ir status 1");
  EXPECT_EQ(PageOf("dianshan/n80"), "off");
  EXPECT_EQ(SentBy("dianshan/n80"), R"(status="1")");
}

// The codes of a rack left behind, late, do not open the keys of the next one.
TEST_F(DryingRacks, ALateListOfCodesOfTheRackLeftBehindIsDropped) {
  SignIn();
  ExtraKeys(R"({"code": 200, "data": []})");
  // The list of bridge-rack comes 8 seconds late. The case waits 6 before leaving and 3 more on
  // the next panel, 9 in all, so the answer arrives while rack-ir is on show.
  DelayOnce("deviceStudyList", 8);
  OpenPanel(screen::CModuleHander, "bridge-rack");
  Wait(6);  // The busy indicator has given up by now.
  Tap("back");
  OpenPanel(screen::CModuleHander, "rack-ir");
  EXPECT_EQ(cloud().LastRequest("deviceStudyList"), R"({"deviceId": "rack-ir"})"_json);
  Wait(3);
  cloud().ForgetRequests();
  // The infrared rack has learnt nothing; the other one had learnt to go up.
  EXPECT_EQ(SentBy("dianshan/n96"), "");
  EXPECT_TRUE(Shows(kQuestion));
  Tap("cancelButton");

  // Its own list still counts, as after learning a key.
  Tap("back");
  // Opened afresh, bridge-rack gets its own list again, and raising works.
  OpenPanel(screen::CModuleHander, "bridge-rack");
  EXPECT_EQ(SentBy("dianshan/n96"), "raiseUp=null");
}

TEST_F(DryingRacks, TheReviewCopyOnlyPretends) {
  SignIn();
  OpenPanel(screen::CModuleHander_BreniReview, "bridge-rack");
  EXPECT_FALSE(Present("study"));
  EXPECT_FALSE(Present("settingButton"));
  EXPECT_FALSE(Present("n82"));
  // Heat-drying is not learnt and raising is, but here both merely claim success: nothing is sent
  // and nothing is asked.
  for (const char* key : {"dianshan/n90", "dianshan/n96", "dianshan/n80"}) {
    EXPECT_EQ(SentBy(key), "") << key;
    EXPECT_TRUE(Shows("text=操作成功")) << key;
    EXPECT_FALSE(Shows(kQuestion)) << key;
    // Gives the success message time to go, so that the one seen next belongs to the next key.
    Wait(3);
  }
  EXPECT_EQ(PageOf("dianshan/n80"), "on") << "its power state flips all the same";
}

TEST_F(DryingRacks, FunctionRacksToggleAndShowWhatTheyReport) {
  SignIn();
  OpenPanel(screen::CModuleHanderHLT, "rack-hlt");
  EXPECT_EQ(cloud().LastRequest("deviceStudyList"), R"({"deviceId": "rack-hlt"})"_json);
  EXPECT_FALSE(Present("dianshan/n80"));
  EXPECT_EQ(SentBy("dianshan/n87/n0"), R"(lighting="1")");
  // The page follows the rack's report, which takes a moment to come back after the command.
  Wait(1.5);
  EXPECT_EQ(PageOf("dianshan/n87"), "on");
  // Node names are local to a panel: n111 switches everything off here, while on the Mingmeng
  // panel below it is the voice key.
  EXPECT_EQ(SentBy("dianshan/n111"), "closeAll=null");
  Wait(1.5);
  // Switching everything off also ends the light, which sent no command of its own.
  EXPECT_EQ(PageOf("dianshan/n87"), "off");
  EXPECT_EQ(SentBy("dianshan/n96"), "raiseUp=null");
  // A function that the rack has not reported sends "0" and shows on.
  Sim("device set rack-hlt drying ''");
  Wait(1.5);
  EXPECT_EQ(PageOf("dianshan/n90"), "on");
  EXPECT_EQ(SentBy("dianshan/n90/n1"), R"(drying="0")");
  Tap("n82");
  EXPECT_TRUE(Present("n85"));
  Shot("CModuleHanderHLT-extra");
  // Back closes the extra keys first and leaves the panel open; the next back leaves it.
  Tap("back");
  EXPECT_EQ(Top(), "CModuleHanderHLT");
  Tap("back");

  OpenPanel(screen::CModuleHangerMingmeng, "rack-mingmeng");
  EXPECT_EQ(SentBy("dianshan/n111/n0"), R"(voice="1")");
  Wait(1.5);
  EXPECT_EQ(PageOf("dianshan/n111"), "on");
  Tap("back");

  OpenPanel(screen::CModuleHanderDuya, "rack-duya");
  EXPECT_FALSE(Present("n82"));
  EXPECT_EQ(SentBy("dianshan/n80/n0"), "status=0") << "a number, not text";
  // The voice page is told which kind of device it was opened for.
  EXPECT_EQ(ParamAfterTap("voiceButton", screen::CModuleSoundBoxXiaoduIntro), "HANGER");
}

TEST_F(DryingRacks, WifiRacksShowWhereTheyAre) {
  SignIn();
  OpenPanel(screen::CModuleHanger_aoke, "rack-aoke");
  EXPECT_TRUE(Present("owner/positionPercentSlider"));
  // The rack starts 40% down; the target of the drag below is compared with that.
  EXPECT_EQ(TextOf("owner/positionPercentText"), "已下降 40%");
  EXPECT_EQ(SentBy("owner/status/n0"), R"(status="0")");
  EXPECT_EQ(PageOf("owner/status"), "off");

  Drag("owner/positionPercentSlider/grip", 200, 0);
  const std::string sent = Sent();
  // Where the grip lands depends on the layout, so only the form of the command is fixed and the
  // number is read from it: what follows the = in "positionPercent=70" gives 70.
  ASSERT_THAT(sent, testing::MatchesRegex("positionPercent=[0-9]+"));
  const int target = std::stoi(sent.substr(sent.find('=') + 1));
  // Dragging to the right lowers the rack, so the target lies beyond the 40 it started from.
  EXPECT_GT(target, 40);
  Wait(1.2);
  EXPECT_EQ(PageOf("owner/putDown"), "on") << "lowering";
  Shot("CModuleHanger_aoke-lowering");
  // By now the rack has arrived: the lowering key goes off and the text shows the very target that
  // was sent.
  Wait(5);
  EXPECT_EQ(PageOf("owner/putDown"), "off");
  EXPECT_EQ(TextOf("owner/positionPercentText"), "已下降 " + std::to_string(target) + "%");
  // A lift where the rack is already sends nothing.
  Tap("owner/positionPercentSlider/grip");
  EXPECT_EQ(Sent(), "");

  // Where the rack does not know its place, the slider goes.
  Sim("device set rack-aoke positionPercent 255");
  EXPECT_FALSE(Present("owner/positionPercentSlider"));
  EXPECT_FALSE(Present("owner/positionPercentText"));
  // Without a slider the rack can still be raised with its key.
  EXPECT_EQ(SentBy("owner/raiseUp/n0"), "raiseUp=null");
  Wait(1.2);
  EXPECT_EQ(PageOf("owner/raiseUp"), "on");
  Tap("back");

  // The last value is the number of pages of the position picture. With 5 there is a page for a
  // rack on its way down, "lowering"; with 3 a moving rack shows "part".
  for (const auto& [rack, id, pages] :
       {std::tuple{"rack-dd", &screen::CModuleHanger_dd, 3}, {"rack-ypr", &screen::CModuleHanger_ypr, 5}}) {
    SCOPED_TRACE(rack);
    OpenPanel(*id, rack);
    EXPECT_EQ(PageOf("owner/position"), "top");
    EXPECT_EQ(SentBy("owner/putDown/n0"), "putDown=null");
    Wait(1.2);
    EXPECT_EQ(PageOf("owner/putDown"), "on");
    EXPECT_EQ(PageOf("owner/position"), pages == 5 ? "lowering" : "part");
    Wait(4);
    EXPECT_EQ(PageOf("owner/position"), "bottom");
    EXPECT_EQ(PageOf("owner/putDown"), "off");
    EXPECT_EQ(SentBy("owner/close"), "close=null");
    // Reports out of range or not numbers at all change nothing for the worse.
    for (const char* value : {"9", "-3", "abc"}) {
      Sim(std::string("device set ") + rack + " position " + value);
      EXPECT_EQ(PageOf("owner/position"), "part") << value;
    }
    Tap("back");
  }
}

TEST_F(DryingRacks, ARackThatGoesOrSaysNonsenseLeavesItsPanelWorking) {
  SignIn();
  OpenPanel(screen::CModuleHanger_aoke, "rack-aoke");
  // Over 100 is cut to 100%, unlike 255, which takes the slider away.
  Sim("device set rack-aoke positionPercent 300");
  EXPECT_EQ(TextOf("owner/positionPercentText"), "已下降 100%");
  // Text that is no number counts as an unknown place, so the slider goes as it does for 255.
  Sim("device set rack-aoke positionPercent abc");
  EXPECT_FALSE(Present("owner/positionPercentSlider"));
  // A status that the panel does not know lights neither direction.
  Sim("device set rack-aoke operationStatus 7");
  EXPECT_EQ(PageOf("owner/raiseUp"), "off");
  EXPECT_EQ(PageOf("owner/putDown"), "off");

  for (const auto& [id, rack] :
       {std::pair{&screen::CModuleHanger_aoke, "rack-aoke"}, {&screen::CModuleHander, "bridge-rack"}}) {
    // The aoke panel is still on top from the steps above; the other one has to be opened before
    // its rack is removed.
    if (!Screens::IsOnTop(*id)) OpenPanel(*id, rack);
    Sim(std::string("device remove ") + rack);
    // The rack is gone while its panel is open. Its keys and the back button must still work
    // without it.
    Tap(id == &screen::CModuleHander ? "dianshan/n96" : "owner/raiseUp/n0");
    Tap("back");
    EXPECT_FALSE(Screens::IsOpen(*id)) << rack;
  }
}

TEST_F(DryingRacks, TheMorvelaRackShowsTheKeysItWasAddedWith) {
  SignIn();
  // Four entries, but x names no key, so the list holds three. Row 0 is the light and row 1 the
  // power, although 4 was given first.
  Sim("device set bridge-rack funcKey 4,1,x,3");
  OpenPanel(screen::CModuleMorvelaHanger, "bridge-rack");
  EXPECT_EQ(cloud().LastRequest("deviceStudyList"), R"({"deviceId": "bridge-rack"})"_json);
  // In the table's order, and nothing for what names no key.
  EXPECT_EQ(Screens::View(screen::CModuleMorvelaHanger)->content().Child<ui::List>("n3/list").count(), 3);
  Shot("CModuleMorvelaHanger-keys");
  cloud().ForgetRequests();

  // Taps within half a second of a guarded one go nowhere, whatever came of it.
  EXPECT_EQ(SentBy("n3/n41"), "raiseUp=null");
  // Stop comes right after raising and is swallowed, although its code is learnt; 0.6 seconds
  // later the same tap goes out.
  EXPECT_EQ(SentBy("n3/n42"), "");
  Wait(0.6);
  EXPECT_EQ(SentBy("n3/n42"), "stop=null");
  Wait(0.6);
  TapRow("n3/list", 0);
  EXPECT_EQ(Sent(), "lighting=null");
  Wait(0.6);
  // The power key looks for "关闭", which is not learnt.
  TapRow("n3/list", 1);
  EXPECT_TRUE(Shows(kQuestion));
  Tap("cancelButton");
  // Nothing was sent, yet the tap still starts the half second, hence the wait that follows.
  EXPECT_EQ(Sent(), "");
  Wait(0.6);

  // The first key of a label decides; once "关闭" is learnt, the power key sends the number 0.
  const auto learnt = [&](const char* first, const char* second) {
    cloud().Override(
        "deviceStudyList",
        JsonObject{{"code", 200},
                   {"data", JsonArray{JsonObject{{"key", "close"}, {"label", "关闭"}, {"data", first}},
                                      JsonObject{{"key", "close2"}, {"label", "关闭"}, {"data", second}}}}});
    Open(screen::CModuleVoviveStudyView, CDataMainData::o().GetDeviceByID("bridge-rack"));
    Tap("back");
    cloud().ForgetRequests();
  };
  learnt("", "c1");
  TapRow("n3/list", 1);
  EXPECT_TRUE(Shows(kQuestion));
  Tap("cancelButton");
  Wait(0.6);
  learnt("c1", "");
  TapRow("n3/list", 1);
  EXPECT_EQ(Sent(), "status=0");

  ExtraKeys(R"({"code": 200, "data": [{"id": "k1", "name": "half", "display_name": "半高"}]})");
  Tap("n40");
  Until("text=半高");
  EXPECT_EQ(SentBy("text=半高"), R"(extKey="half")");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMorvelaHanger");
  EXPECT_EQ(ParamAfterTap("n51", screen::CModuleSoundBoxXiaoduIntro), "HANGER");
}

TEST_F(DryingRacks, TheMorvelaRackIsAddedWithItsFamilyKeysAndARoom) {
  SignIn({{"PACKAGE_NAME", "morvela"}});
  OpenDevice("radio-bridge");
  UntilScreen(screen::CModuleVoviveInfoView);
  Tap("addBtn/addBtn");
  ASSERT_EQ(Top(), "CModuleMorvelaAddView1");
  Tap("falcaro");
  ASSERT_EQ(Top(), "CModuleMorvelaAddView2");
  // The reference points into the page's view, so it is of use only while that page is open.
  const auto& keys = Screens::View(screen::CModuleMorvelaAddView2)->content().Child<ui::List>("list");
  ASSERT_EQ(keys.count(), 6);
  // Tapping a key a second time takes it out again, so of these 风干 remains chosen besides the
  // fixed light.
  Tap("text=消毒");
  Tap("text=风干");
  Tap("text=消毒");
  Tap("text=照明");  // Fixed, so it stays.
  Shot("CModuleMorvelaAddView2-chosen");
  Tap("back_btn");
  EXPECT_EQ(Top(), "CModuleMorvelaAddView1") << "back leaves the first page open";
  // Starts over with another family; the choice made for falcaro does not go along.
  Tap("zhongxin");
  Tap("text=烘干");
  Tap("confirmButton");
  ASSERT_EQ(Top(), "CModuleSelectRoom");
  // No room is tapped: the page has already selected one, which the roomName checked below shows
  // to be 主卧.
  Tap("confirmButton");
  Until("text=添加成功！");
  EXPECT_EQ(Top(), "CModuleMorvelaHanger") << "the bridge opens the new rack";
  Tap("back");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
  // Success closes the pages of the flow too, so back from the new panel leads straight to the
  // bridge.
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleMorvelaAddView1));
  const Json body = cloud().LastRequest("addSubDevice");
  // The fixed keys and the chosen one go out as one list, "1,3,5". The family tapped as zhongxin
  // is sent under the name corvane.
  EXPECT_EQ(json::Get(body, "props"), R"([{"name": "funcKey", "method": "set", "value": "1,3,5"},
      {"name": "frequency", "method": "set", "value": "corvane"}])"_json);
  EXPECT_EQ(json::Text(body, "parentDeviceId"), "radio-bridge");
  EXPECT_EQ(json::Text(body, "e_model"), "hanger_sp");
  EXPECT_EQ(json::Text(body, "roomName"), "主卧") << "the first room of the table that no device names";
}

TEST_F(DryingRacks, ARefusedMorvelaRackSaysWhyAndTheFlowStaysClosed) {
  SignIn({{"PACKAGE_NAME", "morvela"}});
  // Refuses one request with a text of its own, and that very text is what the user gets to see.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse,
                        .route = "addSubDevice",
                        .once = true,
                        .text = "网关已满，无法添加"});
  OpenDevice("radio-bridge");
  UntilScreen(screen::CModuleVoviveInfoView);
  // Counted before the attempt, to compare with once the house has had time to send news.
  const std::size_t racks = CDataMainData::o().GetDeviceByID("radio-bridge")->subDevices.size();
  Tap("addBtn/addBtn");
  Tap("duya");
  Tap("confirmButton");
  ASSERT_EQ(Top(), "CModuleSelectRoom");
  Tap("confirmButton");
  Until("text=网关已满，无法添加");
  // The flow is closed although the rack was refused: the user is back at the bridge and neither
  // page of the flow is left open.
  EXPECT_EQ(Top(), "CModuleVoviveInfoView");
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleMorvelaAddView1));
  EXPECT_FALSE(Screens::IsOpen(screen::CModuleMorvelaAddView2));
  EXPECT_EQ(cloud().Requests("addSubDevice").size(), 1u);
  // Time for a second attempt or a late update of the house, neither of which may add a rack.
  Wait(3);
  EXPECT_EQ(CDataMainData::o().GetDeviceByID("radio-bridge")->subDevices.size(), racks);
}

}  // namespace
}  // namespace domovane

namespace domovane {
namespace {

TEST_F(DryingRacks, TheReviewModeAddsAMorvelaRackOnThePhone) {
  // Starts the app anew with the review switch on; the key has to be spelled just as the
  // configuration has it.
  Start({{"PACKAGE_NAME", "morvela"}, {"IS_APPSTORE_REWVIEW", true}});
  SubmitLogin("1", "1");
  UntilScreen(screen::CModuleMainIndex);
  Open(screen::CModuleVoviveInfoView, CDataMainData::o().GetDeviceByID("review-bridge"));
  Tap("addBtn/addBtn");
  ASSERT_EQ(Top(), "CModuleMorvelaAddView1");
  // One tap on the family adds the rack: the page of keys and the choice of a room are both passed
  // over.
  Tap("zhongxin");
  Until("text=添加成功！");
  EXPECT_EQ(Top(), "CModuleVoviveInfoView") << "no keys to choose, and no server to ask";
  // The new rack gets a numbered name and is listed under the bridge without a request to the
  // server.
  EXPECT_TRUE(Shows("text=2号晾衣架"));
  EXPECT_TRUE(cloud().Requests("addSubDevice").empty());
}

}  // namespace
}  // namespace domovane

namespace domovane {
namespace {

TEST_F(DryingRacks, WithEveryRoomNameTakenTheRackIsAddedWithoutOne) {
  SignIn({{"PACKAGE_NAME", "morvela"}});
  int count = 0;
  // Adds a plug for every room in the table, so that no room name is left for the page to suggest.
  // The counter keeps the ids apart: named-1, named-2 and so on.
  for (const auto& [id, room] : TableCenter::o().RoomListTable) {
    sim().homes().AddDevice("study", {{"_id", "named-" + std::to_string(++count)},
                                      {"e_name", "插座"},
                                      {"e_type", "plug"},
                                      {"e_model", "plug_ha"},
                                      {"roomName", room.roomName},
                                      {"props", JsonObject{{"status", "0"}}}});
  }
  // The devices were added on the server's side; the app learns of them with this push and has to
  // have them before the room page opens.
  cloud().PushTree(sim().account());
  AfterAction();

  Open(screen::CModuleVoviveInfoView, CDataMainData::o().GetDeviceByID("radio-bridge"));
  Tap("addBtn/addBtn");
  Tap("duya");
  Tap("confirmButton");
  ASSERT_EQ(Top(), "CModuleSelectRoom");
  // With every name in use the page falls back to entry 0, which stands for no room.
  EXPECT_EQ(Screens::View(screen::CModuleSelectRoom)->content().Child<ui::List>("listTable").selectedIndex(),
            0)
      << "无";
  Tap("confirmButton");
  Until("text=添加成功！");
  const Json body = cloud().LastRequest("addSubDevice");
  // Without a room the request must not carry a room name as text; the body is printed if it does.
  EXPECT_FALSE(json::Get(body, "roomName").is_string()) << json::Write(body);
  // No key was chosen on the page, so the list consists of "1", without a comma.
  EXPECT_EQ(json::Text(json::Array(body, "props").at(0), "value"), "1") << "the fixed key alone";
}

}  // namespace
}  // namespace domovane
