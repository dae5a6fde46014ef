/*
 * Reads one request per connection. Bytes gather in _waiting under the peer's address until the
 * head and as many body bytes as Content-Length names have come. Then ReadCall makes an HttpCall,
 * and the handler receives it together with the peer, so that the answer and the closing are up to
 * the handler. A head that cannot be read or a length out of range is answered with 400 and the
 * connection closed.
 */
#include "sim/cloud/link/http_server.h"

#include <fmt/format.h>

#include <QByteArray>
#include <QUrl>
#include <map>
#include <optional>
#include <vector>

#include "base/log.h"

namespace domovane::sim {
namespace {

// The app sends small forms and one picture at a time.
constexpr qsizetype kLargestRequest = 32 << 20;
constexpr char kHeadEnd[] = "\r\n\r\n";

// The plus signs turn into spaces before the percent codes are decoded, so an escaped plus
// survives: "a%2Bb+c" gives "a+b c".
std::string Unescape(QByteArray text) {
  return QByteArray::fromPercentEncoding(text.replace('+', ' ')).toStdString();
}

void ReadFields(const QByteArray& encoded, JsonObject& fields) {
  for (const QByteArray& field : encoded.split('&')) {
    const qsizetype equals = field.indexOf('=');
    // Splitting comes before decoding, so an escaped "&" or "=" stays in its value. A field
    // without "=" or without a name is skipped, and a repeated name keeps its last value.
    if (equals > 0) fields[Unescape(field.left(equals))] = Unescape(field.mid(equals + 1));
  }
}

// The content of a multipart form's first part. The body's first line is the boundary.
std::string FirstPart(const QByteArray& body) {
  // With the line break in front, the match leaves the content without the break that belongs to
  // the boundary. The closing boundary only adds two dashes, so it is found too.
  const QByteArray boundary = "\r\n" + body.left(body.indexOf("\r\n"));
  const QByteArray headersEnd = kHeadEnd;
  const qsizetype headers = body.indexOf(headersEnd);
  if (headers < 0) return {};
  const qsizetype start = headers + headersEnd.size();
  const qsizetype end = body.indexOf(boundary, start);
  return end < 0 ? std::string() : body.mid(start, end - start).toStdString();
}

// A request's head: its first line and its fields, the names in lower case.
struct Head {
  QByteArray method;
  QByteArray target;
  std::map<QByteArray, QByteArray> fields;
};

std::optional<Head> ReadHead(const QByteArray& text) {
  const QList<QByteArray> lines = text.split('\n');
  const QList<QByteArray> first = lines.front().trimmed().split(' ');
  if (first.size() != 3 || !first[2].startsWith("HTTP/1.") || !first[1].startsWith('/')) return std::nullopt;
  Head head{first[0], first[1], {}};
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0) head.fields[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
  }
  return head;
}

// "/a/b?c=1" gives the path "a/b" and the field c. Form fields in the body are read after the
// query and replace those of the same name.
HttpCall ReadCall(const Head& head, const QByteArray& body) {
  const QUrl url = QUrl::fromEncoded(head.target);
  HttpCall call;
  call.path = url.path().mid(1).toStdString();
  call.isPost = head.method == "POST";
  ReadFields(url.query(QUrl::FullyEncoded).toUtf8(), call.body);
  const auto type = head.fields.find("content-type");
  if (type != head.fields.end() && type->second.startsWith("multipart/")) {
    call.upload = FirstPart(body);
  } else {
    ReadFields(body, call.body);
  }
  return call;
}

}  // namespace

// The requests are read by hand as well as the answers written, because a fault must be able to hold or break
// them, and a plain port has nothing of the TLS machinery to load.
class HttpServer::Reader : public Owner {
 public:
  explicit Reader(Handler onRequest)
      : _onRequest(std::move(onRequest)),
        _listener([this](std::unique_ptr<Peer> peer) { Take(std::move(peer)); }) {}

  Listener& listener() { return _listener; }

 private:
  struct Waiting {
    std::unique_ptr<Peer> peer;
    QByteArray bytes;
  };

  void Take(std::unique_ptr<Peer> peer) {
    Peer* key = peer.get();
    peer->OnBytes([this, key](const std::string& bytes) { Read(key, bytes); });
    peer->OnClosed(Bind([this, key] { _waiting.erase(key); }));
    _waiting[key] = Waiting{std::move(peer), {}};
  }

  // Bytes that come after a whole request are not read: each connection carries one.
  void Read(Peer* key, const std::string& bytes) {
    const auto waiting = _waiting.find(key);
    // A peer keeps this handler after it was handed on or refused, and is then no longer found
    // here.
    if (waiting == _waiting.end()) return;
    QByteArray& all = waiting->second.bytes;
    all.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const qsizetype headEnd = all.indexOf(kHeadEnd);
    if (headEnd < 0) {
      if (all.size() > kLargestRequest) Refuse(waiting);
      return;
    }
    const std::optional<Head> head = ReadHead(all.left(headEnd));
    bool numeric = true;
    const auto length = head && head->fields.contains("content-length")
                            ? head->fields.at("content-length").toLongLong(&numeric)
                            : 0;
    // Only a plain Content-Length tells where the body ends, so a transfer encoding is refused.
    // Without a length the body counts as empty.
    if (!head || !numeric || length < 0 || length > kLargestRequest ||
        head->fields.contains("transfer-encoding")) {
      Refuse(waiting);
      return;
    }
    // sizeof counts the closing zero, so this adds 4: a head that ends at 60 puts the body at 64.
    const qsizetype bodyStart = headEnd + static_cast<qsizetype>(sizeof kHeadEnd) - 1;
    if (all.size() - bodyStart < length) return;
    HttpCall call = ReadCall(*head, all.mid(bodyStart, length));
    // The entry goes before the handler runs, since the peer now belongs to the handler. `all` is
    // gone with it, but the call holds its own copies.
    std::unique_ptr<Peer> peer = std::move(waiting->second.peer);
    _waiting.erase(waiting);
    Guarded([&] { _onRequest(std::move(call), std::move(peer)); });
  }

  // Ends the entry, so the caller must not touch the iterator or its bytes afterwards.
  void Refuse(std::map<Peer*, Waiting>::iterator waiting) {
    waiting->second.peer->Write(Response(400, "text/plain", "bad request"));
    waiting->second.peer->Close();
    CLog::Warning("the simulated cloud refused a request that it cannot read.");
    // Kept until its connection closes, so that the answer goes out.
    waiting->second.bytes.clear();
    _refused.push_back(std::move(waiting->second.peer));
    _waiting.erase(waiting);
    std::erase_if(_refused, [](const std::unique_ptr<Peer>& peer) { return !peer->isOpen(); });
  }

  Handler _onRequest;
  std::map<Peer*, Waiting> _waiting;
  std::vector<std::unique_ptr<Peer>> _refused;
  Listener _listener;
};

HttpServer::HttpServer(Handler onRequest) : _reader(std::make_unique<Reader>(std::move(onRequest))) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Listen(const std::string& address, int port) {
  const bool taken = _reader->listener().Listen(address, port);
  // A failed Listen leaves the old number in port().
  if (taken) _port = _reader->listener().port();
  return taken;
}

void HttpServer::Stop() {
  _reader->listener().Stop();
}

std::string HttpServer::Response(int status, std::string_view contentType, std::string_view content) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      status == kOk ? "OK" : "Error", contentType, content.size(), content);
}

}  // namespace domovane::sim
