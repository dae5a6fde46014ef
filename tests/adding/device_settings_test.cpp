#include <functional>

#include "framework/consts/event_consts.h"
#include "home/model/cache/main_data.h"
#include "home/model/consts.h"
#include "navigation/panels.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using sim::Fault;

class DeviceSettings : public AddingJourney {
 protected:
  // On a device's information page, switches its kind to a custom device.
  void SwitchToCustom() {
    Tap("deviccetype");
    Tap("text=自定义设备");
    Tap("btn_ok");
  }

  // Asks, with the server's answer 12 s late, and leaves the page once the busy indicator has given up.
  void AskAndLeave(const std::string& route, const std::function<void()>& ask) {
    DelayOnce(route, 12);
    ask();
    Wait(6);
    Tap("back_btn");
    Wait(0.5);
  }
};

// From the panel's settings key to the name page; the name is checked as it is typed, and the page closes
// once the server has taken it.
TEST_F(DeviceSettings, RenamesADeviceWithinEightCharacters) {
  SignIn();
  OpenDeviceSettings("ceiling-light");
  Tap("btn_devicename");
  UntilScreen(screen::CModuleDeviceUpdNameView);
  EXPECT_EQ(TextOf("text_name"), "吊灯");

  const std::pair<const char*, const char*> checks[] = {{"一二三四五六七八九", "设备名不能超过8个字"},
                                                        {"abcdefghijklmnopq", "设备名不能超过8个字"},
                                                        {"一二三四五六七12", ""},
                                                        {"abcdefghijklmnop", ""},
                                                        {"一二三四五六七\U0001F4A1", "设备名不能超过8个字"},
                                                        {"一二三四五六\U0001F4A1", ""}};
  for (const auto& [name, fault] : checks) {
    Type("text_name", name);
    EXPECT_EQ(Shows("com_error") ? TextOf("com_error") : "", fault) << name;
  }
  Tap("btn_delete");
  EXPECT_EQ(TextOf("com_error"), "设备名不能为空");
  Shot("CModuleDeviceUpdNameView-empty");
  Tap("btn_ok");
  EXPECT_TRUE(cloud().Requests("updateDeviceName").empty());

  Type("text_name", "落地灯");
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=这个房间已经有同名的设备了"));
  EXPECT_EQ(Top(), "CModuleDeviceUpdNameView") << "the refused name stays to be mended";
  EXPECT_EQ(TextOf("text_name"), "落地灯");

  Type("text_name", "餐厅吊灯");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("updateDeviceName"),
            R"({"deviceId": "ceiling-light", "newName": "餐厅吊灯"})"_json);
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_EQ(TextOf("deviceName"), "餐厅吊灯") << "the house push brings the new name";
}

// A slow server outlasts the busy indicator, and the user taps again before the answer: the device is renamed
// and deleted once, and a refusal leaves the page to be used again.
TEST_F(DeviceSettings, ARenameOrADeleteOnItsWayIsNotSentAgain) {
  SignIn();
  OpenDeviceSettings("ceiling-light");
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"updateDeviceName",
       [this] {
         if (!Screens::IsOnTop(screen::CModuleDeviceUpdNameView)) return;
         Type("text_name", "餐厅吊灯");
         Tap("btn_ok");
       }},
      {"removeDevices",
       [this] {
         if (!Screens::IsOnTop(screen::CModuleDeviceInfoView)) return;
         Tap("btn_delete");
         Tap("content/confirmButton");
       }},
  };
  for (const auto& [route, send] : edits) {
    SCOPED_TRACE(route);
    if (route == std::string_view("updateDeviceName")) {
      Tap("btn_devicename");
      UntilScreen(screen::CModuleDeviceUpdNameView);
    }
    cloud().ForgetRequests();
    cloud().faults().Add({.kind = Fault::Kind::Refuse, .route = route, .once = true});
    send();
    Wait(3.5);
    DelayOnce(route, 8);
    send();
    Wait(6);
    send();
    Wait(5);
    EXPECT_EQ(cloud().Requests(route).size(), 2U);
  }
  EXPECT_TRUE(Screens::IsOnTop(screen::CModuleMainIndex));
  EXPECT_EQ(Cached("ceiling-light"), nullptr);
}

// The room label's page closes whatever the server says; a refusal says why, and "无" sends null.
TEST_F(DeviceSettings, ChoosesARoomLabelAndClosesItsPageEvenWhenRefused) {
  SignIn();
  OpenDeviceSettings("ceiling-light");
  cloud().faults().Add(
      {.kind = Fault::Kind::Refuse, .route = "setDeviceRoomName", .once = true, .text = "房间名不可用"});
  Tap("btn_devicePosition");
  UntilScreen(screen::CModuleSelectRoom);
  Tap("text=无");
  Tap("confirmButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_TRUE(Shows("text=房间名不可用")) << "the refusal says why";
  EXPECT_EQ(json::Get(cloud().LastRequest("setDeviceRoomName"), "roomName"), Json());
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "客厅") << "refused";

  Tap("btn_devicePosition");
  Tap("text=无");
  Tap("confirmButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "无");

  // A second confirm once the busy indicator has given up on a slow server sends nothing more.
  DelayOnce("setDeviceRoomName", 10);
  Tap("btn_devicePosition");
  Tap("text=主卧");
  Tap("confirmButton");
  Wait(6);
  Tap("confirmButton");
  UntilScreen(screen::CModuleDeviceInfoView, 6);
  EXPECT_EQ(cloud().Requests("setDeviceRoomName").size(), 3U)
      << "the refused one, one for 无 and one for 主卧";
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "主卧");

  // Another device's choice is none of this page's business.
  const DevicePtr other = Cached("floor-lamp")->ShallowCopy();
  other->roomName = "主卧";
  cloud().ForgetRequests();
  Broadcast(CEventConsts::KEventSelectRoomName, other);
  Wait(0.3);
  EXPECT_TRUE(cloud().Requests("setDeviceRoomName").empty());
}

// A room label on its way to a slow server; the user leaves the room-name page, opens it again and confirms
// another label, which is not sent meanwhile. The first's answer leaves that page open, and its own label
// goes once confirmed again.
TEST_F(DeviceSettings, ARoomLabelPageOpenedAgainIsNotClosedByTheFirstsAnswer) {
  SignIn();
  OpenDeviceSettings("ceiling-light");
  DelayOnce("setDeviceRoomName", 12);
  Tap("btn_devicePosition");
  Tap("text=主卧");
  Tap("confirmButton");
  Wait(6);
  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
  Tap("btn_devicePosition");
  UntilScreen(screen::CModuleSelectRoom);
  Tap("text=无");
  Tap("confirmButton");
  Wait(7);
  EXPECT_EQ(cloud().Requests("setDeviceRoomName").size(), 1U);
  EXPECT_EQ(Top(), "CModuleSelectRoom") << "the answer was for the page that was left";
  Tap("confirmButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_EQ(json::Get(cloud().LastRequest("setDeviceRoomName"), "roomName"), Json());
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "无");
}

// Deleting asks first, removes the device for good, and returns to the home screen.
TEST_F(DeviceSettings, DeletesADeviceForGoodAfterAQuestion) {
  SignIn();
  OpenDeviceSettings("living-ac");
  Tap("btn_delete");
  Shot("CModuleDeviceInfoView-deleting");
  Tap("content/cancelButton");
  EXPECT_TRUE(cloud().Requests("removeDevices").empty());
  Tap("btn_delete");
  Tap("content/confirmButton");
  EXPECT_EQ(cloud().LastRequest("removeDevices"), R"({"deviceIds": ["living-ac"], "delForever": true})"_json);
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_FALSE(Shows("text=空调"));
}

// A device deleted elsewhere closes its page with a word.
TEST_F(DeviceSettings, ClosesWhenTheDeviceGoesElsewhere) {
  SignIn();
  OpenInfo("floor-lamp");
  sim().homes().Take(sim::Level::Device, "floor-lamp");
  cloud().PushTree(sim().account());
  Wait(0.5);
  EXPECT_NE(Top(), "CModuleDeviceInfoView");
  EXPECT_TRUE(Shows("text=该设备已被删除"));
}

// Each kind joins its network again by its own road: a hub for Zigbee devices, the Wi-Fi entry for the rest.
TEST_F(DeviceSettings, JoinsItsNetworkAgainByTheRoadOfItsKind) {
  const auto zigbee = Watch(screen::CModuleAddSmartDeviceView);
  const auto wifi = Watch(screen::CModuleWifiInitView);
  SignIn();
  OpenInfo("study-strip");
  Tap("btn_wifi");
  ASSERT_TRUE(zigbee->has_value());
  EXPECT_EQ(std::any_cast<DevicePtr>(*zigbee)->_id, "study-strip");

  Screens::Pop();
  OpenInfo("study-dimmer");
  Tap("btn_wifi");
  ASSERT_TRUE(wifi->has_value()) << "a colour light on Wi-Fi cannot join a hub";
  const auto param = std::any_cast<WifiInitParam>(*wifi);
  EXPECT_EQ(param.type, SetupType::TYPE_PLATFORM_DEVICE_RESET);
  EXPECT_EQ(param.e_model, "colorLight_qel");
  EXPECT_EQ(context().currentRoom()->_id, "study");

  Screens::Pop();
  OpenInfo("study-speaker");
  Tap("btn_wifi");
  EXPECT_EQ(std::any_cast<WifiInitParam>(*wifi).type, SetupType::TYPE_SOUNDBOX_RESET);
  EXPECT_EQ(SetupContext::o().speaker(SpeakerKind::SoundBox).data->_id, "study-speaker");
}

// A sub-device's parent page lists the parent, then all that it carries.
TEST_F(DeviceSettings, ShowsAParentOverItsSubDevices) {
  SignIn();
  OpenDeviceSettings("kitchen-light");
  EXPECT_EQ(TextOf("btn_parent/status"), "子设备");
  EXPECT_EQ(Screens::View(screen::CModuleDeviceInfoView)->Child("btn_parent").Get("accessory"),
            Json("chevron"));
  Tap("btn_parent");
  UntilScreen(screen::CModuleDeviceParentInfo);
  EXPECT_TRUE(Shows("text=厨房开关"));
  EXPECT_TRUE(Shows("text=吸顶灯"));
  EXPECT_EQ(Screens::View(screen::CModuleDeviceParentInfo)->Child<ui::List>("list").count(), 2);
}

// A set-top box has a page of its own: it moves to another room and matches its channels.
TEST_F(DeviceSettings, ASetTopBoxMovesAndMatchesItsChannels) {
  const auto matching = Watch(screen::CModuleMatchChannel);
  sim().homes().Device("cinema-stb")["pingpai"] = "";
  SignIn();
  OpenDevice("living-stb");
  Tap("settingButton");
  UntilScreen(screen::CModuleSubDeviceView);
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "客厅");
  EXPECT_EQ(TextOf("btn_parent/status"), "无");
  EXPECT_EQ(Screens::View(screen::CModuleSubDeviceView)->Child("btn_parent").Get("accessory"), Json(""))
      << "no parent and no children: the row leads nowhere";

  Tap("btn_devicePosition");
  UntilScreen(screen::CModuleDevicePosition);
  for (const char* entry : {"text=一楼", "text=客厅", "text=主卧"}) EXPECT_TRUE(Shows(entry)) << entry;
  Tap("n67");
  EXPECT_TRUE(Shows("text=该设备已经在这个房间里面了"));
  EXPECT_TRUE(cloud().Requests("moveDeviceToGrid").empty());
  Tap("text=主卧");
  Tap("n67");
  EXPECT_EQ(cloud().LastRequest("moveDeviceToGrid"),
            R"({"deviceId": "living-stb", "homeGridId": "bedroom"})"_json);
  UntilScreen(screen::CModuleSubDeviceView);
  EXPECT_EQ(TextOf("btn_devicePosition/status"), "主卧");

  Tap("btn_channel");
  EXPECT_FALSE(matching->has_value()) << "its channels are matched already";
  EXPECT_TRUE(Shows("text=频道已经匹配成功，无须匹配"));

  Tap("back_btn");
  Open(screen::CModuleSubDeviceView, Cached("cinema-stb")->ShallowCopy());
  EXPECT_EQ(TextOf("btn_pinpai/status"), "") << "the brand as the record has it";
  Tap("btn_channel");
  ASSERT_TRUE(matching->has_value());
  EXPECT_EQ(std::any_cast<MatchChannelParam>(*matching).spId, 12);
  EXPECT_EQ(std::any_cast<MatchChannelParam>(*matching).deviceId, "cinema-stb");
}

// A key of a switch panel is named by the same check as a device.
TEST_F(DeviceSettings, NamesOneKeyOfASwitchPanel) {
  SignIn();
  Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 3, .name = "灯3"});
  EXPECT_EQ(TextOf("text_name"), "灯3");
  Type("text_name", "一二三四五六七八九");
  EXPECT_EQ(TextOf("com_error"), "设备名不能超过8个字");
  Tap("btn_ok");
  EXPECT_TRUE(cloud().Requests("remoteControll").empty());
  Type("text_name", "走廊灯");
  Tap("btn_ok");
  EXPECT_EQ(json::Get(cloud().LastRequest("remoteControll"), "props"),
            R"([{"name": "switchName3", "method": "set", "value": "走廊灯"}])"_json);
}

// A key's name goes without the busy indicator, so that two quick taps could send it twice: it goes once at a
// time. A refusal keeps the page with what was typed, to send again.
TEST_F(DeviceSettings, AKeysNameGoesOnceAtATimeAndARefusalKeepsWhatWasTyped) {
  SignIn();
  Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 2, .name = "灯2"});
  Type("text_name", "走廊灯");
  cloud().faults().Add(
      {.kind = Fault::Kind::Refuse, .route = "remoteControll", .once = true, .text = "设备不在线"});
  Tap("btn_ok");
  EXPECT_TRUE(Shows("text=设备不在线"));
  EXPECT_EQ(Top(), "CModuleEditSwitchNameView");
  EXPECT_EQ(TextOf("text_name"), "走廊灯");

  DelayOnce("remoteControll", 3);
  Tap("btn_ok");
  Tap("btn_ok");
  UntilScreen(screen::CModuleMainIndex, 5);
  EXPECT_EQ(cloud().Requests("remoteControll").size(), 2U) << "the refused one, and one more";
}

// A key's name that the server never answers: no busy indicator covers it, so the time-out says so, and the
// page keeps what was typed, to send again.
TEST_F(DeviceSettings, AKeysNameThatIsNeverAnsweredSaysSoAndGoesAgain) {
  SignIn();
  Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 1, .name = "灯1"});
  Type("text_name", "门厅灯");
  cloud().faults().Add({.kind = Fault::Kind::Silent, .route = "remoteControll", .once = true});
  Tap("btn_ok");
  Wait(16);
  EXPECT_TRUE(Shows("text=您的网络不稳定，请重试!"));
  EXPECT_EQ(Top(), "CModuleEditSwitchNameView");
  EXPECT_EQ(TextOf("text_name"), "门厅灯");
  Tap("btn_ok");
  UntilScreen(screen::CModuleMainIndex);
  EXPECT_EQ(cloud().Requests("remoteControll").size(), 2U);
}

// The master that the slave list's picker hands back is bound once, however often it is picked again while
// a slow server has the first.
TEST_F(DeviceSettings, ALightIsBoundOnceWhileItsBindingIsOnItsWay) {
  for (const char* light : {"ceiling-light", "floor-lamp"})
    sim().homes().Device(light)["e_model"] = "light_sorvik";
  SignIn();
  OpenDeviceSettings("floor-lamp");
  Tap("btn_list");
  UntilScreen(screen::CModuleLightSlaveListView);
  DelayOnce("bindLight", 10);
  for (int pick = 0; pick < 2; ++pick) {
    Tap("btn_bindlight");
    UntilScreen(screen::CModuleGeneralSelected);
    Tap("text=吊灯");
    Wait(6);
  }
  UntilScreen(screen::CModuleDeviceInfoView, 5);
  EXPECT_EQ(cloud().Requests("bindLight").size(), 1U);
  EXPECT_EQ(TextOf("btn_list/status"), "副控");
}

// The kind row offers light or custom device, and a switch returns home.
TEST_F(DeviceSettings, SwitchesALightToACustomDevice) {
  const auto kinds = Watch(screen::CModuleSelectType);
  SignIn();
  OpenInfo("reception-spots");
  EXPECT_EQ(TextOf("deviccetype/status"), "灯");
  Tap("deviccetype");
  ASSERT_TRUE(kinds->has_value());
  const auto choices = std::any_cast<DModelSelectType>(*kinds);
  EXPECT_EQ(choices.eventbusType, "DeviceTypeSelect");
  ASSERT_EQ(choices.showContent->size(), 2u);
  EXPECT_TRUE(choices.showContent->at(0).isSelected);
  Broadcast(CEventConsts::DeviceTypeSelect, choices.showContent->at(1));
  Wait(0.5);
  EXPECT_EQ(cloud().LastRequest("setDeviceType"),
            R"({"deviceId": "reception-spots", "e_type": "custom"})"_json);
  UntilScreen(screen::CModuleMainIndex);
}

// The same row on the real type selection: what is confirmed there is sent.
TEST_F(DeviceSettings, TheKindPickedOnTheTypePageIsSent) {
  SignIn();
  OpenDeviceSettings("ceiling-light");
  Tap("deviccetype");
  UntilScreen(screen::CModuleSelectType);
  EXPECT_TRUE(Shows("text=灯"));
  Tap("text=自定义设备");
  Tap("btn_ok");
  EXPECT_EQ(cloud().LastRequest("setDeviceType"),
            R"({"deviceId": "ceiling-light", "e_type": "custom"})"_json);
  UntilScreen(screen::CModuleMainIndex);
}

// Past the busy indicator, a slow server lets the user act again before its answer. An unbind is sent once
// however often its key is tapped meanwhile, and a refusal gives the key back.
TEST_F(DeviceSettings, AnUnbindOnItsWayIsSentOnceAndARefusalFreesItsKey) {
  JsonObject& spots = sim().homes().Device("reception-spots")["props"].as_object();
  spots["master"] = "reception-spots";
  spots["slave"] = "reception-sign";
  sim().homes().Device("reception-sign")["props"].as_object()["master"] = "reception-spots";
  SignIn();
  OpenInfo("reception-spots");
  EXPECT_EQ(TextOf("btn_list/status"), "主控");
  cloud().faults().Add(
      {.kind = Fault::Kind::Refuse, .route = "unbindLight", .once = true, .text = "解绑失败"});
  Tap("btn_unbindlight");
  EXPECT_TRUE(Shows("text=解绑失败"));
  EXPECT_EQ(TextOf("btn_list/status"), "主控") << "refused";

  TapAgainWhileSlow("unbindLight", "btn_unbindlight");
  Wait(6);
  EXPECT_EQ(cloud().Requests("unbindLight").size(), 2U) << "the refused one, and one more";
  EXPECT_EQ(TextOf("btn_list/status"), "无");
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
}

// A light's unbind is on its way to a slow server; the user leaves its page, opens it again, and taps unbind
// there and on its slave list. Nothing more is sent, and the first's answer frees both keys.
TEST_F(DeviceSettings, AnUnbindOnItsWayIsNotSentAgainFromAnotherPage) {
  JsonObject& spots = sim().homes().Device("reception-spots")["props"].as_object();
  spots["master"] = "reception-spots";
  spots["slave"] = "reception-sign";
  sim().homes().Device("reception-sign")["props"].as_object()["master"] = "reception-spots";
  SignIn();
  OpenInfo("reception-spots");
  TapWhileSlow("unbindLight", "btn_unbindlight", 12);
  Tap("back_btn");
  OpenInfo("reception-spots");
  Tap("btn_unbindlight");
  EXPECT_EQ(cloud().Requests("unbindLight").size(), 1U) << "the first is on its way";
  Tap("btn_list");
  UntilScreen(screen::CModuleLightSlaveListView);
  Tap("btn_unbindlight");
  UntilScreen(screen::CModuleDeviceInfoView, 8);
  EXPECT_EQ(cloud().Requests("unbindLight").size(), 1U);
  EXPECT_EQ(TextOf("btn_list/status"), "无");
}

// A move or a kind switch tapped again once the busy indicator has given up on a slow server is not sent
// again; a refusal leaves the page as it was, and lets the same change go once more.
TEST_F(DeviceSettings, AMoveOrAKindSwitchOnItsWayIsNotSentAgainAndARefusalFreesIt) {
  struct Case {
    const char* route;
    std::function<void()> open;
    std::function<void()> change;
    const char* refusedOn;    // Where a refusal leaves the user,
    const AnyScreenId* done;  // and where a success takes him.
  };
  const Case cases[] = {
      {"moveDeviceToGrid",
       [this] {
         OpenDevice("living-stb");
         Tap("settingButton");
         Tap("btn_devicePosition");
         Tap("text=主卧");
       },
       [this] { Tap("n67"); }, "CModuleDevicePosition", &screen::CModuleSubDeviceView},
      {"setDeviceType", [this] { OpenDeviceSettings("ceiling-light"); }, [this] { SwitchToCustom(); },
       "CModuleDeviceInfoView", &screen::CModuleMainIndex},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    c.open();
    cloud().faults().Add({.kind = Fault::Kind::Refuse, .route = c.route, .once = true, .text = "稍后再试"});
    c.change();
    EXPECT_TRUE(Shows("text=稍后再试"));
    EXPECT_EQ(Top(), c.refusedOn);

    DelayOnce(c.route, 10);
    c.change();
    Wait(6);
    c.change();
    UntilScreen(*c.done, 8);
    EXPECT_EQ(cloud().Requests(c.route).size(), 2U) << "the refused one, and one more";
    GoHome();
  }
}

// The answers that close a settings page do not say which page asked. One that comes after the page that
// asked was left, and the user is on another, leaves that one as it is: its typed name, its choice, and the
// device's page that was not deleted or switched.
TEST_F(DeviceSettings, ALateAnswerForAPageThatWasLeftClosesNoOther) {
  struct Case {
    const char* route;
    std::function<void()> ask;    // From the first page, which it leaves.
    std::function<void()> again;  // To a page like it, where it stays.
    const char* page;
  };
  const auto askRename = [this] {
    OpenDeviceSettings("ceiling-light");
    Tap("btn_devicename");
    Type("text_name", "餐厅吊灯");
    Tap("btn_ok");
  };
  const auto renameAgain = [this] {
    Tap("btn_devicename");
    UntilScreen(screen::CModuleDeviceUpdNameView);
    Type("text_name", "餐桌灯");
  };
  const auto askMove = [this] {
    OpenDevice("living-stb");
    Tap("settingButton");
    Tap("btn_devicePosition");
    Tap("text=主卧");
    Tap("n67");
  };
  const auto moveAgain = [this] {
    Tap("btn_devicePosition");
    UntilScreen(screen::CModuleDevicePosition);
  };
  const auto askKeyName = [this] {
    Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 3, .name = "灯3"});
    Type("text_name", "走廊灯");
    Tap("btn_ok");
  };
  const auto keyNameAgain = [this] {
    Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 2, .name = "灯2"});
    Type("text_name", "玄关灯");
  };
  const auto askDelete = [this] {
    OpenDeviceSettings("living-ac");
    Tap("btn_delete");
    Tap("content/confirmButton");
  };
  const auto askBoxDelete = [this] {
    OpenDevice("living-stb");
    Tap("settingButton");
    Tap("btn_delete");
  };
  const auto otherBox = [this] {
    GoHome();
    Open(screen::CModuleSubDeviceView, Cached("cinema-stb")->ShallowCopy());
  };
  const auto askKind = [this] {
    OpenDeviceSettings("ceiling-light");
    SwitchToCustom();
  };
  const auto otherDevice = [this] {
    GoHome();
    OpenDeviceSettings("floor-lamp");
  };
  const Case cases[] = {
      {"updateDeviceName", askRename, renameAgain, "CModuleDeviceUpdNameView"},
      {"moveDeviceToGrid", askMove, moveAgain, "CModuleDevicePosition"},
      {"remoteControll", askKeyName, keyNameAgain, "CModuleEditSwitchNameView"},
      {"removeDevices", askDelete, otherDevice, "CModuleDeviceInfoView"},
      {"removeDevices", askBoxDelete, otherBox, "CModuleSubDeviceView"},
      {"setDeviceType", askKind, otherDevice, "CModuleDeviceInfoView"},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    AskAndLeave(c.route, c.ask);
    c.again();
    ASSERT_EQ(Top(), c.page);
    Wait(7);
    EXPECT_EQ(cloud().Requests(c.route).size(), 1U);
    EXPECT_EQ(Top(), c.page) << "the late answer was for the page that was left";
    EXPECT_FALSE(Shows("text=类型切换成功"));
    GoHome();
    cloud().ForgetRequests();
  }
}

// The user leaves a page whose edit a slow server still has, comes back, and asks for the same edit of the
// same device or key again: that is not sent while the first is on its way, so the first's answer is not
// this page's. The page stays with what was typed or chosen there, and sends it once asked again.
TEST_F(DeviceSettings, AnEditAskedAgainWhileTheLeftPagesIsOnItsWayWaitsForItsOwnAnswer) {
  struct Case {
    const char* route;
    std::function<void()> ask;     // From the first page, which it leaves,
    std::function<void()> reopen;  // to the same page again,
    std::function<void()> submit;  // where the user asks for another change,
    const char* page;
    const AnyScreenId* done;  // which, sent, takes him there.
  };
  const Case cases[] = {
      {"updateDeviceName",
       [this] {
         OpenDeviceSettings("ceiling-light");
         Tap("btn_devicename");
         Type("text_name", "餐厅吊灯");
         Tap("btn_ok");
       },
       [this] { Tap("btn_devicename"); },
       [this] {
         Type("text_name", "餐桌灯");
         Tap("btn_ok");
       },
       "CModuleDeviceUpdNameView", &screen::CModuleDeviceInfoView},
      {"moveDeviceToGrid",
       [this] {
         OpenDevice("living-stb");
         Tap("settingButton");
         Tap("btn_devicePosition");
         Tap("text=主卧");
         Tap("n67");
       },
       [this] { Tap("btn_devicePosition"); },
       [this] {
         Tap("text=厨房");
         Tap("n67");
       },
       "CModuleDevicePosition", &screen::CModuleSubDeviceView},
      {"remoteControll",
       [this] {
         Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 3, .name = "灯3"});
         Type("text_name", "走廊灯");
         Tap("btn_ok");
       },
       [this] {
         Open(screen::CModuleEditSwitchNameView, {.switchId = "living-switch", .index = 3, .name = "灯3"});
       },
       [this] {
         Type("text_name", "玄关灯");
         Tap("btn_ok");
       },
       "CModuleEditSwitchNameView", &screen::CModuleMainIndex},
      {"setDeviceType",
       [this] {
         OpenDeviceSettings("ceiling-light");
         SwitchToCustom();
       },
       [this] { Tap("settingButton"); }, [this] { SwitchToCustom(); }, "CModuleDeviceInfoView",
       &screen::CModuleMainIndex},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    AskAndLeave(c.route, c.ask);
    c.reopen();
    ASSERT_EQ(Top(), c.page);
    c.submit();
    Wait(7);
    EXPECT_EQ(cloud().Requests(c.route).size(), 1U) << "not sent while the first was on its way";
    EXPECT_EQ(Top(), c.page) << "the first's answer was for the page that was left";
    EXPECT_FALSE(Shows("text=类型切换成功"));

    c.submit();
    UntilScreen(*c.done, 8);
    EXPECT_EQ(cloud().Requests(c.route).size(), 2U);
    GoHome();
    cloud().ForgetRequests();
  }
}

// A delete asked for again on the device's page opened anew, while the first is on its way, is what the
// first does: nothing more is sent, and the first's answer takes the user home from there.
TEST_F(DeviceSettings, ADeleteAskedAgainOnAPageOpenedAnewGoesHomeWithTheFirst) {
  SignIn();
  DelayOnce("removeDevices", 12);
  OpenDeviceSettings("living-ac");
  Tap("btn_delete");
  Tap("content/confirmButton");
  Wait(6);
  Tap("back_btn");
  Tap("settingButton");
  UntilScreen(screen::CModuleDeviceInfoView);
  Tap("btn_delete");
  Tap("content/confirmButton");
  UntilScreen(screen::CModuleMainIndex, 8);
  EXPECT_EQ(cloud().Requests("removeDevices").size(), 1U);
  EXPECT_EQ(Cached("living-ac"), nullptr);
}

}  // namespace
}  // namespace domovane
