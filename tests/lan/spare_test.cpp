#include <gtest/gtest.h>

#include "framework/config/application_config.h"
#include "lan/spare.h"
#include "platform/engine/clock.h"
#include "tests/lan/lan_fixture.h"

namespace domovane {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(CodeConvert, TurnsTextToHexAndBack) {
  EXPECT_EQ(CodeConvert::stringToHex("abc"), "616263");
  EXPECT_EQ(CodeConvert::stringToHex("灯"), "6F") << "the low byte of U+706F";
  EXPECT_EQ(CodeConvert::HexToChar("616263"), "abc");
  EXPECT_EQ(CodeConvert::HexToChar("6162F"), "ab") << "an odd last digit is ignored";
  EXPECT_EQ(CodeConvert::HexToChar("E9"), "é");
  EXPECT_EQ(CodeConvert::HexToByte("00ff7F"), (std::vector<std::uint8_t>{0, 255, 127}));
  EXPECT_FALSE(CodeConvert::HexToByte("zz")) << "not hexadecimal";
}

// A payload of 128 bytes or more has a length byte above 127, which must be read as it came.
TEST(SpareListener, ReadsAFrameOfAnyLengthFromItsRawBytes) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{200}, std::size_t{300}}) {
    SCOPED_TRACE(size);
    const std::string payload(size, 'x');
    const std::string frame = AsynchronousSocketListener::CreatContent(payload);
    EXPECT_EQ(frame.size(), Packet_t::kSize + size);
    EXPECT_EQ(AsynchronousSocketListener::Parse(frame + "<EOF>"), payload);
    EXPECT_FALSE(AsynchronousSocketListener::Parse(frame.substr(0, frame.size() - 1)))
        << "a short frame gives nothing";
  }
  EXPECT_FALSE(AsynchronousSocketListener::Parse("\xF0\xF0"s));
}

TEST(SpareListener, GathersRawBytesUpToTheLargestFrame) {
  StateObject state;
  const std::string frame = AsynchronousSocketListener::CreatContent(std::string(200, 'y'));
  EXPECT_TRUE(state.Add(frame.substr(0, 7)));
  EXPECT_FALSE(state.complete());
  EXPECT_TRUE(state.Add(frame.substr(7) + "<EOF>"));
  EXPECT_TRUE(state.complete());
  EXPECT_EQ(AsynchronousSocketListener::Parse(state.sb), std::string(200, 'y'));

  StateObject flood;
  EXPECT_TRUE(flood.Add(std::string(StateObject::kLargest, 'z')));
  EXPECT_FALSE(flood.Add("z")) << "reads stop gathering past the largest frame";
  EXPECT_EQ(flood.sb.size(), StateObject::kLargest);
}

class Spare : public Lan {
 protected:
  ~Spare() override {
    callers.clear();
    device.reset();
    TCPUDPUtil::Close();
    AsynchronousSocketListener::o().SocketQuit();
  }

  // A device calls the phone's port and says each piece; what it hears is kept.
  io::TcpSocket& Call(std::initializer_list<std::string> pieces) {
    heard.clear();
    auto& caller = *callers.emplace_back(std::make_unique<io::TcpSocket>(
        io::Endpoint{Address(sim::Wifi::kPhone), 5566},
        io::TcpSocket::Handlers{.onData = Bind([this](const std::string& bytes) { heard += bytes; })}));
    Flow();
    for (const std::string& piece : pieces) {
      caller.Send(piece);
      Flow();
    }
    return caller;
  }

  // A device on the home network that answers each call with `answer`, or not at all when it is empty.
  void OpenDevice(const std::string& answer) {
    device.emplace(io::Endpoint{Address(kStranger), 6000}, Bind([this, answer] {
                     auto& peer = *peers.emplace_back(device->Accept(
                         {.onData = Bind([this](const std::string& bytes) { said.push_back(bytes); })}));
                     if (!answer.empty()) peer.Send(answer);
                   }));
  }

  std::vector<std::unique_ptr<io::TcpSocket>> callers;
  std::string heard;
  std::optional<io::TcpServer> device;
  std::vector<std::unique_ptr<io::TcpSocket>> peers;
  std::vector<std::string> said;
};

// Each caller is heard once its end mark has come, however it was cut, and then the next; one that says
// nothing readable is posted without data, and one that leaves first is forgotten.
TEST_F(Spare, TheListenerHearsOneFramePerCallerAndAnswersIt) {
  AsynchronousSocketListener& listener = AsynchronousSocketListener::o();
  listener.StartListening();
  EXPECT_EQ(listener.Send("nobody"), 0);
  const std::string secret = R"({"appid":"kvd","passwd":"hunter2"})" + std::string(150, ' ');
  const std::string frame = AsynchronousSocketListener::CreatContent(secret) + "<EOF>";
  io::TcpSocket& first = Call({frame.substr(0, 5), frame.substr(5, 100), frame.substr(105)});
  EXPECT_THAT(events, ElementsAre("V2ReceiveMAC " + secret));
  EXPECT_EQ(listener.Send("ok"), 2);
  Flow();
  EXPECT_EQ(heard, "ok");
  EXPECT_FALSE(first.isConnected()) << "the answer closes the connection";

  events.clear();
  Call({frame.substr(0, 20)});
  callers.back().reset();  // Hangs up before its end mark.
  Flow();
  Call({AsynchronousSocketListener::CreatContent("abc").substr(0, 10) + "<EOF>"});
  Call({std::string(StateObject::kLargest + 1, 'z')});
  Wait(0.5);
  Call({AsynchronousSocketListener::CreatContent("last") + "<EOF>"});
  Call({AsynchronousSocketListener::CreatContent("after") + "<EOF>"});
  EXPECT_THAT(events, ElementsAre("V2ReceiveMAC", "V2ReceiveMAC", "V2ReceiveMAC last"))
      << "a short frame and a flood without an end are posted without data";
  Wait(5);
  EXPECT_EQ(events.back(), "V2ReceiveMAC after")
      << "a caller that is not answered holds the next for a while";
  EXPECT_EQ(listener.Send("late"), 4);
  EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));
  EXPECT_THAT(log(), Contains(HasSubstr("Read 203 bytes")));

  AllowLog("Cannot listen on port 5566");
  V2TcpSocketServer::o().Start();
  EXPECT_THAT(log(), Contains(HasSubstr("Cannot listen"))) << "it shares the port with the other servers";
}

TEST_F(Spare, TheTcpSenderCallsThreeTimesAndCountsAnAnswer) {
  OpenDevice("ok");
  TCPUDPUtil::tcpline(Address(kStranger), 6000, "hunter2");
  Wait(8.5);
  EXPECT_THAT(events, IsEmpty()) << "eight seconds after the answer";
  Wait(1);
  EXPECT_THAT(events, ElementsAre("DeviceInitSuccessConnector"));
  Wait(30);
  EXPECT_EQ(TCPUDPUtil::count(), 3);
  EXPECT_THAT(said, ElementsAre("hunter2", "hunter2", "hunter2"));
  EXPECT_EQ(events.size(), 3u);
  EXPECT_THAT(log(), Contains(HasSubstr("终端ok了")));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));

  // A device that says nothing is called three times, and nothing is posted.
  events.clear();
  said.clear();
  OpenDevice("");
  TCPUDPUtil::tcpline(Address(kStranger), 6000, "again");
  Wait(10);
  EXPECT_THAT(said, ElementsAre("again", "again", "again"));
  EXPECT_THAT(events, IsEmpty());

  // Where nobody listens the calls end at the first.
  AllowLog("异常发送");
  AllowLog("Calling");
  device.reset();
  TCPUDPUtil::tcpline(Address(kStranger), 6000, "again");
  Wait(10);
  EXPECT_EQ(TCPUDPUtil::count(), 1);
  EXPECT_THAT(log(), Contains(HasSubstr("异常发送")));
}

TEST_F(Spare, TheAccessPointIsSentTenDatagramsAndTheListenerLogsLengths) {
  CApplicationConfig::o().DEVICE_AP_GATEWAY_ADDR = Address(kStranger);
  std::vector<std::string> datagrams;
  io::UdpSocket accessPoint(
      {.local = {Address(kStranger), TCPUDPUtil::kAccessPointPort}},
      Unowned([&](const io::Datagram& datagram) { datagrams.push_back(datagram.bytes); }));
  AllowLog("Not hexadecimal");
  EXPECT_FALSE(TCPUDPUtil::o().sendUDP("6g"));
  EXPECT_TRUE(TCPUDPUtil::o().sendUDP("686900"));
  Wait(3.5);
  EXPECT_EQ(datagrams, std::vector<std::string>(10, "hi\0"s));
  EXPECT_EQ(events, std::vector<std::string>(10, "MasterInitSuccess"));

  TCPUDPUtil::startUdpServer();
  io::UdpSocket stranger({.local = {Address(kStranger)}});
  stranger.Send({Address(sim::Wifi::kPhone), TCPUDPUtil::kListenPort}, "hunter2");
  Flow();
  EXPECT_THAT(log(), Contains(HasSubstr("7 bytes from " + Address(kStranger))));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));
}

TEST_F(Spare, TheTimedWaitTellsHowLongItHasBeen) {
  ThreadListen::listen_click = Clock::o().Now() - 2;
  ThreadListen wait;
  std::optional<double> elapsed;
  wait.Run(Unowned([&](double seconds) { elapsed = seconds; }));
  Wait(0.3);
  EXPECT_FALSE(elapsed);
  Wait(0.4);
  ASSERT_TRUE(elapsed);
  EXPECT_NEAR(*elapsed, 2.5, 0.1);
}

}  // namespace
}  // namespace domovane
