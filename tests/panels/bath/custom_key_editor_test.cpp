// The editor of a bath heater's custom keys: naming, long-press binding, actions, their order, and the save.
#include "editing/model/editing_state.h"
#include "framework/consts/data_consts.h"
#include "navigation/account.h"
#include "panels/base/custom_keys.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

// Holds the walks that several cases share. Saved reads the record back from the request that
// reached the simulated server, not from the app's own model, so the cases compare what was really
// sent.
class CustomKeyEditor : public HeaterJourney {
 protected:
  // Opens the presets of the demo heater, whose one key is unbound.
  void OpenPresets(const std::string& heater = "bath-heater") {
    OpenDevice(heater);
    Tap("n5");
    // A heater that already has custom keys shows them as a list, and the presets are then one tap
    // further, behind the add entry.
    if (PageOf("customeCom") == "list") Tap("text=添加自定义按键");
  }

  // Adds "switch the ceiling lamp off" as an action, from the action page and back to it. The
  // pop-up asks for the kind, then the room, the device, the function and its value, in that
  // order. The lists are scrolled first because the entry may lie below the part on show.
  void AddLightAction() {
    ScrollUntil("thelist", "text=添加动作或限制");
    Tap("text=添加动作或限制");
    Tap("text=单个设备");
    ScrollUntil("list_house", "text=客厅");
    Tap("text=客厅");
    ScrollUntil("list_device", "text=吊灯");
    Tap("text=吊灯");
    Tap("text=开关");
    Tap("text=关闭");
  }

  // The record that the last save sent.
  Json Saved() { return json::Get(cloud().LastRequest("main.userHandler.study"), "studyData"); }

  static std::string Tip(std::string_view text) { return "text=" + std::string(text); }
};

TEST_F(CustomKeyEditor, ANewKeyIsNamedBoundToALongPressGivenActionsAndSaved) {
  SignIn();
  OpenPresets();
  Tap("n51");
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView1");
  EXPECT_EQ(TextOf("confirmButton"), "下一步");
  // The name is still empty, so the page stays and only the tip appears.
  Tap("confirmButton");
  EXPECT_TRUE(Shows(Tip("请给按键取个名字吧")));
  // The demo account already has a key of this name, the one listed as 预热键.
  Type("nameInput", "预热");
  Tap("confirmButton");
  EXPECT_TRUE(Shows(Tip("该按键名称已被占用，换一个试试吧")));

  Type("nameInput", "洗澡");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonLongPressView");
  EXPECT_EQ(TextOf("list/1/title"), "低热");
  // A new key has no long press yet, so the first entry, which stands for no binding, is the
  // marked one.
  EXPECT_EQ(PageOf("list/0"), "current");
  Tap("text=照明");

  EXPECT_EQ(Top(), "CModuleCustomButtonAddView4");
  // A key without actions is refused in the app itself: the tip appears and no request goes out.
  Tap("confirmButton");
  EXPECT_TRUE(Shows(Tip("请设置匹配指令")));
  EXPECT_TRUE(cloud().Requests("main.userHandler.study").empty());

  AddLightAction();
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView4");
  Shot("CModuleCustomButtonAddView4");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleYuba");
  const Json saved = Saved();
  EXPECT_EQ(json::Text(saved, "sentence"), "洗澡");
  EXPECT_EQ(json::Int(saved, "type"), 1);
  EXPECT_EQ(json::Text(saved, "key"), "bath-heater");
  // The long press is stored as a trigger on the heater itself: a longPress property whose value
  // names the function, here light.
  EXPECT_EQ(json::Array(saved, "triggerItems").at(0),
            R"({"_id": null, "type": 0, "deviceId": "bath-heater", "deviceType": null, "props": [
                 {"_id": null, "name": "longPress", "value": "light", "method": "set", "nameDesc": "照明",
                  "valueDesc": null}],
               "homeGridId": null, "homeId": null, "targetSentence": null, "delayTime": 0, "deviceSerial": null,
               "targetStudyId": null})"_json);
  EXPECT_EQ(json::Text(cloud().LastRequest("main.userHandler.study"), "currentHomeId"), "home");

  EXPECT_EQ(PageOf("customeCom"), "list");
  // The list adds 键 to the stored name, so 洗澡 is found as 洗澡键.
  EXPECT_TRUE(Shows("text=洗澡键"));
}

TEST_F(CustomKeyEditor, TheLongPressesOnOfferSuitTheHeaterAndItsOtherKeys) {
  SignIn();
  // A second key, bound to the long press of heat1, so that one entry of the picker is in use by
  // another key.
  sim().account().List("studies").push_back(R"({"_id": "key-bound", "homeId": "home", "type": 1,
    "sentence": "暖身", "key": "bath-heater", "items": [], "triggerItems": [{"type": 0, "deviceId": "bath-heater",
    "props": [{"name": "longPress", "value": "heat1", "method": "set", "nameDesc": "低热"}]}]})"_json);
  OpenDevice("bath-heater");
  Tap("n5");
  Tap("text=预热键");
  Tap("thecontent/longPressButton");
  Shot("CModuleCustomButtonLongPressView-taken");
  // 预热 is unbound, so entry 0 is its own, while entry 1, heat1, belongs to 暖身.
  EXPECT_EQ(PageOf("list/0"), "current");
  EXPECT_EQ(PageOf("list/1"), "taken");
  // A taken entry does not answer a tap; a free one would have closed the picker.
  Tap("list/1");
  EXPECT_EQ(Top(), "CModuleCustomButtonLongPressView");
  Tap("back");
  Tap("back");
  Tap("text=暖身键");
  EXPECT_EQ(TextOf("thecontent/longPressButton/longPressText"), "低热键");
  Tap("thecontent/longPressButton");
  // The same entry 1 is "current" here rather than "taken", since this is the key that holds it.
  EXPECT_EQ(PageOf("list/1"), "current");
  // Bound elsewhere for a while, the key may have its stored long press back.
  Tap("text=照明");
  Tap("thecontent/longPressButton");
  EXPECT_EQ(PageOf("list/3"), "current");
  EXPECT_EQ(PageOf("list/1"), "free");
  Tap("list/1");
  EXPECT_EQ(TextOf("thecontent/longPressButton/longPressText"), "低热键");
  Tap("back");
  // This is the button of the question that back raises. It drops the edit, so nothing of this key
  // is stored.
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleYuba");

  // Opens a new heater of the given model and version, names a new key and returns the page that
  // follows: the long-press picker where the heater offers long presses, else the action page at
  // once. With sorvik the version decides: 1.0.9 skips the picker, 1.1.0 shows it.
  const auto afterNaming = [&](const std::string& model, const std::string& version) {
    OpenNew(model, {}, version);
    Tap("n5");
    Tap("n51");
    Type("nameInput", "洗澡");
    Tap("confirmButton");
    return Top();
  };
  EXPECT_EQ(afterNaming("yongqiwl1", ""), "CModuleCustomButtonLongPressView");
  EXPECT_EQ(TextOf("list/5/title"), "自然风");
  ScrollUntil("list", "list/7");
  EXPECT_EQ(TextOf("list/7/title"), "功能");
  EXPECT_EQ(afterNaming("sorvik", "1.0.9"), "CModuleCustomButtonAddView4");
  EXPECT_EQ(afterNaming("sorvik", "1.1.0"), "CModuleCustomButtonLongPressView");
  EXPECT_EQ(TextOf("list/2/title"), "强暖");
  EXPECT_FALSE(Shows("list/7"));
}

TEST_F(CustomKeyEditor, ARefusedNameLeavesTheKeyItsOwnAndAKeyOfGoneDevicesIsNotSaved) {
  SignIn();
  // The one action of this key names a device that the house does not have.
  sim().account().List("studies").push_back(R"({"_id": "key-gone", "homeId": "home", "type": 4,
    "sentence": "旧键", "key": "bath-heater", "items": [{"type": 1, "deviceId": "gone",
    "props": [{"name": "status", "method": "set", "value": "1"}]}]})"_json);
  OpenDevice("bath-heater");
  Tap("n5");
  Tap("text=旧键键");
  Tap("thecontent/nameButton");
  // Renaming ends on this page, hence 确定; for a new key the same button reads 下一步.
  EXPECT_EQ(TextOf("confirmButton"), "确定");
  Type("nameInput", "预热");
  Tap("confirmButton");
  EXPECT_TRUE(Shows(Tip("该按键名称已被占用，换一个试试吧")));
  EXPECT_EQ(TextOf("nameInput"), "预热");
  // The refused text stays in the input field, but the record being edited, which the pages share
  // through CDataVoiceStudy, is not touched.
  EXPECT_EQ(CDataVoiceStudy::o().GetStudyData()->sentence, "旧键");

  Tap("back");
  EXPECT_TRUE(Shows(Tip("您的修改将不会保存，是否直接返回？")));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  EXPECT_EQ(TextOf("thecontent/nameButton/nameText"), "旧键");
  // The action of the missing device does not count, so the key is refused like one that has no
  // actions, and nothing is sent.
  Tap("confirmButton");
  EXPECT_TRUE(Shows(Tip("请设置匹配指令")));
  EXPECT_TRUE(cloud().Requests("main.userHandler.study").empty());
}

TEST_F(CustomKeyEditor, LimitsAreAddedOnTheActionPageAndShownReadOnlyOnTheEditPage) {
  SignIn();
  OpenPresets();
  Tap("n41");
  Tap("thecontent/actionsButton");
  // Expects the action page on top; the offer is the target of the entry to tap in the pop-up.
  const auto add = [&](const char* offer) {
    ScrollUntil("thelist", "text=添加动作或限制");
    Tap("text=添加动作或限制");
    Tap(offer);
  };
  add("n179");
  for (const char* weather : {"阴天", "下雪", "雾霾"}) Tap(std::string("text=") + weather);
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView4");
  // Limits come first, under a heading of their own: row 0 is that heading, row 1 the weather
  // limit, row 2 the heading of the actions and row 3 the first action.
  EXPECT_EQ(TextOf("thelist/0/title"), " 需满足以下限制");
  EXPECT_EQ(TextOf("thelist/2/title"), " 匹配指令");
  Shot("CModuleCustomButtonAddView4-limits");

  // An action's picker left by back leaves that action alone: the next one from the pop-up is added.
  Tap("thelist/3");
  EXPECT_EQ(Top(), "CModuleFirstVoiceStudyCommand");
  // Leaving the picker must also forget which action it was opened for; otherwise the action added
  // next would overwrite that one, and the count below would be 3 instead of 4.
  Back();
  add("n168");
  Tap("n258");
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView4");
  ASSERT_EQ(CDataVoiceStudy::o().GetStudyData()->items.size(), 4U);

  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  EXPECT_EQ(TextOf("thelist/0/title"), " 需满足以下限制");
  EXPECT_FALSE(Shows("thelist/1/deleteButton"));
  // On this page a limit has no delete button, and a tap on it opens nothing.
  Tap("thelist/1");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  Shot("CModuleCustomButtonEditView-limits");

  // A refused save closes nothing and keeps every change.
  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "main.userHandler.study", .once = true});
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleYuba");
  const Json saved = Saved();
  EXPECT_EQ(
      json::Array(saved, "filterItems"),
      R"([{"_id": null, "type": 2, "weekday": 127, "starttime": 0, "endtime": 0, "weather": 10}])"_json);
  // The preset's three actions keep places 0 to 2, and the added one follows at 3.
  EXPECT_EQ(json::Int(json::Array(saved, "items").at(3), "type"), 6);

  // Nor does an editor left while a picker's action was pointed at hand that to the next one.
  Tap("text=全开键");
  Tap("thecontent/actionsButton");
  Tap("thelist/3");
  Back();
  Tap("back");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleYuba");
  EXPECT_EQ(CDataVoiceStudy::o().editItem(), nullptr);
}

// A slow server outlasts the busy indicator: a second tap on save meanwhile stores no second key.
TEST_F(CustomKeyEditor, ASecondTapWhileASaveIsOnItsWayStoresNoSecondKey) {
  SignIn();
  OpenPresets();
  Tap("n41");
  ASSERT_EQ(Top(), "CModuleCustomButtonEditView");
  TapAgainWhileSlow("main.userHandler.study", "confirmButton");
  UntilScreen(screen::CModuleYuba, 15);
  // Leaves time for a second request to show up before they are counted.
  Wait(2);
  EXPECT_EQ(cloud().Requests("main.userHandler.study").size(), 1U);
  EXPECT_EQ(Top(), "CModuleYuba");
}

// A save answered after its editor was left neither closes the key being edited now nor frees its save for a
// second tap.
TEST_F(CustomKeyEditor, ASaveAnsweredAfterItsEditorWasLeftLeavesTheNextKeyAndItsSaveAlone) {
  SignIn();
  OpenPresets();
  Tap("n41");
  TapWhileSlow("main.userHandler.study", "confirmButton", 12);
  // Nothing was changed, so back leaves without asking although the save is still unanswered.
  Tap("back");
  ASSERT_EQ(Top(), "CModuleYuba");

  Tap("n41");
  // The late answer belongs to the first editor. The second one, though opened on the same preset,
  // has to stay until its own save is answered.
  ExpectOwnSaveAnswersItself("main.userHandler.study", "CModuleCustomButtonEditView", screen::CModuleYuba);
}

// The names and long presses in use are the signed-in user's: the next account's keys are not checked
// against them.
TEST_F(CustomKeyEditor, ALogoutForgetsTheKeysInUse) {
  SignIn();
  OpenPresets();
  // Makes sure that the name was known before the logout, so that the later check cannot pass
  // merely because nothing had been loaded.
  ASSERT_TRUE(CDataCustomButton::o().IsContains({.sentence = "预热"}));
  Broadcast(CDataConsts::KDataUserLoginOut);
  UntilScreen(screen::CModuleLogin);
  EXPECT_FALSE(CDataCustomButton::o().IsContains({.sentence = "预热"}));
  EXPECT_TRUE(CDataCustomButton::o().getLongPressKeyUsed().empty());
}

// The phone's back key asks as the back button does before a typed name or a changed key is dropped.
TEST_F(CustomKeyEditor, ThePhonesBackKeyAsksBeforeAChangeIsDropped) {
  SignIn();
  OpenPresets();
  Tap("n41");
  Tap("thecontent/nameButton");
  Type("nameInput", "全开了");
  // Back is the phone's key, while Tap("back") elsewhere taps the button on the page.
  Back();
  EXPECT_TRUE(Shows(Tip("您的修改将不会保存，是否直接返回？")));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");

  // Dropping the name led back to the edit page; now the binding is the change that the next back
  // has to ask about.
  Tap("thecontent/longPressButton");
  Tap("text=换气");
  Back();
  EXPECT_TRUE(Shows(Tip("您的修改将不会保存，是否直接返回？")));
  Tap("content/confirmButton");
  EXPECT_EQ(Top(), "CModuleYuba");
}

TEST_F(CustomKeyEditor, APresetIsEditedOnItsOwnPageAndAsksBeforeChangesAreDropped) {
  SignIn();
  OpenPresets();
  Tap("n41");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  EXPECT_EQ(TextOf("thecontent/nameButton/nameText"), "全开");
  EXPECT_EQ(TextOf("thecontent/longPressButton/longPressText"), "未绑定");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleYuba");

  Tap("n41");
  Tap("thecontent/nameButton");
  EXPECT_EQ(TextOf("nameInput"), "全开");
  Type("nameInput", "全开了");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  EXPECT_EQ(TextOf("thecontent/nameButton/nameText"), "全开了");

  Tap("thecontent/longPressButton");
  Tap("text=换气");
  EXPECT_EQ(TextOf("thecontent/longPressButton/longPressText"), "换气键");
  Tap("back");
  EXPECT_TRUE(Shows(Tip("您的修改将不会保存，是否直接返回？")));
  // Cancelling the question keeps the editor open with both changes, the name and the long press.
  Tap("cancelButton");

  Tap("thecontent/actionsButton");
  Tap("sortButton");
  Shot("CModuleCustomButtonAddView5");
  // The first row cannot go up nor the last one down: the tip appears and the order stays.
  Tap("thelist/0/up");
  EXPECT_TRUE(Shows(Tip("已经是第一个了，不能再移动啦")));
  Tap("thelist/2/down");
  EXPECT_TRUE(Shows(Tip("已经是最后一个了，不能再移动啦")));
  // Swaps the first two actions: heat2, light, breath becomes light, heat2, breath, which is the
  // order saved at the end.
  Tap("thelist/0/down");
  // The sort page and the action page hand their result back one page at a time. Neither sends
  // anything; the confirm of the edit page stores the key.
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonAddView4");
  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleCustomButtonEditView");
  EXPECT_TRUE(cloud().Requests("main.userHandler.study").empty());

  Tap("confirmButton");
  EXPECT_EQ(Top(), "CModuleYuba");
  const Json saved = Saved();
  std::vector<std::string> order;
  for (const Json& item : json::Array(saved, "items"))
    order.push_back(json::Text(json::Array(item, "props").at(0), "name"));
  EXPECT_THAT(order, testing::ElementsAre("light", "heat2", "breath"));
  EXPECT_EQ(json::Text(saved, "sentence"), "全开了");
  EXPECT_EQ(json::Int(saved, "type"), 1);
}

}  // namespace
}  // namespace domovane
