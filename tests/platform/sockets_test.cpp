/*
 * Exercises the TCP, UDP and HTTP classes over loopback, with both ends in one process and on one
 * application loop. RunUntil steps that loop until a condition holds, so nothing arrives unless a
 * test is inside it or calls Step itself. The HTTP tests share one path: Url starts a server,
 * Start sends the request, the server's callbacks fill peer and heard, and Exchange replies
 * through peer and waits for response.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/engine/application.h"
#include "platform/engine/timers.h"
#include "platform/io/http.h"
#include "platform/io/in_flight.h"
#include "platform/io/tcp.h"
#include "platform/io/udp.h"

namespace domovane::io {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kLoopback[] = "127.0.0.1";

class Sockets : public testing::Test, public Owner {
 protected:
  // Frames in which the clock stands still.
  template <class Condition>
  bool RunUntil(Condition condition) {
    // The limit is five seconds of real time, since the application's clock does not advance with
    // Step(0). That also keeps timeouts on that clock from firing during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) application.Step(0);
    // Asked once more, so that a condition fulfilled by the last frame counts even if the deadline
    // has passed.
    return condition();
  }

  // A server that keeps what it hears in `heard`.
  int Listen(const std::string& host = kLoopback) {
    // Starting over drops the previous server and what it heard. Port 0 lets the system choose a
    // free port, which the caller gets back.
    heard.clear();
    server.emplace(
        Endpoint{host, 0}, Bind([this] {
          peer = server->Accept({.onData = Bind([this](const std::string& bytes) { heard += bytes; })});
        }));
    return server->port();
  }

  // Each call starts a new server in place of the last one, so a URL is good only until the next
  // call.
  std::string Url(std::string_view scheme = "http") {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Listen()) + "/path";
  }

  void Start(const HttpRequest& request) {
    // Cleared first, or a wait for has_value() would end at once on the previous answer.
    response.reset();
    transfers.Start(request, Bind([this](const HttpResponse& done) { response = done; }));
  }

  HttpResponse Exchange(const HttpRequest& request, std::string_view reply) {
    Start(request);
    // Replying waits until the request's body has arrived. Without a body the suffix is empty, so
    // the first bytes heard are enough.
    EXPECT_TRUE(RunUntil([&] { return !heard.empty() && heard.ends_with(request.body.value_or("")); }));
    EXPECT_EQ(InFlight(), 1);
    peer->Send(reply);
    // Closing the connection marks the end of a reply that has no Content-Length, and cuts short
    // one that promised more.
    peer.reset();
    EXPECT_TRUE(RunUntil([&] { return response.has_value(); }));
    EXPECT_EQ(InFlight(), 0);
    return response.value_or(HttpResponse());
  }

  // Declared before the server, the sockets and the transfers, so it is constructed before them
  // and destroyed after them.
  Application application{{.headless = true}};
  std::optional<TcpServer> server;
  std::unique_ptr<TcpSocket> peer;
  std::string heard;
  HttpTransfers transfers;
  std::optional<HttpResponse> response;
};

TEST_F(Sockets, TcpReportsInOrderOverEitherFamily) {
  for (const auto& [bound, dialled] : {std::pair{kLoopback, "localhost"}, {"::1", "::1"}}) {
    const int port = Listen(bound);
    if (!server->isListening()) continue;  // A machine without IPv6.
    std::string seen;
    // The handlers write "<" on connecting, then the data, then ">" on closing, so "<pong>" proves
    // the order as well as the content. onConnected uses client, so it must not run before the
    // constructor has returned.
    TcpSocket client({dialled, port}, {.onConnected = Bind([&] { seen += "<", client.Send("ping"); }),
                                       .onData = Bind([&](const std::string& bytes) { seen += bytes; }),
                                       .onClosed = Bind([&] { seen += ">"; })});
    ASSERT_TRUE(RunUntil([&] { return heard == "ping"; }));
    EXPECT_EQ(peer->peer().host, bound);
    peer->Send("pong");
    peer.reset();
    EXPECT_TRUE(RunUntil([&] { return seen == "<pong>"; })) << seen;
  }
}

TEST_F(Sockets, TcpReportsAFailedAttemptOnceAndNothingAfterItsDestruction) {
  // Opening a server and dropping it yields a port on which nothing listens any more.
  const int closedPort = Listen();
  server.reset();
  int failures = 0;
  const TcpSocket::Handlers count{.onClosed = Bind([&] { ++failures; })};

  // Port 70000 is beyond 65535, so this attempt fails, but the temporary is gone at the end of the
  // statement and its handler must stay silent. The single failure counted is that of refused.
  TcpSocket({kLoopback, 70000}, count);
  const TcpSocket refused({kLoopback, closedPort}, count);
  // Waiting for the frame queue to empty as well gives a late or repeated report the chance to be
  // counted.
  EXPECT_TRUE(RunUntil([&] { return InFlight() == 0 && FrameQueue::o().empty(); }));
  EXPECT_EQ(failures, 1);
}

TEST_F(Sockets, UdpTellsTheSender) {
  std::vector<Datagram> got;
  const UdpSocket listener({.local = {kLoopback, 0}}, Bind([&](const Datagram& one) { got.push_back(one); }));
  // A second socket on a port already taken must say that it is not bound.
  EXPECT_FALSE(UdpSocket({.local = {kLoopback, listener.port()}}).isBound());

  // Bound to another loopback address than the listener, so that the sender reported cannot be
  // confused with the receiver.
  UdpSocket sender({.local = {"127.0.0.2", 0}});
  EXPECT_FALSE(sender.Send({"no address", listener.port()}, "lost"));
  sender.Send({kLoopback, listener.port()}, "first");
  UdpSender().Send({kLoopback, listener.port()}, "second");
  ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[0].sender, (Endpoint{"127.0.0.2", sender.port()}));
  EXPECT_EQ(got[0].bytes + got[1].bytes, "firstsecond");
}

TEST_F(Sockets, HttpSendsFormsAndFiles) {
  constexpr char kHello[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
  EXPECT_EQ(Exchange(HttpRequest::Form(Url(), {{"a&b", "灯 1"}, {"c", "+"}}), kHello).body, "hello");
  // Names and values are percent-encoded as UTF-8: the lamp character becomes three bytes, a space
  // becomes %20, and a plus becomes %2B so that it is not read as a space.
  EXPECT_THAT(heard, AllOf(StartsWith("POST /path"), EndsWith("\r\n\r\na%26b=%E7%81%AF%201&c=%2B")));

  EXPECT_TRUE(Exchange(HttpRequest::Multipart(Url(), {"upload", "a.png", "image/png", "PNG"}), kHello).ok());
  EXPECT_THAT(heard,
              HasSubstr("name=\"upload\"; filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--"));
}

TEST_F(Sockets, HttpFailsOnBadReplies) {
  EXPECT_EQ(Exchange({.url = Url()}, "HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n").error, "HTTP 404");
  // This reply states no length, so the limit has to act on the bytes received: five against four
  // allowed.
  EXPECT_EQ(Exchange({.url = Url(), .maxBytes = 4}, "HTTP/1.1 200 OK\r\n\r\nhello").error, "Reply too large");
  // Nine bytes are promised and three come before the close, which must count as a failure despite
  // the status 200.
  EXPECT_FALSE(Exchange({.url = Url()}, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").ok());
  EXPECT_FALSE(Exchange({.url = Url("https")}, "HTTP/1.1 200 OK\r\n\r\nnot TLS").ok());
}

TEST_F(Sockets, HttpOpensNoFilesAndGivesUpOnSilence) {
  Start({.url = "file:///etc/hostname"});
  ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
  EXPECT_EQ(response->error, "Unsupported URL");

  Start({.url = Url(), .idleTimeout = 3});
  // The server stays silent, and one step moves the application's clock by the whole idle timeout,
  // so the test need not wait three real seconds.
  application.Step(3);
  ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
  EXPECT_EQ(response->error, "Request timeout");
}

}  // namespace
}  // namespace domovane::io
