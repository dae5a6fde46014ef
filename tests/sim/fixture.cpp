/*
 * Drives the simulator and a bare socket client from one thread, on a clock that moves when Step
 * is called. The client's constructor does the handshake and keeps the route dictionary from it;
 * Send encodes requests with that dictionary, and Receive turns incoming packages into `messages`,
 * which Ask and the tests read. Simulated owns the application object, the folder, the simulator
 * and the client, and takes them down in an order that leaves none without what it uses.
 */
#include "tests/sim/fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "platform/engine/clock.h"
#include "platform/engine/timers.h"
#include "platform/io/files.h"
#include "sim/cloud/link/wire.h"

namespace domovane::sim {
namespace {

// Simulated time for each step, whatever the step really takes: RunFor(1) is about 100 steps.
constexpr double kFrameSeconds = 0.01;

void Step() {
  QCoreApplication::processEvents();
  // The clock moves before the queue and the timers run, so that both see the new time.
  Clock::o().Advance(kFrameSeconds);
  FrameQueue::o().Drain();
  Timers::o().Tick();
}

}  // namespace

bool RunUntil(const std::function<bool()>& done) {
  // The limit is ten seconds of real time, as simulated time passes at whatever speed the loop
  // runs.
  for (QDeadlineTimer deadline(10000); !done() && !deadline.hasExpired();) Step();
  return done();
}

void RunFor(double seconds) {
  for (const double end = Clock::o().Now() + seconds; Clock::o().Now() < end;) Step();
}

Client::Client(int port)
    : _socket({kLoopback, port},
              {.onConnected = Bind([this] {
                 SendBytes(wire::Pack(wire::Type::Handshake, R"({"sys":{"version":"0.3.0"}})"));
               }),
               .onData = Bind(&Client::Receive),
               .onClosed = Bind([this] { closed = true; })}) {
  RunUntil([this] { return _dictionary || closed; });
}

// Every request has id 300, which takes two bytes.
void Client::Send(const std::string& route, const JsonObject& body) {
  // Code 0 means the dictionary lacks the route, which is then written out after a length byte, so
  // it may have at most 255 bytes. The id goes seven bits at a time, lowest first: 300 is 2 * 128
  // + 44, giving 0xac (44 with the high bit set) and 0x02.
  const int code = json::Int(*_dictionary, route);
  const std::string head =
      code ? std::string{'\x01', '\xac', '\x02', static_cast<char>(code >> 8), static_cast<char>(code)}
           : std::string{'\x00', '\xac', '\x02', static_cast<char>(route.size())} + route;
  SendBytes(wire::Pack(wire::Type::Data, head + json::Write(body)));
}

Json Client::Ask(const std::string& route, const JsonObject& body) {
  messages.clear();
  Send(route, body);
  EXPECT_TRUE(RunUntil([this] { return !messages.empty() || closed; }));
  RunFor(0.1);
  // Null when the connection closed without an answer.
  return messages.empty() ? Json() : messages.front().body();
}

Json Client::LogIn(const std::string& password) {
  return Ask("connector.userEntryHandler.login", {{"mobile", demo::kMobile}, {"password", password}});
}

std::vector<std::string> Client::Routes() const {
  std::vector<std::string> routes;
  for (const Message& message : messages) routes.push_back(message.route);
  return routes;
}

void Client::Receive(const std::string& bytes) {
  _received += bytes;
  // One read may bring several packages or part of one; an unfinished rest waits in _received for
  // more bytes.
  while (const auto package = wire::TakePackage(_received)) {
    if (package->type == wire::Type::Handshake) {
      _dictionary = json::Object(json::Object(*json::Parse(package->body), "sys"), "dict");
      SendBytes(wire::Pack(wire::Type::HandshakeAck));
    } else if (package->type == wire::Type::Data) {
      ReadMessage(package->body);
    } else {
      messages.push_back({package->type == wire::Type::Kick ? "kick" : "heartbeat"});
    }
  }
}

void Client::ReadMessage(const std::string& message) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(message.at(at)); };
  // A reply repeats the id 300 after its first byte, and the body follows at 3.
  if (message.starts_with("\x04\xac\x02")) {
    messages.push_back({"reply", message.substr(3)});
  } else if (byte(0) == 0x06) {
    // The route is written out here: for "onHomeInfo" the length byte is 10, the name starts at 2
    // and the body at 12.
    messages.push_back({message.substr(2, byte(1)), message.substr(2 + byte(1))});
  } else {
    ASSERT_EQ(byte(0), 0x07);
    for (const auto& [route, code] : *_dictionary) {
      // The code has its high byte first: 0x01 0x02 is 258. One that is not in the dictionary adds
      // no message.
      if (json::AsInt(code) == (byte(1) << 8 | byte(2)))
        messages.push_back({std::string(route), message.substr(3)});
    }
  }
}

Simulated::Simulated() {
  // Static because QCoreApplication keeps a reference to argc for as long as it lives.
  static int argc = 0;
  _application = std::make_shared<QCoreApplication>(argc, nullptr);
  QTemporaryDir temporary;
  // `temporary` ends with this constructor and would take the folder with it; the destructor
  // removes the folder instead.
  temporary.setAutoRemove(false);
  folder = temporary.path().toStdString();
  Restart();
}

Simulated::~Simulated() {
  // Client and simulator go while the singletons still exist, and the folder goes last, when
  // nothing can write to it any more.
  client.reset();
  sim.reset();
  Singletons::Reset();
  io::Remove(folder);
}

void Simulated::Restart() {
  client.reset();
  // The old simulator is destroyed before the new one is built, so the two never share the folder.
  sim.emplace(folder);
  client.emplace(sim->cloud().socketPort());
  EXPECT_EQ(json::Int(client->LogIn(), "code"), kOk);
}

io::HttpResponse Simulated::Fetch(const io::HttpRequest& request) {
  std::optional<io::HttpResponse> response;
  io::HttpRequest patient = request;
  // The clock races while the transfer's thread works: neither limit may run out on it.
  patient.idleTimeout = 1e6;
  patient.deadline = 1e6;
  // Declared after `response`, so the transfer is gone before the variable that its handler fills.
  const io::HttpTransfer transfer(patient, Unowned([&](const io::HttpResponse& done) { response = done; }));
  EXPECT_TRUE(RunUntil([&] { return response.has_value(); }));
  return response.value_or(io::HttpResponse());
}

Json Simulated::Do(const std::string& route, const JsonObject& body) {
  const Json reply = client->Ask("main." + route, body);
  EXPECT_EQ(json::Int(reply, "code"), kOk) << route << ": " << json::Write(reply);
  return json::Get(reply, "data");
}

}  // namespace domovane::sim
