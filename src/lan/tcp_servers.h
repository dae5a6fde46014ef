// The servers for devices that call the phone once they have joined the network. Both use the same port, so
// only one may run. Each hears one device at a time until it has its text, and then keeps that connection
// for the answer.
#pragma once

#include <memory>
#include <string>

#include "base/singleton.h"
#include "lan/frame.h"
#include "platform/io/tcp.h"

namespace domovane {

class PhoneServer : public Owner {
 public:
  virtual ~PhoneServer() = default;

  // A port that is taken is only logged: the caller's time-out tells the user.
  void Start();
  void SocketQuit();

 protected:
  static constexpr std::size_t kBufferSize = 1024;

  virtual void OnStarted() {}
  virtual void OnStopped() {}
  virtual void OnAccepted(const std::string& address) = 0;
  virtual void OnData(const std::string& bytes) = 0;
  virtual void OnHungUp() { AcceptNext(); }

  void AcceptNext();
  // Stops reading and accepting.
  void Finish() { _finished = true; }
  // Answers how many bytes went out.
  int Write(const std::string& bytes);

 private:
  void Accept();

  std::unique_ptr<io::TcpServer> _serverSocket;
  std::unique_ptr<io::TcpSocket> _clientSocket;
  bool _finished = false;
};

// Plain text. Posts "TCPReceiveIP" for each caller and "TCPReceiveMAC" for the first text.
class TcpSocketServer : public PhoneServer, public Singleton<TcpSocketServer> {
 public:
  int SocketSend(const std::string& sendStr) { return Write(ToAscii(sendStr)); }

 private:
  void OnStopped() override;
  void OnAccepted(const std::string& address) override;
  void OnData(const std::string& bytes) override;
  void OnHungUp() override;
  void Post();

  std::string _text;  // Of the caller, so far.
};

// Frames. Posts "V2ReceiveMAC" with a unit's announcement, or without data when it gives up.
class V2TcpSocketServer : public PhoneServer, public Singleton<V2TcpSocketServer> {
 public:
  // How many callers may say something else before the last one is heard.
  static constexpr int ReceiveCount = 3;

  int SocketSend(const std::string& sendStr) { return Write(EncodeFrame(sendStr) + "\r\n"); }

 private:
  void OnStarted() override { _count = 0; }
  void OnAccepted(const std::string&) override { _reader = FrameReader(kBufferSize); }
  void OnData(const std::string& bytes) override;
  void OnHungUp() override;
  void Reject();

  FrameReader _reader{kBufferSize};
  int _count = 0;
};

}  // namespace domovane
