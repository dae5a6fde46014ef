// Small pieces beside the local-network links that no set-up uses: hexadecimal conversions, a pair of
// numbers, a datagram sender to a device's access point, a TCP sender that calls three times, a listener that
// logs datagrams, a timed wait, and the listener on the phone's port for a frame that ends in "<EOF>".
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/json.h"
#include "base/singleton.h"
#include "lan/frame.h"
#include "lan/tcp_servers.h"
#include "platform/io/endpoint.h"
#include "platform/io/tcp.h"
#include "platform/io/udp.h"

namespace domovane {

struct CodeConvert {
  // Each character's low byte as two upper-case digits: "abc" gives "616263". Text is read as UTF-8, so a
  // character beyond ASCII gives the low byte of its code.
  static std::string stringToHex(std::string_view str);
  // Each pair of hexadecimal digits as one character of that code, 0 to 255, in UTF-8; an odd last digit is
  // ignored. Nothing when a pair is not hexadecimal.
  static std::optional<std::string> HexToChar(std::string_view str);
  // The same as bytes.
  static std::optional<std::vector<std::uint8_t>> HexToByte(std::string_view str);
};

struct BitString {
  int len = 0;
  int val = 0;
};

// Posts "MasterInitSuccess" for each datagram that it sends to a device's access point, and
// "DeviceInitSuccessConnector" once a device that it calls has answered. Only lengths and addresses reach
// the log: what a device is sent may hold a password.
class TCPUDPUtil : public Owner, public Singleton<TCPUDPUtil> {
 public:
  static constexpr int kAccessPointPort = 5050;
  static constexpr int kListenPort = 9167;
  static constexpr int kSends = 10;
  static constexpr int kCalls = 3;
  static constexpr std::size_t kLargestAnswer = 64;
  static constexpr std::size_t kLargestDatagram = 1024;

  // Sends the bytes that `msg` spells in hexadecimal ten times, 0.3 s apart, to the access point's gateway
  // (DEVICE_AP_GATEWAY_ADDR); false, and nothing sent, when `msg` is no hexadecimal.
  bool sendUDP(const std::string& msg);
  // Connects to `ipt`:`portt` three times in a row and says `messaget` on each connection; a device that
  // answers within a second is counted as set up eight seconds later. A new call replaces the one that runs.
  static void tcpline(const std::string& ipt, int portt, const std::string& messaget);
  // Logs the length and sender of each datagram that reaches the phone's port 9167.
  static void startUdpServer();
  static void UdpServer(const io::Endpoint& serverIP);
  // Stops all of the above.
  static void Close();
  void Connect() {}

  static const std::string& ip() { return o()._ip; }
  static int port() { return o()._port; }
  static int count() { return o()._count; }

 private:
  void SendMessage();
  void Client();
  void OnConnected();
  void OnAnswer(const std::string& bytes);
  void OnAnswerTime();
  void OnSettled();
  void OnLinkFailed(const std::string& reason);
  void EndCall();

  std::unique_ptr<io::UdpSocket> udpcSend;
  std::unique_ptr<io::UdpSocket> udpcRecv;
  std::string _datagram;
  int _sent = 0;

  std::string _ip;
  int _port = 0;
  std::string message;
  int _count = 0;  // Connections made by the current call.
  std::unique_ptr<io::TcpSocket> _client;
  std::string _answer;
  bool _connected = false;
};

// A timed wait that tells how long it has been since `listen_click`, in seconds of the app's clock.
class ThreadListen : public Owner {
 public:
  static constexpr int interval = 500;  // In milliseconds.
  static double listen_click;

  ThreadListen(Json data = {}, int type = 0) : data(std::move(data)), type(type) {}

  // Calls back `interval` later with the time that has passed since `listen_click`.
  void Run(Callback<double> done);

  Json data;
  int type = 0;

 private:
  void OnWaited();

  Callback<double> _done;
};

// What a connection to the listener has sent so far: its raw bytes, held to the largest frame that can come
// with its end mark.
struct StateObject {
  static constexpr std::size_t BufferSize = 256;  // One read.
  static constexpr char kEnd[] = "<EOF>";
  static constexpr std::size_t kLargest = Packet_t::kSize + 0xFFFF + sizeof kEnd - 1;

  // False once the bytes pass the largest frame: the connection has nothing more worth reading.
  bool Add(std::string_view bytes);
  // Whether the end mark has come.
  bool complete() const { return sb.find(kEnd) != std::string::npos; }

  std::string sb;  // Bytes, never re-encoded.
};

// One of the phone's servers on its provisioning port, so it runs only while the others do not. It posts
// "V2ReceiveMAC" with the payload of each caller's frame once "<EOF>" has come, or without data when the
// frame cannot be read, and then takes the next caller; a caller that hangs up first is forgotten.
class AsynchronousSocketListener : public PhoneServer, public Singleton<AsynchronousSocketListener> {
 public:
  // The payload of the frame at the start of `recvData`, as ASCII text; nothing while it is short. Only its
  // lengths reach the log.
  static std::optional<std::string> Parse(std::string_view recvData);
  // A frame of `content` as the phone sends one.
  static std::string CreatContent(std::string_view content);

  void StartListening() { Start(); }
  // Says `data` in ASCII to the caller whose frame was posted last, within five seconds, and closes that
  // connection. Answers how many bytes went out.
  int Send(const std::string& data);

 private:
  void OnAccepted(const std::string& address) override;
  void OnData(const std::string& bytes) override;
  void OnHungUp() override;
  void ReadCallback();
  void TakeNext();

  StateObject _state;
  bool _posted = false;  // The caller's frame is in; it waits for an answer or leaves.
};

}  // namespace domovane
