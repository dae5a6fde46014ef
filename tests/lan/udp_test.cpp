#include "lan/udp.h"

#include <set>

#include "framework/config/application_config.h"
#include "lan/smart_config/esp_touch.h"
#include "lan/smart_config/smart_config.h"
#include "platform/engine/timers.h"
#include "platform/io/udp.h"
#include "sim/devices/provisioning/pairing_mode.h"
#include "tests/lan/lan_fixture.h"

namespace domovane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kBssid[] = "a4:56:02:1c:7e:90";

TEST_F(Lan, ABroadcastRepeatsUntilItIsReplacedOrClosed) {
  CApplicationConfig::o().LAN_BROADCAST_ADDR = Address(sim::Wifi::kPhone);  // So that the phone hears itself.
  UDPServeKeep::startUdpServer();
  UDPServeKeep::startUdpServer();
  UdpSender::getInstance().sendUdpWithDelay("hunter2", 4000, 10000);
  Wait(1.5);
  UdpSender::getInstance().sendUdp(std::string(1030, 'x'), 4000);
  Wait(0.9);
  UdpSender::getInstance().closeUdp();
  Wait(3);
  const std::string heard = "DeviceInitSuccessConnector ";
  EXPECT_THAT(events, ElementsAre(heard + "hunter2", heard + "hunter2", heard + std::string(1024, 'x')));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));
}

TEST_F(Lan, ABroadcastThatCannotLeaveIsTriedAgain) {
  AllowLog("Cannot broadcast");
  CApplicationConfig::o().LAN_BROADCAST_ADDR = "nowhere";
  UDPServeKeep::startUdpServer();
  UdpSender::getInstance().sendUdp("hello", 4000);
  CApplicationConfig::o().LAN_BROADCAST_ADDR = Address(sim::Wifi::kPhone);
  Wait(1.8);
  EXPECT_THAT(events, IsEmpty());
  Wait(0.4);
  EXPECT_THAT(events, ElementsAre("DeviceInitSuccessConnector hello"));
}

TEST(EspTouch, EncodesEachByteAsThreeLengths) {
  EXPECT_EQ(esp_touch::Crc8("123456789"), 0xA1);  // The published check value of this CRC.
  auto code = esp_touch::Code::For({"ab", kBssid, "c", "192.168.1.5"}).value();
  std::vector<int> lengths;
  for (int i = 0; i < 13; ++i) std::ranges::copy(code.NextData(), std::back_inserter(lengths));
  EXPECT_THAT(lengths, ElementsAreArray({104, 296, 260, 184, 297, 201, 108, 298, 191, 248, 299, 188, 140,
                                         300, 218, 180, 301, 216, 114, 302, 128, 104, 303, 153, 88,  304,
                                         253, 190, 305, 91,  270, 306, 41,  270, 307, 218, 104, 296, 260}));
}

TEST(EspTouch, RefusesWhatItCannotSendAndAnswersThatAreNotItsOwn) {
  const esp_touch::Network unsendable[] = {{"a", kBssid, "b", ""},
                                           {"a", kBssid, "b", "1.2.3.256"},
                                           {"a", "a4:56:02", "b", "1.2.3.4"},
                                           {"a", "a4:56:02:1c:7e:zz", "b", "1.2.3.4"},
                                           {"a", kBssid, std::string(119, 'b'), "1.2.3.4"}};
  for (const auto& network : unsendable) EXPECT_FALSE(esp_touch::Code::For(network));

  const auto code = esp_touch::Code::For({"12345678", kBssid, "1234567890", "1.2.3.4"}).value();
  const std::string rest = "\xA4\xCF\x12\x01\x02\x0F\xC0\xA8\x01\x14";
  EXPECT_EQ(code.ReadAnswer(char(27) + rest).value().mac, "A4CF1201020F");
  EXPECT_EQ(code.ReadAnswer(char(27) + rest).value().address, "192.168.1.20");
  EXPECT_FALSE(code.ReadAnswer(char(28) + rest) || code.ReadAnswer(char(27) + rest + "x") ||
               code.ReadAnswer(""));
}

TEST_F(Lan, ADeviceRecoversTheNetworkFromTheLengthsAlone) {
  Sim("phone home-wifi 小林的家 'p@ss word'");
  SmartConfig sender;
  sender.smartConnect("小林的家", kBssid, "p@ss word");
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("SmartConfigSuccess " + Address(sim::Wifi::kDevice)));
  EXPECT_EQ(sim().Get<sim::PairingMode>().heard.value().password, "p@ss word");
  EXPECT_THAT(log(), Not(Contains(HasSubstr("p@ss"))));
}

TEST_F(Lan, SmartConfigKeepsItsScheduleAndGivesUpAfterAMinute) {
  // The first 100 groups go to 100 addresses, so this hears the 77th group and every hundredth after it.
  CApplicationConfig::o().SMART_CONFIG_ADDR = Address(0).substr(0, Address(0).size() - 1) + "n";
  std::vector<int> lengths;
  const io::UdpSocket device({.local = {Address(kStranger), 7001}}, Bind([&](const io::Datagram& datagram) {
                               lengths.push_back(std::ssize(datagram.bytes));
                             }));
  SmartConfig sender;
  sender.smartConnect("Home", kBssid, "secret");
  Wait(45.2);
  // 16 s of guide code in fours and 29 s of data in threes, 8 ms apart, are some 1700 groups.
  const auto guides = std::ranges::count(lengths, 515);
  EXPECT_EQ(guides + (std::ssize(lengths) - 4 * guides) / 3, 17);
  EXPECT_NEAR(guides, 5, 2);

  lengths.clear();
  Wait(14.6);
  EXPECT_TRUE(events.empty() && lengths.empty());
  Wait(0.4);
  EXPECT_THAT(events, ElementsAre("SmartConfigFail"));
}

// A group takes the next address as it is made. Stopped runs must still send it, or the addresses that the
// device hears would leave one out.
TEST_F(Lan, RunsThatAreStoppedUseTheMulticastAddressesInTurn) {
  constexpr int kAddresses = 100;
  CApplicationConfig::o().SMART_CONFIG_ADDR = Address(0).substr(0, Address(0).size() - 1) + "n";
  std::set<int> heard;
  std::vector<std::unique_ptr<io::UdpSocket>> devices;
  for (int n = 1; n <= kAddresses; ++n) {
    devices.push_back(
        std::make_unique<io::UdpSocket>(io::UdpOptions{.local = {Address(n), 7001}},
                                        Bind([&heard, n](const io::Datagram&) { heard.insert(n); })));
  }
  SmartConfig sender;
  for (int frames = 3; frames <= 12; ++frames) {
    int left = frames;
    sender.smartConnect("Home", kBssid, "secret");
    // Right after the run has handed its frame's datagrams over, before they are all out.
    const Callback<> stop = Bind([&] {
      if (--left == 0) sender.stopConnect();
    });
    Timers::o().AddFrame(stop);
    WaitFor([&] { return left <= 0; });
    Timers::o().Remove(stop);
  }
  Flow();
  ASSERT_GT(heard.size(), 10u);
  const auto ends = std::ranges::count_if(heard, [&](int n) { return !heard.contains(n % kAddresses + 1); });
  EXPECT_EQ(ends, 1) << "the addresses heard are one run of values";
}

TEST_F(Lan, ARunThatIsStoppedOrCannotStartFailsButADestroyedOneIsSilent) {
  std::optional<SmartConfig> sender(std::in_place);
  sender->stopConnect();
  sender->smartConnect("Home", kBssid, "secret");
  sender->stopConnect();
  Flow();
  EXPECT_EQ(events.size(), 1u);
  sender->smartConnect("Home", "", "secret");
  Flow();
  EXPECT_EQ(events.size(), 2u);
  sender->smartConnect("Home", kBssid, "secret");
  sender->stopConnect();
  sender.reset();
  Flow();
  EXPECT_THAT(events, ElementsAre("SmartConfigFail", "SmartConfigFail"));
}

}  // namespace
}  // namespace domovane
