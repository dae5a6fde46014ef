#include <map>

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "home/model/cache/main_data.h"
#include "navigation/lock.h"
#include "navigation/speakers.h"
#include "navigation/update.h"
#include "platform/ui/inspect.h"
#include "sim/records.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using sim::Fault;

class DeviceInfo : public AddingJourney {
 protected:
  void Close() {
    Tap("back_btn");
    Wait(0.5);
  }

  // Shown, if perhaps below the fold.
  static bool Has(std::string_view row) { return Find(row).has_value(); }

  static std::string Layout() {
    return Screens::View(screen::CModuleDeviceInfoView)->Child<ui::Controller>("c1").page();
  }
};

// Each kind of device gets its layout: its rows, and its lines of firmware.
TEST_F(DeviceInfo, EachKindHasTheRowsOfItsLayout) {
  SignIn();
  struct Case {
    const char* device;
    const char* layout;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Case cases[] = {
      {"ceiling-light", "lightV2", {"deviccetype", "devicelight"}, {"btn_list", "hw", "currentVersion"}},
      {"reception-spots", "light", {"deviccetype", "btn_list", "btn_parent"}, {"btn_unbindlight"}},
      {"bath-pinge", "wifiDevice", {"currentVersion", "currentWIFIVersion", "equipmentType"}, {"btn_dianji"}},
      {"study-dimmer", "wifiDevice", {"btn_wifi"}, {"n76"}},
      {"study-strip", "zigbee", {"btn_wifi"}, {"currentVersion", "deviccetype"}},
      {"reception-ac", "ductedAir", {"btn_timer", "btn_wifi"}, {"hw"}},
      {"study-speaker",
       "speaker",
       {"n76", "fuckoff", "n84", "btn_bluetooth", "btn_wifi"},
       {"currentVersion", "signalRow"}},
      {"bedroom-curtain", "appliance", {"hw"}, {"btn_wifi", "btn_parent", "signalRow"}},
      // An air conditioner of the code library needs no learning.
      {"living-ac", "appliance", {}, {"hw"}},
      {"bath-sorvik", "bathHeater", {"btn_dianji", "btn_Temperature", "currentVersion"}, {"btn_swingwind"}},
      {"bath-yongqi", "bathHeater", {"btn_swingwind", "btn_dianji"}, {"btn_timer"}},
      {"showroom-radio2", "zigbee", {"currentVersion", "currentWIFIVersion", "signalRow"}, {"n76"}},
      {"bedroom-bed", "bed", {"btn_leftSub", "btn_rightSub"}, {"hw", "btn_wifi"}},
      {"study-bed", "bed", {"btn_rightSub"}, {"btn_leftSub"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // A bed's page offers the sides that its panel holds, so it is opened from there.
    const bool bed = Cached(c.device)->e_type == "bed";
    if (bed) {
      OpenDeviceSettings(c.device);
    } else {
      OpenInfo(c.device);
    }
    EXPECT_EQ(Layout(), c.layout);
    for (const char* pictured : {"bath-yongqi", "showroom-radio2", "study-speaker", "bedroom-bed"}) {
      if (std::string(c.device) == pictured) Shot(std::string("CModuleDeviceInfoView-") + c.layout);
    }
    for (const char* row : c.shown) EXPECT_TRUE(Has(row)) << row;
    for (const char* row : c.hidden) EXPECT_FALSE(Has(row)) << row;
    if (std::string(c.device) == "bath-pinge") {
      EXPECT_EQ(TextOf("currentVersion/title"), "固件版本");
      EXPECT_EQ(TextOf("currentWIFIVersion/title"), "Wi-Fi固件版本");
      EXPECT_EQ(TextOf("btn_pinpai/status"), "") << "a brand is shown as the record has it";
    }
    if (std::string(c.device) == "bedroom-bed") {
      EXPECT_EQ(TextOf("btn_leftSub/title"), "左床配置");
      Tap("btn_leftSub");
      UntilScreen(screen::CModuleDeviceInfoView2);
      EXPECT_TRUE(Shows("text=左床"));
      Tap("back_btn");
    }
    if (std::string(c.device) == "study-bed") EXPECT_EQ(TextOf("btn_rightSub/title"), "床垫配置");
    Close();
    if (bed) Tap("back");
  }
}

// Rows at the edges of what a record holds: each shows what the record says, in the page's own words.
TEST_F(DeviceInfo, EachRowShowsWhatTheRecordHoldsAtItsEdges) {
  const auto add = [&](const char* room, const std::string& record) {
    return sim::IdOf(sim().homes().AddDevice(room, json::Parse(record).value().as_object()));
  };
  struct Case {
    std::string device;
    const char* row;
    std::optional<std::string> text;  // None: only that the row shows.
  };
  const std::string heater = R"({"e_name": "浴霸", "e_type": "bathHeater", "e_model": "bathHeater_sorvik",)";
  const Case cases[] = {
      // The brand is shown as it is, empty too.
      {add("living", R"({"e_name": "风扇", "e_type": "fan", "e_model": "fan_irkukong", "pingpai": ""})"),
       "btn_pinpai/status", ""},
      // Only "0" or a missing type is a single motor.
      {add("showroom", heater + R"( "props": {"type": ""}})"), "btn_dianji/status", "双电机"},
      {add("showroom", heater + R"( "props": {"type": "0"}})"), "btn_dianji/status", "单电机"},
      {add("showroom", heater + R"( "props": {}})"), "btn_dianji/status", "单电机"},
      // A reading above 0 keeps the signal's row, with no word and its bars as they were.
      {add("showroom", R"({"e_name": "毛巾架", "e_type": "towerRack", "e_model": "towerRack_remu",
                            "props": {"rssi": 5}})"),
       "n105", ""},
      // A drying rack keeps its learning key, whether or not it leads anywhere.
      {add("kitchen", R"({"e_name": "晾衣架", "e_type": "hanger", "e_model": "hanger_plain", "props": {}})"),
       "hw", std::nullopt},
      // So does an appliance that needs learning, where no page can learn its codes.
      {add("kitchen", R"({"e_name": "风扇", "e_type": "fan", "e_model": "fan_sp2", "props": {}})"), "hw",
       std::nullopt},
  };
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    OpenInfo(c.device);
    EXPECT_TRUE(Has(c.row));
    if (c.text) EXPECT_EQ(TextOf(c.row), *c.text);
    if (std::string(c.row) == "n105") EXPECT_EQ(PageOf("n104"), "0");
    if (std::string(c.row) == "hw") {
      Tap("hw");
      EXPECT_EQ(Top(), "CModuleDeviceInfoView") << "it leads nowhere";
    }
    Close();
  }
}

// A speaker's rows are drawn smaller on a shorter stage; and a version answer that names no version leaves
// the row's words as they were.
TEST_F(DeviceInfo, ASpeakersBodyIsScaledAndAnAnswerWithoutAVersionChangesNoWords) {
  SignIn();
  const std::map<int, double> scales = {{1194, 0.85}, {1334, 0.95}, {1700, 0.95}};
  OpenInfo("study-speaker");
  EXPECT_DOUBLE_EQ(Screens::View(screen::CModuleDeviceInfoView)->Child("n85").scaleX(),
                   scales.at(CApplicationConfig::o().STAGE_HEIGHT));
  EXPECT_DOUBLE_EQ(Screens::View(screen::CModuleDeviceInfoView)->Child("n85").scaleY(),
                   scales.at(CApplicationConfig::o().STAGE_HEIGHT));
  Close();

  OpenInfo("showroom-radio2");
  EXPECT_DOUBLE_EQ(Screens::View(screen::CModuleDeviceInfoView)->Child("n85").scaleX(), 1);
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.9");
  sim().homes().Device("showroom-radio2")["firmware"] =
      R"({"main": {"current": "", "last": "2.0", "status": 1}, "wifi": {"last": "2.1", "status": 2}})"_json;
  cloud().ForgetRequests();
  cloud().PushTree(sim().account());  // Every house update asks again.
  Wait(0.5);
  ASSERT_EQ(cloud().Requests("deviceVersion").size(), 1U);
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.9");
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "v2.0.3");
}

// A newer 1.10 is newer than 1.9; the update runs through its pushes to its end, and only this device's.
TEST_F(DeviceInfo, UpdatesTheFirmwareOfOnePartThroughItsPushes) {
  SignIn();
  OpenInfo("showroom-radio2");
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.9");
  EXPECT_TRUE(Has("currentVersion/point")) << "1.10 is newer than 1.9";
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "v2.0.3");
  EXPECT_FALSE(Has("currentWIFIVersion/point"));
  EXPECT_EQ(TextOf("n105"), "很強");
  EXPECT_EQ(PageOf("n104"), "5");

  Tap("currentVersion");
  UntilScreen(screen::CModuleDeviceUpdate);
  EXPECT_EQ(TextOf("topbar_title"), "射频固件版本");
  EXPECT_EQ(TextOf("currentText"), "1.9");
  EXPECT_EQ(TextOf("lastText"), "最新版本 1.10");
  Tap("btn_reset");
  EXPECT_TRUE(Shows("text=您的设备不是最新版本，是否要将该设备更新到最新版本？"));
  Tap("content/confirmButton");
  EXPECT_EQ(cloud().LastRequest("updateDeviceVersion"),
            R"({"deviceId": "showroom-radio2", "type": "main"})"_json);

  // Another device's progress leaves this page alone, and so does a push that goes backwards.
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-towel", "type": "main", "current": "1.2.0", "status": 2, "progress": 0})"_json);
  Wait(2);
  EXPECT_EQ(TextOf("currentText"), "下载更新中：35%");
  Shot("CModuleDeviceUpdate-downloading");
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-radio2", "type": "main", "current": "1.9", "status": 1, "progress": 10})"_json);
  Wait(0.2);
  EXPECT_EQ(TextOf("currentText"), "下载更新中：35%");
  Wait(3);
  EXPECT_EQ(TextOf("currentText"), "安装更新中");
  Wait(2.5);
  EXPECT_TRUE(Shows("text=更新成功！"));
  Tap("content/confirmButton");
  Wait(0.5);
  EXPECT_EQ(TextOf("currentText"), "1.10");
  EXPECT_EQ(TextOf("lastText"), "最新版本 1.10");

  Tap("back_btn");
  UntilScreen(screen::CModuleDeviceInfoView);
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.10");
  EXPECT_FALSE(Has("currentVersion/point"));
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-towel", "type": "main", "current": "1.2.0", "status": 1, "progress": 5})"_json);
  Wait(0.3);
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.10") << "another device's notice";
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-radio2", "type": "wifi", "current": "2.0.3", "status": 2, "progress": 0})"_json);
  Wait(0.3);
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "安装更新中");
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.10") << "a notice shows on its own part's row";
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-towel", "type": "wifi", "current": "3.1.9", "status": 0, "progress": 0})"_json);
  Wait(0.3);
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "安装更新中")
      << "another device's notice does not end this one's update";
}

// The other device's update ends while this page is open: no success is told here.
TEST_F(DeviceInfo, AnotherDevicesUpdateEndsSilentlyHere) {
  SignIn();
  OpenInfo("showroom-towel");
  EXPECT_EQ(TextOf("equipmentType/status"), "RM-TR60");
  EXPECT_EQ(TextOf("currentVersion/status"), "v1.2.0");
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "v3.1.9");
  EXPECT_TRUE(Has("currentWIFIVersion/point")) << "3.1.10 is newer than 3.1.9";
  Tap("currentVersion");
  EXPECT_EQ(Top(), "CModuleDeviceInfoView") << "the main firmware only shows its version";
  Tap("currentWIFIVersion");
  UntilScreen(screen::CModuleDeviceUpdate);
  EXPECT_EQ(TextOf("topbar_title"), "Wi-Fi固件版本");

  const auto push = [&](const char* device, int status) {
    cloud().Push(
        sim().account(), "onDeviceVersion",
        {{"deviceId", device}, {"type", "wifi"}, {"current", "9.9"}, {"status", status}, {"progress", 50}});
    Wait(0.3);
  };
  push("showroom-radio2", 2);
  push("showroom-radio2", 0);
  EXPECT_FALSE(Shows("text=更新成功！"));
  EXPECT_EQ(TextOf("currentText"), "3.1.9");
  // A download of its own that falls back on the old version has not succeeded either.
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-towel", "type": "wifi", "current": "3.1.9", "status": 1, "progress": 80})"_json);
  Wait(0.3);
  EXPECT_EQ(TextOf("currentText"), "下载更新中：80%");
  cloud().Push(
      sim().account(), "onDeviceVersion",
      R"({"deviceId": "showroom-towel", "type": "wifi", "current": "3.1.9", "status": 0, "progress": 0})"_json);
  Wait(0.3);
  EXPECT_FALSE(Shows("text=更新成功！"));
  EXPECT_EQ(TextOf("currentText"), "3.1.9");
}

// Versions that are missing, or no numbers, show what there is and never fail.
TEST_F(DeviceInfo, TakesAVersionReplyWithMissingOrOddParts) {
  SignIn();
  cloud().Override("deviceVersion", R"({"code": 200, "data": {"main": {"current": "beta", "last": 7},
                                         "wifi": "none", "zigbee": null}})"_json);
  OpenInfo("showroom-radio2");
  EXPECT_EQ(TextOf("currentVersion/status"), "vbeta");
  EXPECT_FALSE(Has("currentVersion/point")) << "a word sorts after a number";
  EXPECT_EQ(TextOf("currentWIFIVersion/status"), "--");
  cloud().Override("deviceVersion", R"({"code": 500, "codetxt": "服务器异常"})"_json);
  Tap("currentWIFIVersion");
  UntilScreen(screen::CModuleDeviceUpdate);
  Tap("btn_reset");
  EXPECT_TRUE(Shows("text=您的设备已经是最新版本，是否要重新下载安装？"));
}

// The signal shows as bars and a word, as the device reported it when the page opened.
TEST_F(DeviceInfo, ShowsTheSignalInFiveSteps) {
  SignIn();
  const std::tuple<int, const char*, const char*> steps[] = {{-50, "5", "很強"}, {-51, "4", "较强"},
                                                             {-70, "3", "一般"}, {-80, "2", "较差"},
                                                             {-81, "1", "很差"}, {0, "0", "--"}};
  for (const auto& [rssi, bars, word] : steps) {
    Cached("showroom-towel")->SetProperty("rssi", rssi);
    OpenInfo("showroom-towel");
    EXPECT_EQ(PageOf("n104"), bars) << rssi;
    EXPECT_EQ(TextOf("n105"), word) << rssi;
    Close();
  }
  Cached("showroom-towel")->props->erase("rssi");
  OpenInfo("showroom-towel");
  EXPECT_FALSE(Has("signalRow")) << "no signal was measured";
}

// The versions asked for on one device's page come late, once the user is on another's: they are not shown
// as that one's.
TEST_F(DeviceInfo, AVersionAnswerForAPageLeftBehindIsNotShownOnTheNext) {
  sim().homes().Device("study-speaker")["firmware"] =
      R"({"main": {"current": "3.2.1", "last": "3.2.1"}})"_json;
  SignIn();
  DelayOnce("deviceVersion", 8);
  OpenInfo("showroom-speaker");
  Wait(6);
  Close();
  OpenInfo("study-speaker");
  EXPECT_EQ(TextOf("n76/status"), "v3.2.1");
  Wait(3);
  EXPECT_EQ(cloud().Requests("deviceVersion").size(), 2U);
  EXPECT_EQ(TextOf("n76/status"), "v3.2.1") << "not the other speaker's 3.2.0";
  EXPECT_FALSE(Has("n76/point"));
}

// A maker speaker: its quiet hours and single wake, and its version, which is up to date.
TEST_F(DeviceInfo, ASpeakerShowsItsSettingsAndVersion) {
  const auto settings = Watch(screen::CModuleSoundBoxFuckoff);
  SignIn();
  OpenInfo("showroom-speaker");
  EXPECT_EQ(TextOf("fuckoff/status"), "开启");
  EXPECT_EQ(TextOf("n84/status"), "开启");
  EXPECT_EQ(TextOf("n76/status"), "v3.2.0");
  EXPECT_TRUE(Has("n76/point"));
  Tap("n84");
  ASSERT_TRUE(settings->has_value());
  EXPECT_EQ(std::any_cast<SoundBoxSettingParam>(*settings).boxSettingType, SoundBoxSettingParam::kSingleWake);

  Close();
  OpenInfo("study-speaker");
  EXPECT_EQ(TextOf("fuckoff/status"), "关闭");
  EXPECT_EQ(TextOf("n84/status"), "关闭");
  sim().homes().Device("study-speaker")["firmware"] =
      R"({"main": {"current": "3.2.1", "last": "3.2.1"}})"_json;
  Tap("n76");
  UntilScreen(screen::CModuleDeviceUpdate);
  EXPECT_EQ(TextOf("topbar_title"), "音箱版本");
  Tap("btn_reset");
  EXPECT_TRUE(Shows("text=您的设备已经是最新版本"));
  Tap("content/confirmButton");
  EXPECT_TRUE(cloud().Requests("updateDeviceVersion").empty());
}

// A heater with a louvre takes the server's swing types; one is sent through its panel, "custom" opens the
// free angle.
TEST_F(DeviceInfo, ABathHeaterChoosesItsSwingType) {
  const auto angle = Watch(screen::CModuleSwingwindAngle);
  SignIn();
  OpenHouse("studio");
  OpenDeviceSettings("bath-yongqi");
  EXPECT_EQ(json::Text(cloud().LastRequest("swingwindType"), "e_model"), "bathHeater_yongqiwl2");
  EXPECT_EQ(TextOf("btn_swingwind/status"), "摆页类型I");
  EXPECT_EQ(TextOf("btn_dianji/status"), "双电机");
  cloud().ForgetRequests();
  Tap("btn_swingwind");
  Tap("content/confirmButton");
  Shot("ListDialog-swing");
  Tap("text=摆页类型Ⅱ");
  Tap("n78");
  EXPECT_EQ(json::Get(cloud().LastRequest("remoteControll"), "props"),
            R"([{"name": "swingwindAngle", "method": "set", "value": "0064054c04ae016400"}])"_json);
  Wait(1);
  EXPECT_EQ(TextOf("btn_swingwind/status"), "摆页类型Ⅱ");

  Tap("btn_swingwind");
  Tap("content/confirmButton");
  Tap("text=自定义角度");
  Tap("n78");
  ASSERT_TRUE(angle->has_value());
  EXPECT_EQ(std::any_cast<DevicePtr>(*angle)->_id, "bath-yongqi");
}

// The swing types asked for without the busy indicator: a list that never comes says so in the network's
// words, and the heater keeps its two built-in types.
TEST_F(DeviceInfo, SwingTypesThatNeverComeSaySoAndKeepTheBuiltInOnes) {
  cloud().faults().Add({.kind = Fault::Kind::Silent, .route = "swingwindType", .once = true});
  SignIn();
  OpenHouse("studio");
  OpenDeviceSettings("bath-yongqi");
  Wait(16);
  EXPECT_TRUE(Shows("text=您的网络不稳定，请重试!"));
  EXPECT_EQ(TextOf("btn_swingwind/status"), "摆页类型I");
  Tap("btn_swingwind");
  Tap("content/confirmButton");
  EXPECT_TRUE(Shows("text=摆页类型Ⅱ"));
  EXPECT_FALSE(Shows("text=自定义角度")) << "the server's list never came";
}

// A slave light binds to the master picked beneath its list, and unbinds at once.
TEST_F(DeviceInfo, ALightBindsToItsMasterAndUnbinds) {
  const auto slaves = Watch(screen::CModuleLightSlaveListView);
  SignIn();
  OpenInfo("reception-sign");
  EXPECT_EQ(TextOf("btn_list/status"), "无");
  Broadcast(CEventConsts::GeneralDevSelected, Cached("reception-spots"));
  Wait(0.3);
  EXPECT_TRUE(cloud().Requests("bindLight").empty()) << "no list of this page's was open";
  Tap("btn_list");
  ASSERT_TRUE(slaves->has_value());
  Broadcast(CEventConsts::GeneralDevSelected, Cached("reception-spots"));
  Wait(0.5);
  EXPECT_EQ(cloud().LastRequest("bindLight"),
            R"({"masterID": "reception-spots", "slaveID": "reception-sign"})"_json);
}

// A row darkens under a finger only where its tap leads somewhere, as it points only there: the brand and
// model, a parent row without parent or children, a version that no update page takes, a set-top box's
// parent row without a parent, and the rows of a parent's list only show.
TEST_F(DeviceInfo, OnlyARowThatLeadsSomewhereDarkensUnderAFinger) {
  // Whether a finger on `target` darkens its row's `ground`; it leaves off the row, so that it taps nothing.
  const auto darkens = [&](std::string_view target, ui::Object& ground) {
    const std::optional<ui::inspect::Shown> shown = Find(target);
    if (!shown) {
      ADD_FAILURE() << target << " is not shown";
      return false;
    }
    const ui::Point at = shown->visible.center();
    ui::inspect::Press(at);
    Frame();
    const bool pressed = ground.Get("pressed") == true;
    ui::inspect::Release({at.x, at.y + 600});
    Wait(0.5);
    return pressed;
  };
  const auto groundOf = [](const AnyScreenId& page, const char* row) -> ui::Object& {
    return Screens::View(page)->Child(std::string(row) + "/ground");
  };
  struct Case {
    const char* device;
    const char* row;
    bool leads;
  };
  const Case cases[] = {
      {"bath-pinge", "btn_devicename", true},     {"bath-pinge", "btn_pinpai", false},
      {"bath-pinge", "equipmentType", false},     {"bath-pinge", "currentVersion", false},
      {"bath-pinge", "currentWIFIVersion", true}, {"lone-light", "btn_parent", false},
      {"kitchen-light", "btn_parent", true},
  };
  const std::string lone = sim::IdOf(sim().homes().AddDevice(
      "living",
      R"({"e_name": "台灯", "e_type": "light", "e_model": "light_sorvik", "props": {}})"_json.as_object()));
  SignIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.row);
    OpenInfo(std::string(c.device) == "lone-light" ? lone : c.device);
    EXPECT_EQ(darkens(c.row, groundOf(screen::CModuleDeviceInfoView, c.row)), c.leads);
    EXPECT_EQ(Top(), "CModuleDeviceInfoView");
    Close();
  }

  OpenInfo("kitchen-light");
  Tap("btn_parent");
  UntilScreen(screen::CModuleDeviceParentInfo);
  ui::List& list = Screens::View(screen::CModuleDeviceParentInfo)->Child<ui::List>("list");
  for (const std::string name : {"厨房开关", "吸顶灯"}) {
    SCOPED_TRACE(name);
    ui::Component* row = nullptr;
    for (int index = 0; index < list.count(); ++index) {
      if (list.RowAt(index) && list.RowAt(index)->Child("deviceName").text() == name) row = list.RowAt(index);
    }
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(darkens("text=" + name, row->Child("ground")));
  }
  Tap("back_btn");
  Close();

  Open(screen::CModuleSubDeviceView, Cached("living-stb"));
  UntilScreen(screen::CModuleSubDeviceView);
  for (const auto& [row, leads] :
       {std::pair{"btn_parent", false}, {"btn_pinpai", false}, {"btn_channel", true}}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(darkens(row, groundOf(screen::CModuleSubDeviceView, row)), leads);
  }
}

// A bed side's page lies over the bed's: a delete there, slow to be answered, goes home past both, and the
// bed's page beneath, which asked for nothing, leaves with it.
TEST_F(DeviceInfo, ADeleteFromABedSidesPageGoesHome) {
  SignIn();
  OpenDeviceSettings("bedroom-bed");
  Tap("btn_leftSub");
  UntilScreen(screen::CModuleDeviceInfoView2);
  DelayOnce("removeDevices", 8);
  Tap("btn_delete");
  Tap("content/confirmButton");
  UntilScreen(screen::CModuleMainIndex, 10);
  EXPECT_EQ(cloud().Requests("removeDevices").size(), 1U);
  EXPECT_EQ(json::Get(cloud().LastRequest("removeDevices"), "deviceIds"), R"(["bedroom-bed-left"])"_json);
}

// A rack that learns through its room's unit says so where the room has none.
TEST_F(DeviceInfo, ARackLearnsOnlyThroughItsRoomsUnit) {
  const std::string rack = sim::IdOf(sim().homes().AddDevice(
      "kitchen", R"({"e_name": "厨房晾架", "e_type": "hanger", "e_model": "hanger_ir1", "props": {}})"_json
                     .as_object()));
  SignIn();
  OpenInfo(rack);
  EXPECT_EQ(Layout(), "appliance");
  Tap("hw");
  EXPECT_TRUE(Shows("text=需要绑定单元"));
  EXPECT_EQ(Top(), "CModuleDeviceInfoView");
}

// The app's own version page: it is up to date until the server says otherwise.
TEST_F(DeviceInfo, TheAppsVersionPageSaysItIsUpToDate) {
  SignIn();
  Open(screen::CModuleDeviceUpdate, {.type = "app", .devicetype = "app"});
  EXPECT_EQ(TextOf("topbar_title"), "应用版本");
  EXPECT_EQ(TextOf("currentText").substr(0, 1), "V");
  Tap("btn_reset");
  EXPECT_TRUE(Shows("text=您的应用已经为最新版本。"));
}

// A lock shows its password rows once set up; its password list asks for the administrator's password first.
TEST_F(DeviceInfo, ALockOpensItsPasswordsAfterTheAdministratorsPassword) {
  const auto entry = Watch(screen::CModuleSmartLockPwdView);
  const auto passwords = Watch(screen::CModuleSmartLockPwdManagerView);
  JsonObject& lock = sim().homes().AddDevice(
      "living",
      R"({"e_name": "入户门锁", "e_type": "lock", "e_model": "lock_yeeuu", "props": {"needPassword": true}})"_json
          .as_object());
  const std::string id = sim::IdOf(lock);
  lock["isInit"] = false;
  SignIn();
  OpenInfo(id);
  EXPECT_EQ(Layout(), "bridge");
  EXPECT_FALSE(Has("btn_setpwd")) << "not set up yet";
  Tap("back_btn");

  sim().homes().Device(id)["isInit"] = true;
  cloud().PushTree(sim().account());
  Wait(0.5);
  OpenInfo(id);
  EXPECT_EQ(Layout(), "lock");
  EXPECT_EQ(TextOf("btn_alonepwd/status"), "开启");
  Tap("btn_setpwd");
  ASSERT_TRUE(entry->has_value());
  EXPECT_EQ(std::any_cast<int>(*entry), 2);
  Broadcast(CEventConsts::KDataSmartLockLoginSuc, 1);
  Wait(0.2);
  EXPECT_FALSE(passwords->has_value()) << "another entry's sign-in";
  Broadcast(CEventConsts::KDataSmartLockLoginSuc, 2);
  Wait(0.2);
  EXPECT_TRUE(passwords->has_value());
}

// The bath heater's own setting pages, from the page that its panel opens.
TEST_F(DeviceInfo, ABathHeaterLeadsToItsTemperatureAndMotor) {
  SignIn();
  OpenDeviceSettings("bath-heater");
  EXPECT_EQ(TextOf("btn_Temperature/status"), "45度");
  EXPECT_EQ(TextOf("btn_dianji/status"), "双电机");
  Tap("btn_Temperature");
  UntilScreen(screen::CModuleTargetTemperature);
  Back();
  UntilScreen(screen::CModuleDeviceInfoView);
  Tap("btn_dianji");
  UntilScreen(screen::CModuleBathType);
}

}  // namespace
}  // namespace domovane
