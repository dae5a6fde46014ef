#include "lan/tcp_manager.h"
#include "lan/tcp_servers.h"
#include "tests/lan/lan_fixture.h"

namespace domovane {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(Frames, HaveTheHeaderThatDevicesExpect) {
  EXPECT_EQ(EncodeFrame("a灯"), "\xF0\xF0\x01\x00\x00\x00\x02\x00\x01\x01\x01\x00\x00\x00"s + "a?");
  EXPECT_EQ(EncodeFrame(std::string(300, 'x')).substr(6, 2), "\x2C\x01");
  EXPECT_FALSE(ByteArrayTool::BytesToStuct(std::string(13, '\0')));
}

TEST(Frames, AreGatheredHoweverTheStreamIsCut) {
  const std::string largest(242, 'x');
  const std::string stream = EncodeFrame(largest) + EncodeFrame(largest + "x") + EncodeFrame("last");
  for (const std::size_t piece : {1, 13, 14, 100, 1000}) {
    FrameReader reader(256);
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Add(stream.substr(at, piece));
      while (const auto frame = reader.Take()) frames.push_back(*frame);
    }
    EXPECT_THAT(frames, ElementsAre(largest, "", "last")) << piece;
  }
}

class Tcp : public Lan {
 protected:
  ~Tcp() override {
    peer.reset();
    device.reset();
  }

  io::TcpSocket::Handlers Keeping() {
    received.clear();
    return {.onData = Bind([this](const std::string& bytes) { received += bytes; })};
  }

  void OpenDevice() {
    device.emplace(io::Endpoint{Address(kStranger), 3210},
                   Bind([this] { peer = device->Accept(Keeping()); }));
  }

  TcpManager::TextCallback Noting() {
    return Bind([this](const std::string& frame) { events.push_back("frame " + frame); });
  }

  void Link() {
    events.clear();
    TcpManager::o().initConnect(Address(kStranger), Noting());
    Flow();
  }

  // A device calls the phone and says each piece.
  void CallPhone(std::initializer_list<std::string> pieces) {
    peer = std::make_unique<io::TcpSocket>(io::Endpoint{Address(sim::Wifi::kPhone), 5566}, Keeping());
    Flow();
    for (const std::string& piece : pieces) {
      peer->Send(piece);
      Flow();
    }
  }

  std::optional<io::TcpServer> device;
  std::unique_ptr<io::TcpSocket> peer;
  std::string received;
};

TEST_F(Tcp, TheLinkWaitsForASlowDeviceAndTalksOnOneConnection) {
  Link();
  Wait(7);
  OpenDevice();
  ASSERT_TRUE(WaitFor([&] { return peer != nullptr; }));
  peer->Send(EncodeFrame("") + EncodeFrame("11AB"));
  Flow();
  TcpManager::o().sendData("key", Noting());
  Flow();
  EXPECT_EQ(received, EncodeFrame("key"));
  peer->Send(EncodeFrame("ok"));
  Wait(20);
  EXPECT_THAT(events, ElementsAre("frame 11AB", "frame ok"));
}

TEST_F(Tcp, EveryFailureOfTheLinkIsPostedOnce) {
  AllowLog("The device link failed");
  Link();
  Wait(56);
  EXPECT_THAT(events, IsEmpty());
  Wait(3);
  EXPECT_THAT(events, ElementsAre("TCPFail 201"));

  OpenDevice();
  Link();
  peer->Send(EncodeFrame("11AB").substr(0, 16));
  peer.reset();
  Wait(20);
  EXPECT_THAT(events, ElementsAre("TCPFail 202"));

  Link();
  peer->Send(EncodeFrame("11AB"));
  peer.reset();
  Flow();
  TcpManager::o().sendData("key", Noting());
  Wait(20);
  EXPECT_THAT(events, ElementsAre("frame 11AB", "TCPFail 203"));
}

TEST_F(Tcp, DisconnectingEndsTheAttemptsWithoutAWord) {
  Link();
  TcpManager::o().disconnect();
  OpenDevice();
  Wait(10);
  EXPECT_EQ(peer, nullptr);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Tcp, ThePlainServerTakesTheFirstTextAndAnswersOnItsConnection) {
  TcpSocketServer& server = TcpSocketServer::o();
  server.Start();
  EXPECT_EQ(server.SocketSend("nobody"), 0);
  CallPhone({});
  CallPhone({"hunter2", "more"});
  EXPECT_THAT(events, ElementsAre(StartsWith("TCPReceiveIP 127."), StartsWith("TCPReceiveIP 127."),
                                  "TCPReceiveMAC hunter2"));
  EXPECT_EQ(server.SocketSend("{}"), 2);
  Flow();
  EXPECT_EQ(received, "{}");
  EXPECT_THAT(log(), Contains(HasSubstr("recvLen")));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("hunter2"))));

  AllowLog("Cannot listen on port 5566");
  V2TcpSocketServer::o().Start();
  EXPECT_THAT(log(), Contains(HasSubstr("Cannot listen")));
  server.SocketQuit();
  Flow();
  EXPECT_FALSE(peer->isConnected());

  // A text that the network cuts is gathered until the device pauses.
  server.Start();
  CallPhone({});
  peer->Send("a4:cf:");
  Wait(0.02);
  peer->Send("12:01");
  Flow();
  EXPECT_EQ(events.back(), "TCPReceiveMAC a4:cf:12:01");
  server.SocketQuit();
}

TEST_F(Tcp, TheV2ServerBearsThreeCallersWithoutAnAnnouncement) {
  V2TcpSocketServer& server = V2TcpSocketServer::o();
  const auto threeStrangers = [&] {
    server.Start();
    CallPhone({EncodeFrame("hello")});
    CallPhone({});  // Not counted.
    CallPhone({EncodeFrame("appid" + std::string(1006, ' '))});
    CallPhone({"cut off"});
  };
  threeStrangers();
  const std::string announcement = EncodeFrame(R"({"appid":"x"})");
  CallPhone({announcement.substr(0, 17), announcement.substr(17)});
  EXPECT_EQ(server.SocketSend(""), 16);
  Flow();
  EXPECT_EQ(received, EncodeFrame("") + "\r\n");

  threeStrangers();
  CallPhone({EncodeFrame("hello")});
  EXPECT_THAT(events, ElementsAre(R"(V2ReceiveMAC {"appid":"x"})", "V2ReceiveMAC"));
}

}  // namespace
}  // namespace domovane
