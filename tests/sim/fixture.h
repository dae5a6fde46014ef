// A simulator and a bare client for it, so that these tests do not lean on the app's own.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/http.h"
#include "platform/io/tcp.h"
#include "sim/simulator.h"

namespace domovane::sim {

// Handles pending events and advances the clock by one frame, until `done` or a few real seconds are over.
bool RunUntil(const std::function<bool()>& done);
void RunFor(double seconds);

class Client : public Owner {
 public:
  struct Message {
    std::string route;  // "reply" for a response, "kick" for a kick
    std::string text;
    Json body() const { return json::Parse(text).value_or(nullptr); }
  };

  explicit Client(int port);

  void SendBytes(const std::string& bytes) { _socket.Send(bytes); }
  void Send(const std::string& route, const JsonObject& body);
  // Forgets earlier messages, and returns the reply once the pushes that follow it are in as well.
  Json Ask(const std::string& route, const JsonObject& body = {});
  Json LogIn(const std::string& password = demo::kPassword);
  std::vector<std::string> Routes() const;

  std::vector<Message> messages;
  bool closed = false;

 private:
  void Receive(const std::string& bytes);
  void ReadMessage(const std::string& message);

  io::TcpSocket _socket;
  std::string _received;
  std::optional<JsonObject> _dictionary;
};

class Simulated : public testing::Test {
 protected:
  Simulated();
  ~Simulated() override;

  // A new simulator on the same folder, with `client` signed in to it.
  void Restart();
  io::HttpResponse Fetch(const io::HttpRequest& request);
  // The "data" of a request that must succeed.
  Json Do(const std::string& route, const JsonObject& body);
  std::string Prop(const std::string& id, const std::string& name) {
    return Property(sim->homes().Device(id), name);
  }

  std::string folder;
  std::optional<Simulator> sim;
  std::optional<Client> client;

 private:
  std::shared_ptr<void> _application;
};

}  // namespace domovane::sim
