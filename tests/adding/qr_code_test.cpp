/*
 * Runs scanned label texts through the parsers of `CDataQRCode`, then drives the scanner page with
 * a simulated camera, and ends with an encode and decode round trip. The parser tests set floor
 * and room in `SetupContext`, call one parser, and read the outcome from the screen entered, the
 * scanned data, a toast or the last cloud request. The scanner tests collect what the page hands
 * to its callback and check when the camera runs. Both fixtures need `SignIn` before they parse or
 * open anything, and the contexts are singletons, so a case must set what it depends on.
 */
#include "adding/model/qr_code.h"
#include "adding/model/central_air.h"
#include "adding/model/consts.h"
#include "home/model/cache/main_data.h"
#include "platform/image/qr.h"
#include "sim/phone/camera.h"
#include "sim/phone/phone.h"
#include "tests/adding/adding_journey.h"

namespace domovane {
namespace {

using Parser = void (CDataQRCode::*)(const std::string&);

class QrCodes : public AddingJourney {
 protected:
  void SetUp() override {
    // Each watched screen gets a slot that holds a value once the screen is entered; `Parse` reads
    // and empties these slots.
    for (const AnyScreenId* id : kNext) _entered[id->name] = Watch(*id);
    sim().homes().Hub("hub-studio")["deviceType"] = "01";  // A hub of the first generation.
    SignIn();
  }

  // Parses `text` as if it had been scanned for that floor and room, and tells where that led.
  std::string Parse(Parser parser, const std::string& text, const std::string& floor,
                    const std::string& room = "") {
    SetupContext::o().SetLayer(floor);
    SetupContext::o().SetHomeGrid(room);
    // Leftover data from an earlier scan. None of the expected objects in the accepted cases has
    // this key, so a parser that added to the old data instead of replacing it would fail the
    // comparison.
    SetupContext::o().SetData({{"earlier", true}});
    (CDataQRCode::o().*parser)(text);
    AfterAction();
    for (const auto& [name, entered] : _entered) {
      // The exchange empties the slot while testing it; otherwise the next call would report this
      // screen again even if its code led nowhere.
      if (std::exchange(*entered, {}).has_value()) return std::string(name);
    }
    // Empty means that none of the screens in `kNext` was entered, which is what the refusal cases
    // expect.
    return "";
  }

  // The toast that turned a code away; it goes before the next one comes.
  std::string Refusal() {
    // Looked up before the wait, since the toast is gone afterwards.
    const auto toast = Find("content/messageText");
    Wait(4);
    return toast ? toast->text : "";
  }

 private:
  // `Parse` can report only these screens. A parser that leads to a new one needs it listed here,
  // or the result reads as an empty name.
  static constexpr const AnyScreenId* kNext[] = {
      &screen::CModuleWifiInitView,
      &screen::CModuleTerminalSVInitView1,
      &screen::CModuleCenterBoxInitOnline4View,
      &screen::CModuleControlLightAddView,
  };
  std::map<std::string_view, std::shared_ptr<Param>> _entered;
};

TEST_F(QrCodes, EachDevicesCodeLeadsToItsSetUp) {
  struct Case {
    Parser parser;
    std::string text;
    const char* floor;
    const char* room;
    const char* next;
    const char* data;
  };
  // The online parser takes an ID of exactly 24 characters; 23 and 25 are among the refused cases.
  const std::string wired(24, 'A');
  // The TYPE decides where the ID goes: `ID:ABC123,TYPE:01` fills `serialno` with "abc123", while
  // a kvd type fills `repairCode`. Spaces around a value are dropped. The case of a repair code
  // depends on the type: "Rc1" becomes "rc1" with the P type, but "Xy" stays as it is with the Q
  // type.
  const Case cases[] = {
      {&CDataQRCode::QRCenterBox, "ID:ABC123,TYPE:01", "floor-1", "", "CModuleWifiInitView",
       R"({"serialno": "abc123", "deviceType": "01"})"},
      {&CDataQRCode::QRCenterBox, "ID:Rc1,TYPE: KVD-P050101 ", "floor-1", "", "CModuleWifiInitView",
       R"({"repairCode": "rc1", "deviceType": "11"})"},
      {&CDataQRCode::QRCenterBox, "ID: Xy ,TYPE:kvd-q060101", "floor-2", "balcony", "CModuleWifiInitView",
       R"({"repairCode": "Xy"})"},
      {&CDataQRCode::QRCenterBoxOnLine, "ID:" + wired + ",TYPE:01,V2", "floor-1", "",
       "CModuleCenterBoxInitOnline4View", R"({"serialno": "aaaaaaaaaaaaaaaaaaaaaaaa"})"},
      {&CDataQRCode::QRTerminal, "ID:ABC123，TYPE:02", "studio-floor", "lounge", "CModuleWifiInitView",
       R"({"serialno": "abc123", "repairCode": "", "deviceType": "02"})"},
      {&CDataQRCode::QRTerminal, "ID:Ab1,TYPE:kvd-q050101", "floor-1", "kitchen",
       "CModuleTerminalSVInitView1", R"({"serialno": "", "repairCode": "Ab1", "deviceType": "12"})"},
      {&CDataQRCode::QRTerminal, "ID:Q,TYPE:kvd-q060101", "floor-2", "balcony", "CModuleWifiInitView",
       R"({"repairCode": "Q"})"},
      {&CDataQRCode::QRControlLight, "ID:a1,TYPE:kvd-r050201,SERIALNO:S9", "floor-1", "kitchen",
       "CModuleControlLightAddView",
       R"({"serialno": "s9", "repairCode": "a1", "lightCount": 2, "e_model": "switchPanel_sorvik"})"},
      {&CDataQRCode::QRControlLight, "TYPE:04,ID:7", "studio-floor", "lounge", "CModuleControlLightAddView",
       R"({"serialno": "7", "lightCount": 1, "e_model": "switchPanel_lumbra"})"},
  };
  for (const Case& code : cases) {
    EXPECT_EQ(Parse(code.parser, code.text, code.floor, code.room), code.next) << code.text;
    // Compared as parsed JSON, so spacing in the literals is irrelevant, but a missing or
    // additional key fails.
    EXPECT_EQ(Json(scanned()), json::Parse(code.data).value()) << code.text;
  }
}

TEST_F(QrCodes, ACodeOfAnotherShapeOrForAnotherHubIsTurnedAway) {
  struct Case {
    Parser parser;
    std::string text;
    const char* floor;
    const char* room;
    const char* refusal;
  };
  // Several rows differ from an accepted one in a single respect. `ID:Q,TYPE:kvd-q060101` passes
  // on floor-2 but not on floor-1, and the center box needs a room for that type. The full-width
  // comma that `QRTerminal` accepts is refused by `QRCenterBoxOnLine`, and `QRTerminal` wants ID
  // before TYPE, an order that `QRControlLight` does not insist on.
  const Case cases[] = {
      {&CDataQRCode::QRCenterBox, "ID:ABC123，TYPE:02", "floor-1", "", "二维码不符合所选设备类型"},
      {&CDataQRCode::QRCenterBox, "ID:A,TYPE:kvd-p050101,SERIALNO:S", "floor-1", "",
       "二维码不符合所选设备类型"},
      {&CDataQRCode::QRCenterBox, "ID:X,TYPE:kvd-q060101", "floor-2", "", "二维码不符合所选设备类型"},
      {&CDataQRCode::QRCenterBox, "id:A,type:01", "floor-1", "", "二维码不符合所选设备类型"},
      {&CDataQRCode::QRCenterBoxOnLine, "ID:" + std::string(23, 'a') + ",TYPE:01", "floor-1", "",
       "二维码参数错误!"},
      {&CDataQRCode::QRCenterBoxOnLine, "ID:" + std::string(25, 'a') + ",TYPE:01", "floor-1", "",
       "二维码参数错误!"},
      {&CDataQRCode::QRCenterBoxOnLine, "ID:" + std::string(24, 'a') + "，TYPE:01", "floor-1", "",
       "二维码参数错误!"},
      {&CDataQRCode::QRTerminal, "TYPE:02,ID:ABC123", "studio-floor", "lounge", "二维码不符合所选设备类型"},
      {&CDataQRCode::QRTerminal, "ID:ABC123,TYPE:02", "floor-1", "kitchen", "二维码不符合所选设备类型"},
      {&CDataQRCode::QRTerminal, "ID:ABC123,TYPE:kvd-q050101", "nowhere", "kitchen",
       "当前楼层没有绑定控制主控\n请先绑定控制主控"},
      {&CDataQRCode::QRTerminal, "ID:Q,TYPE:kvd-q060101", "floor-1", "kitchen", "该控制单元和控制主控不匹配"},
      {&CDataQRCode::QRControlLight, "ID:S,TYPE:kvd-r060101", "floor-2", "balcony", "二维码参数错误!"},
      {&CDataQRCode::QRControlLight, "ID:S,TYPE", "floor-1", "kitchen", "二维码参数错误!"},
      {&CDataQRCode::QRWifi485, "ID:Box01", "floor-1", "kitchen", "二维码参数错误!"},
      {&CDataQRCode::QRWifi485, "ID: ,TYPE:X", "floor-1", "kitchen", "二维码参数错误!"},  // No box to add.
  };
  for (const Case& code : cases) {
    EXPECT_EQ(Parse(code.parser, code.text, code.floor, code.room), "") << code.text;
    // Must follow each `Parse`, as its wait clears the toast that the next row would otherwise
    // find.
    EXPECT_EQ(Refusal(), code.refusal) << code.text;
  }
}

TEST_F(QrCodes, ABoxIsAddedAndAnAccountIsBoundWithoutASetUp) {
  // The box goes to this room and not to the one in `SetupContext`: `Parse` leaves that room empty
  // here, yet the request names "living".
  CDataCentralAir::o().currentRoom = CDataMainData::o().GetRoomByID("living");
  Parse(&CDataQRCode::QRWifi485, "ID: Box01 ,TYPE:X", "floor-1");
  EXPECT_EQ(Json(cloud().LastRequest("addDevice")),
            R"({"homeGridId": "living", "e_model": "wifi_485_test", "serialno": "box01"})"_json);

  // Text that is not JSON is refused with a toast; the object below has its three fields sent on
  // in `addSonAccount`.
  CDataQRCode::o().BindAccount("no person");
  AfterAction();
  EXPECT_EQ(Refusal(), "二维码参数错误!");
  CDataQRCode::o().BindAccount(R"({"mobile": "13900139000", "time": "1735372800000", "sign": "c0ffee"})");
  AfterAction();
  EXPECT_EQ(Json(cloud().LastRequest("addSonAccount")),
            R"({"mobile": "13900139000", "sign": "c0ffee", "time": "1735372800000"})"_json);
}

// The scanner reads the label that the simulated phone holds before its rear camera.
class ScanPage : public AddingJourney {
 protected:
  sim::PhoneCamera& camera() { return sim().Get<sim::PhoneCamera>(); }

  void OpenScanner() {
    Open(screen::CModuleMyQRCode, Bind([this](const std::string& text) { _scanned.push_back(text); }));
  }

  // Keeps growing when the scanner is opened again within a test, so later checks count the
  // earlier texts too.
  std::vector<std::string> _scanned;
};

TEST_F(ScanPage, HandsOverEachCodeOnceAndScansAgainWhenUncovered) {
  SignIn();
  camera().Show("ID：A4，TYPE：02，X");
  OpenScanner();
  EXPECT_TRUE(WaitFor([&] { return !_scanned.empty(); }));
  EXPECT_THAT(_scanned, testing::ElementsAre("ID:A4，TYPE:02，X")) << "its colons made plain, its commas not";
  EXPECT_FALSE(sim().Get<sim::Phone>().Calls("openWifi").empty());
  // The label is still before the camera, so a scanner that kept running would deliver it a second
  // time.
  Wait(3);
  EXPECT_EQ(_scanned.size(), 1U) << "one scan gives one text";
  EXPECT_FALSE(camera().playing());

  Open(screen::CModuleDeviceBrandSearchView, nullptr);  // A screen that the code opened.
  // Swapped while the scanner is covered, so the second text proves a new scan and not a repeat of
  // the first.
  camera().Show("ID:B5,TYPE:01");
  Back();
  EXPECT_TRUE(WaitFor([&] { return _scanned.size() == 2; }));
  EXPECT_EQ(_scanned.back(), "ID:B5,TYPE:01");

  Broadcast(CEventConsts::KQRcodeStart);  // What a parser does when it turns a code away.
  AfterAction();
  EXPECT_NE(Top(), "CModuleMyQRCode");
  EXPECT_FALSE(camera().playing());
}

TEST_F(ScanPage, ACameraThatIsRefusedBrokenOrFacingTheUserGivesNoCode) {
  SignIn();
  Sim("phone permission CAMERA denied");
  OpenScanner();
  EXPECT_TRUE(Shows("text=使用此功能需要用到相机权限，请授权开启"));
  Shot("CModuleMyQRCode-refused");
  Tap("back_btn");
  Wait(4);

  Sim("phone permission CAMERA ask");
  camera().Show("ID:C6,TYPE:01");
  OpenScanner();
  EXPECT_TRUE(WaitFor([&] { return _scanned.size() == 1; })) << "granted, it scans at once";
  Tap("back_btn");

  AllowLog("The camera cannot be opened");
  Sim("phone camera broken");
  OpenScanner();
  EXPECT_TRUE(Shows("text=没有摄像头的权限"));
  Tap("back_btn");
  // Lets the toast of the broken camera go, or the check at the end that no toast shows would find
  // it.
  Wait(4);

  Sim("phone camera front-only");
  camera().Show("ID:D7,TYPE:01");
  OpenScanner();
  Wait(3);
  // The one text is C6 from the granted scan; D7 was never read.
  EXPECT_EQ(_scanned.size(), 1U);
  EXPECT_FALSE(Shows("content/messageText"));
}

// Untold, the camera looks at a desk of sample labels that it cannot read from afar; each tap turns it to the
// next, which it reads once it has focused. The last is the family account's person code, signed as it turns.
TEST_F(ScanPage, TheDesksLabelsAreReadOneATap) {
  SignIn();
  OpenScanner();
  Wait(5);
  EXPECT_THAT(_scanned, testing::IsEmpty()) << "too far to read";
  Shot("CModuleMyQRCode-desk");
  Tap("camera");
  Tap("camera");
  Wait(1);
  EXPECT_THAT(_scanned, testing::IsEmpty()) << "still focusing";
  Shot("CModuleMyQRCode-focusing");
  EXPECT_TRUE(WaitFor([&] { return !_scanned.empty(); }));
  EXPECT_THAT(_scanned, testing::ElementsAre("ID:A4CF130020A1,TYPE:kvd-q050101"));
  Tap("back_btn");

  OpenScanner();
  // Tapping on without a pause leaves the labels in between no time to come into focus, so the
  // second text is already the person code.
  for (int tap = 0; tap < 5; ++tap) Tap("camera");
  EXPECT_TRUE(WaitFor([&] { return _scanned.size() == 2; }));
  // Text that does not parse becomes an empty value, leaving the expectations below to report it.
  const Json person = json::Parse(_scanned.back()).value_or(Json());
  EXPECT_EQ(json::Text(person, "mobile"), "13900139000");
  EXPECT_FALSE(json::Text(person, "sign").empty());
}

// A label that the room has no place for closes the page with the reason.
TEST_F(ScanPage, ALabelTurnedAwaySaysWhy) {
  SignIn();
  OpenAddPage("living");
  Tap("codeButton");
  Tap("camera");  // a new hub, on a floor that has one
  EXPECT_TRUE(WaitFor([] { return Shows("text=当前楼层已经绑定过控制主控"); }));
  // The scanner has closed and the page beneath it is back on top.
  EXPECT_EQ(Top(), "CModuleAddDevice");
}

TEST_F(QrCodes, TheEncoderDrawsACodeThatReadsBack) {
  const ui::PicturePtr code = CDataQRCode::Encode(R"({"mobile": "13800138000"})", 300, 300);
  // An assertion rather than an expectation, because the lines below dereference the picture.
  ASSERT_TRUE(code);
  EXPECT_EQ(code->width(), 300);
  EXPECT_EQ(qr::Decode(*code), R"({"mobile": "13800138000"})");
}

}  // namespace
}  // namespace domovane
