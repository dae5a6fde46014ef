// The conversation on one connection: the handshake, then heartbeats and messages until it ends.
#pragma once

#include <optional>

#include "base/callback.h"
#include "net/pomelo/message.h"
#include "net/pomelo/package.h"

namespace domovane {

// Sends a heartbeat every interval, and reports a server that has been silent for more than two.
class HeartBeatService : public Owner {
 public:
  HeartBeatService(double interval, Callback<> beat, Callback<> onSilence);

  void resetTimeout();

 private:
  void Tick();

  double _interval;
  double _lastTime = 0;
  Callback<> _beat;
  Callback<> _onSilence;
};

// Knows no socket: bytes come in through Receive() and leave through a handler.
class Protocol : public Owner {
 public:
  enum class Ending { Refused, Garbled, Stalled, Silent, Kicked };

  // Without heartbeats, how long a package may take to arrive whole.
  static constexpr double kPackageDeadline = 30;

  struct Handlers {
    Callback<const std::string&> send;
    Callback<Message> onMessage;
    Callback<const JsonObject&> onHandshake;  // With the server's user object, in the next frame.
    Callback<Ending> onEnd;                   // May destroy the protocol.
  };

  // Sends the handshake.
  Protocol(const JsonObject& user, Handlers handlers);

  void Receive(std::string_view bytes);

  // A request, or a notification when `id` is 0. Nothing is sent before the handshake is complete.
  void send(const std::string& route, std::uint32_t id, const JsonObject& msg);

  bool isWorking() const { return _messageProtocol.has_value(); }

 private:
  std::optional<Ending> processMessage(const Package& package);
  std::optional<Ending> FinishHandshake(const Json& reply);
  void WatchPartialPackage(bool completedOne);
  void OnStalled() { _handlers.onEnd(Ending::Stalled); }
  void Send(PackageType type, std::string_view body = {}) const;

  Handlers _handlers;
  PackageAssembler _assembler;
  std::optional<MessageProtocol> _messageProtocol;
  std::optional<HeartBeatService> _heartBeatService;
};

}  // namespace domovane
