/*
 * Tests the panel that many heater models share, CModuleYuba, from its keys and layouts to the
 * custom keys that run several steps. The tests tap and hold parts, then read the commands sent
 * and the state shown; reading the commands clears them, so what an earlier tap or hold sent turns
 * up in the next reading. Edition, model, version and properties decide what the panel shows, so
 * they are set before it opens. The custom keys are checked through the record that their editor
 * opens with, which Summary writes as a line of text.
 */
#include <fmt/format.h>

#include "editing/model/editing_state.h"
#include "framework/config/application_config.h"
#include "home/model/setup/setup_context.h"
#include "home/model/study/study.h"
#include "tests/panels/bath/heater_journey.h"

namespace domovane {
namespace {

using CommonHeater = HeaterJourney;

TEST_F(CommonHeater, KeysSendOnATapAndOnALongHoldButNotInBetween) {
  SignIn();
  OpenDevice("bath-heater");
  EXPECT_EQ(TextOf("topbar_title"), "浴霸");
  EXPECT_EQ(TextOf("curTempText"), "24");

  for (const std::string key : {"heat1", "heat2", "blow", "breath", "light"}) {
    EXPECT_EQ(SentBy(key + "Com"), key + R"(="1")");
    EXPECT_EQ(PageOf(key + "Com"), "on");
    // Too long for a tap and too short for a long press, so nothing is sent. At 3.2 seconds the
    // hold counts, and the command names the key's property and not a value.
    Hold(key + "Com", 2);
    EXPECT_EQ(Sent(), "");
    Hold(key + "Com", 3.2);
    EXPECT_EQ(Sent(), "longPress=\"" + key + "\"");
  }
  EXPECT_EQ(SentBy("swingwindCom"), R"(swingwind="1")");
  Shot("CModuleYuba-on");
  EXPECT_EQ(SentBy("lightCom"), R"(light="0")");
  Hold("stopCom", 3.2);
  // Two commands are read here: the long press of the hold before, which was not read, and the
  // status of this tap.
  EXPECT_EQ(SentBy("stopCom"), R"(longPress="close" status=0)");
  EXPECT_EQ(PageOf("heat2Com"), "off");

  EXPECT_EQ(SentBy("childlock"), R"(safelock="1")");
  EXPECT_EQ(PageOf("heat1Com") + PageOf("heat2Com"), "lockedlocked");
  // The lock changes how the key looks, but a tap on it still goes out.
  EXPECT_EQ(SentBy("heat1Com"), R"(heat1="1")");
  Shot("CModuleYuba-locked");

  // Until the device reports, only the ventilation key assumes that it was obeyed.
  MuteDevices();
  // The light does not light up without a report, so its second tap sends "1" again. The
  // ventilation key has already changed, so its second tap sends "0".
  for (const char* key : {"lightCom", "lightCom", "breathCom", "breathCom"}) Tap(key);
  EXPECT_EQ(Sent(), R"(light="1" light="1" breath="1" breath="0")");

  EXPECT_EQ(ParamAfterTap("voiceButton", screen::CModuleSoundBoxXiaoduIntro), "YUBA");
}

TEST_F(CommonHeater, HoldingBothHeatKeysSendsNothing) {
  SignIn();
  OpenDevice("bath-heater");
  // The touches go straight to the keys, because two of them have to be down at the same time,
  // which a tap or hold of one part cannot do.
  ui::Component& keys = dynamic_cast<ui::Component&>(
      *Screens::View(screen::CModuleYuba)->Child<ui::Component>("ownerPos").children().front());
  // Pressed 0.3 seconds apart, the keys cancel each other's long press; 1.5 apart, each counts for
  // itself. Either way both are held for at least 3.5 seconds, so a missing command is not due to
  // a short hold.
  for (const auto& [apart, sent] : {std::pair{0.3, ""}, {1.5, R"(longPress="heat1" longPress="heat2")"}}) {
    keys.Child("heat1Com").DispatchEvent(ui::kTouchBegin);
    Wait(apart);
    keys.Child("heat2Com").DispatchEvent(ui::kTouchBegin);
    Wait(3.5);
    for (const char* key : {"heat1Com", "heat2Com"}) keys.Child(key).DispatchEvent(ui::kTouchEnd);
    EXPECT_EQ(Sent(), sent);
  }
}

TEST_F(CommonHeater, TheModelAndEditionChooseTheLayoutAndItsKeys) {
  const struct {
    std::string edition, model, version;
    JsonObject props;
    std::string strong;  // The title of the key.
    std::string shown;
  } cases[] = {
      {"ravendo", "sorvik", "", {}, "强暖", "lightShow"},
      {"ravendo", "sorvik", "1.0.9", {}, "强暖", "lightShow"},
      {"ravendo", "sorvik", "1.2", {}, "强暖", "lightShow childlock"},
      {"ravendo", "sorvik", "", {{"productModel", "BHFL02"}}, "高热", "curTempText childlock"},
      {"ravendo", "falcaro22", "", {}, "高热", "curTempText childlock swingwindCom"},
      {"ravendo", "yongqiwl1", "", {}, "取暖II", "lightShow childlock"},
      {"pirv", "nuvrel", "", {}, "强暖", "lightShow"},
      {"pirv", "qel2", "", {}, "取暖2", "curTempText childlock swingwindCom"},
      {"selvok", "nuvrel2", "", {}, "强暖", "curTempText childlock swingwindCom"},
      {"lomarind", "yunduo", "", {}, "高热", "curTempText autoTest"},
  };
  SignIn();
  CApplicationConfig::o().SERVER_TYPE = "develop";
  for (const auto& [edition, model, version, props, strong, expected] : cases) {
    SCOPED_TRACE(edition + " " + model + " " + version);
    // Set before the heater opens, as the same or a similar model looks different from one edition
    // to the next.
    CApplicationConfig::o().PACKAGE_NAME = edition;
    OpenNew(model, props, version);
    std::string shown;
    for (const char* part : {"lightShow", "curTempText", "childlock", "swingwindCom", "autoTest"}) {
      // The parts are joined in the order of the list above, so a row's expected text has to name
      // them in that order.
      if (Shows(part)) shown += (shown.empty() ? "" : " ") + std::string(part);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Shows("childlockText"), Shows("childlock"));
    EXPECT_EQ(TextOf("heat2Com"), strong);
  }
  // The heater of the last row is still open, and it is the one with the autoTest key.
  EXPECT_EQ(TextOf("curTempText"), "38");
  EXPECT_EQ(SentBy("autoTest"), R"(autoTest="1")");
}

TEST_F(CommonHeater, ThePictureShowsHeatFirstOnlyWithASingleMotor) {
  SignIn();
  // The test switches nothing off between the taps, so each picture shows which function comes
  // first. With a single motor heat takes over from blowing; on the other heater the picture stays
  // at blowing.
  for (const auto& [id, pages] : {std::pair{"bath-sorvik", "idle ventilating blowing weakHeat strongHeat"},
                                  {"bath-yongqi", "idle ventilating blowing blowing blowing"}}) {
    OpenDevice(id);
    std::string seen = PageOf("blowShow");
    for (const char* key : {"breathCom", "blowCom", "heat1Com", "heat2Com"}) {
      Tap(key);
      seen += " " + PageOf("blowShow");
    }
    EXPECT_EQ(seen, pages);
    Tap("lightCom");
    EXPECT_EQ(PageOf("lightShow"), "on");
    Shot(std::string("CModuleYuba-") + id);
  }
}

TEST_F(CommonHeater, AHeaterInheritsNothingFromTheLastOneAndSurvivesItsRemoval) {
  SignIn();
  OpenDevice("bath-heater");
  Tap("blowCom");
  Tap("childlock");
  // Drops the commands of the two taps, which would otherwise be read together with the next one.
  Sent();

  // The light is given as the number 1 and not as text, and still counts as on.
  const std::string id = OpenNew("nuvrel2", {{"light", 1}, {"curTemp", "warm"}});
  EXPECT_EQ(PageOf("heat1Com") + " " + PageOf("blowCom") + " " + PageOf("lightCom"), "off off on");
  // A "1" and not a "0": the blowing left on at the first heater did not carry over.
  EXPECT_EQ(SentBy("blowCom"), R"(blow="1")");
  // The panel stays open without its device and keeps the last state that it showed.
  Sim("device remove " + id);
  EXPECT_EQ(PageOf("blowCom"), "on");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

TEST_F(CommonHeater, TheCustomTabListsRunsAndDeletesKeys) {
  SignIn();
  OpenDevice("bath-heater");
  Tap("n5");
  Shot("CModuleYuba-custom");
  EXPECT_EQ(TextOf("n36/0/title"), "预热键");
  Tap("n36/0/runButton");
  // The tabs are n4 for the keys and n5 for the custom ones. Back on the first, the lit key shows
  // that the custom key has run.
  Tap("n4");
  EXPECT_EQ(PageOf("heat2Com"), "on");

  Tap("n5");
  // The back key and the tab itself both lead from the presets to the list and not out of the
  // panel.
  for (const char* wayBack : {"back", "n5"}) {
    Tap("n36/1");
    EXPECT_EQ(PageOf("customeCom"), "presets");
    Tap(wayBack);
    EXPECT_EQ(PageOf("customeCom"), "list");
  }

  Tap("n36/0/deleteButton");
  Tap("confirmButton");
  // The only key is gone, so the tab opens at the presets. With no list to return to, the back key
  // below leaves the panel.
  Tap("n5");
  EXPECT_EQ(PageOf("customeCom"), "presets");
  EXPECT_EQ(TextOf("n40"), "按下全开按键 ，一键打开高热，换气，照明");
  Wait(3);
  Shot("CModuleYuba-presets");
  Tap("back");
  EXPECT_EQ(Top(), "CModuleMainIndex");
}

// A custom key that the server will not run or delete says why, and stays in the list.
TEST_F(CommonHeater, ARefusedCustomKeySaysWhyAndStays) {
  SignIn();
  OpenDevice("bath-heater");
  Tap("n5");
  cloud().faults().Add(
      {.kind = sim::Fault::Kind::Refuse, .route = "runStudy", .once = true, .text = "设备离线"});
  Tap("n36/0/runButton");
  EXPECT_TRUE(Shows("text=设备离线"));
  // Lets the first message go, so that the next one is not confused with it. The second refusal
  // has no text of its own, and a general one is shown.
  Wait(3);

  cloud().faults().Add({.kind = sim::Fault::Kind::Refuse, .route = "deleteStudyItem", .once = true});
  Tap("n36/0/deleteButton");
  Tap("confirmButton");
  EXPECT_TRUE(Shows("text=服务器繁忙，请稍后再试"));
  EXPECT_EQ(PageOf("customeCom"), "list");
  EXPECT_EQ(TextOf("n36/0/title"), "预热键");
}

// Puts the key's steps in their order: a delay as "1800000ms", others as name, value and title,
// such as heat2="1":强暖. The value is written as JSON, so the quotes show that it is text and not a
// number.
std::string Summary(const DModelStudy& key) {
  std::string text =
      fmt::format("{} {} {} [{}] [{}]", key.key, key.type, key.homeId, key.sentence, key.target);
  for (const StudyItemPtr& item : key.items) {
    const DModelStudyProp prop = item->firstProp();
    text += item->type == CStudyConsts::TYPE_DELAY
                ? fmt::format(" {}ms", item->delayTime)
                : fmt::format(" {}={}:{}", prop.name, json::Write(prop.value), prop.nameDesc);
  }
  return text;
}

TEST_F(CommonHeater, PresetsSuitTheMotorAndTheModel) {
  SignIn();
  // The copy that the editor opens with, which it drops again at once.
  const auto recordOf = [&](std::string_view button) {
    Tap(button);
    // Read while the editor is open, since going back drops the copy. A button that opens no
    // record gives an empty string.
    const StudyPtr key = CDataVoiceStudy::o().GetStudyData();
    const std::string summary = key ? Summary(*key) : "";
    Tap("back");
    return summary;
  };

  OpenDevice("bath-sorvik");
  Tap("n5");
  EXPECT_EQ(TextOf("n40"), "按下全开按键 ，一键打开高热，照明");
  EXPECT_EQ(recordOf("n41"), R"(bath-sorvik 4 studio [全开] [icon-6] heat2="1":强暖 light="1":照明)");
  // The delay of 1800000 ms is the half hour that the preset's description speaks of; after it the
  // heater is switched off.
  EXPECT_EQ(recordOf("n46"),
            R"(bath-sorvik 4 studio [干燥] [icon-6] heat1="1":弱暖 1800000ms status="0":开关)");
  EXPECT_EQ(recordOf("n51"), "bath-sorvik 4 studio [] []");

  OpenDevice("bath-yongqi");
  Tap("n5");
  EXPECT_THAT(TextOf("n45"), testing::StartsWith("按下干燥按键 ，打开取暖I和换气，并在30分"));
  // With ventilation of its own, this heater gets breath as one more step in the presets that the
  // heater above runs without it.
  EXPECT_THAT(recordOf("n41"), testing::EndsWith(R"(heat2="1":取暖II light="1":照明 breath="1":换气)"));
  EXPECT_THAT(recordOf("n46"),
              testing::EndsWith(R"(heat1="1":取暖I breath="1":换气 1800000ms status="0":开关)"));
}

TEST_F(CommonHeater, ANewHeaterIsSentItsStatusAndMotorType) {
  SignIn();
  // No panel is open: the commands come from the setup itself, with the status as a number and the
  // motor type as text.
  SetupContext::o().primeBathHeater(CDataMainData::o().GetDeviceByID("bath-heater"));
  AfterAction();
  EXPECT_EQ(Sent(), R"(status=0 type="2")");
}

}  // namespace
}  // namespace domovane
