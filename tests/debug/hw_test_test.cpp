/*
 * Drives the infrared learning screen for a device and checks what tapped cells send to the test
 * cloud as addDeviceStudyData requests. OpenFor puts a device on the screen, a tap sends an
 * operation with a code, and Writes takes those pairs out, so that the next check starts from
 * none. Cells count row by row, four to a row: index 9 is row 2, column 1 (2 * 4 + 1), and index 7
 * is the fourth column of row 1. The device's model and the isSoundboxSub flag change what is
 * written.
 */
#include "home/model/cache/main_data.h"
#include "home/model/records/device.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/debug.h"
#include "navigation/panels.h"
#include "platform/crypto/crypto.h"
#include "tests/support/journey.h"

namespace domovane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class InfraredTest : public Journey {
 protected:
  void OpenFor(const std::string& id, const std::string& model = "") {
    DevicePtr device = CDataMainData::o().GetDeviceByID(id);
    if (!model.empty()) {
      // The model is changed on a copy, because GetDeviceByID hands out a shared record and other
      // readers of the cache would see the change.
      device = std::make_shared<DModelMainDeviceInfo>(*device);
      device->e_model = model;
    }
    Open(screen::CModuleHwTestView, device);
    // Requests made while the screen opened must not count as writes of the cells.
    cloud().ForgetRequests();
  }

  void TapCell(int index) { TapRow("list", index); }

  // Reading also empties the request record, so two calls in a row do not return the same writes.
  std::vector<std::pair<std::string, std::string>> Writes() {
    std::vector<std::pair<std::string, std::string>> writes;
    for (const Json& body : cloud().Requests("addDeviceStudyData")) {
      writes.emplace_back(json::Text(body, "operation"), json::Text(body, "code"));
    }
    cloud().ForgetRequests();
    return writes;
  }

  // The NEC frame of command 0x55, the key of row 2 and column 1.
  static constexpr char kCell9[] =
      "2D0500002400268274022482740684C1233CC2001144C3002000FF55AAC2009A92C1233CC20008CAC1023000";
};

// An infrared fireplace learns its codes here, from the learning row of its information page.
TEST_F(InfraredTest, AFireplacesInformationPageLeadsHere) {
  SignIn();
  OpenDeviceSettings("reception-fireplace", &screen::CModuleFireplace);
  Tap("hw");
  UntilScreen(screen::CModuleHwTestView);
  cloud().ForgetRequests();
  TapCell(9);
  EXPECT_EQ(json::Text(cloud().LastRequest("addDeviceStudyData"), "deviceId"), "reception-fireplace");
  EXPECT_TRUE(Shows("text=学习成功！"));
  Shot("CModuleHwTestView-fireplace");
}

TEST_F(InfraredTest, EachColumnWritesItsOperationAndTheFirstRowAndTheLastColumnWriteNothing) {
  SignIn();
  OpenFor("living-curtain");
  EXPECT_EQ(TextOf("list/4/title"), "R");
  // A colour key with no label of its own still says which key it is.
  EXPECT_EQ(TextOf("list/8/title"), "");
  EXPECT_TRUE(Shows("text=橙红"));
  Shot("CModuleHwTestView-curtain");
  TapCell(1);
  EXPECT_TRUE(Shows("text=请不要使用这一行"));
  TapCell(9);
  const Json written =
      JsonObject{{"deviceId", "living-curtain"}, {"operation", "status_0"}, {"code", kCell9}};
  EXPECT_EQ(cloud().LastRequest("addDeviceStudyData"), written);
  EXPECT_TRUE(Shows("text=学习成功！"));
  // Called only to drop the write of cell 9; otherwise the check after cell 7 would find it.
  Writes();
  TapCell(7);
  EXPECT_THAT(Writes(), IsEmpty()) << "the fourth column names no operation";
  Tap("btnBlOpen");
  EXPECT_THAT(Writes(),
              testing::ElementsAre(testing::Pair("status_1", testing::StartsWith("2D050000240026823002"))));
}

// Under a speaker the second format goes: a fixed head, the bits as nibbles, a fixed end.
TEST_F(InfraredTest, UnderASpeakerTheSecondFormatIsWritten) {
  SignIn();
  OpenFor("living-curtain");
  // This flag selects the format, so it has to be set before the tap.
  CDataDev::o().isSoundboxSub = false;
  TapCell(9);
  const auto writes = Writes();
  ASSERT_THAT(writes, SizeIs(1));
  const std::string bytes = crypto::FromBase64(writes[0].second).value_or("");
  // The 232 bytes are the parts checked below: 38 of head, 20 of data, 170 of zeros and 4 of end.
  ASSERT_EQ(bytes.size(), 232u);
  const auto hex = [&](std::size_t from, std::size_t count) {
    std::string text;
    for (std::size_t i = from; i < from + count; ++i)
      text += fmt::format("{:02x}", static_cast<unsigned char>(bytes[i]));
    return text;
  };
  // Each bit becomes a nibble, 1 for a clear bit and 2 for a set one: 0x55, lowest bit first, is
  // 1,0,1,0,1,0,1,0 and so gives 21212121.
  EXPECT_EQ(hex(0, 38), "3003424800341f013e02240024006b002400040a240090003e02fa172400ffffffffffffffff");
  // 0; the address 0x00 and 0xFF; 0x55 and 0xAA, lowest bit first; then 3, 4, 5 and F.
  EXPECT_EQ(hex(38, 20), "011111111222222222121212112121212345f000");
  EXPECT_EQ(hex(58, 170), std::string(340, '0'));
  EXPECT_EQ(hex(228, 4), "077601a5");
}

TEST_F(InfraredTest, TheRackThatTheGridFitsLearnsOnlyItsOwnKeys) {
  SignIn();
  OpenFor("drying-rack", "hanger_ir1");
  EXPECT_EQ(TextOf("list/24/title"), "开/关");
  EXPECT_EQ(TextOf("list/0/title"), "");
  TapCell(24);
  const std::string power = Writes().front().second;
  // One tap on the shared on/off key writes twice: the same code goes under status_1 and then
  // under status_0.
  TapCell(24);
  EXPECT_THAT(Writes(),
              testing::ElementsAre(testing::Pair("status_1", power), testing::Pair("status_0", power)));
  TapCell(25);
  EXPECT_TRUE(Shows("text=请按指定按键学习"));
  // Cell 25's tap has not been drained, so a write from it under another operation would fail the
  // check below.
  TapCell(26);
  EXPECT_THAT(Writes(), testing::Each(testing::Key("lighting")));
  Back();

  // Without a model argument the cached record is used as it is, and the same cells then write
  // nothing.
  OpenFor("drying-rack");
  TapCell(26);
  TapCell(8);
  EXPECT_THAT(Writes(), IsEmpty()) << "another rack has no operation for any key";
}

}  // namespace
}  // namespace domovane
