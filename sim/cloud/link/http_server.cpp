#include "sim/cloud/link/http_server.h"

#include <fmt/format.h>

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QTcpServer>
#include <QUrl>

#include "base/log.h"

namespace domovane::sim {
namespace {

std::string Unescape(QByteArray text) {
  return QByteArray::fromPercentEncoding(text.replace('+', ' ')).toStdString();
}

void ReadFields(const QByteArray& encoded, JsonObject& fields) {
  for (const QByteArray& field : encoded.split('&')) {
    const qsizetype equals = field.indexOf('=');
    if (equals > 0) fields[Unescape(field.left(equals))] = Unescape(field.mid(equals + 1));
  }
}

// The content of a multipart form's first part. The body's first line is the boundary.
std::string FirstPart(const QByteArray& body) {
  const QByteArray boundary = "\r\n" + body.left(body.indexOf("\r\n"));
  const QByteArray headersEnd = "\r\n\r\n";
  const qsizetype headers = body.indexOf(headersEnd);
  if (headers < 0) return {};
  const qsizetype start = headers + headersEnd.size();
  const qsizetype end = body.indexOf(boundary, start);
  return end < 0 ? std::string() : body.mid(start, end - start).toStdString();
}

HttpCall ReadCall(const QHttpServerRequest& request) {
  HttpCall call;
  call.path = request.url().path().mid(1).toStdString();
  call.isPost = request.method() == QHttpServerRequest::Method::Post;
  ReadFields(request.url().query(QUrl::FullyEncoded).toUtf8(), call.body);
  if (request.value("Content-Type").startsWith("multipart/")) {
    call.upload = FirstPart(request.body());
  } else {
    ReadFields(request.body(), call.body);
  }
  return call;
}

}  // namespace

// Qt reads the requests. The answers are written by hand, because a fault must be able to hold or break them.
class HttpServer::Parser : public QAbstractHttpServer {
 public:
  explicit Parser(Handler onRequest) : _onRequest(std::move(onRequest)) {}

 private:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    Guarded([&] { _onRequest(ReadCall(request), std::make_unique<Peer>(socket)); });
    return true;
  }
  void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

  Handler _onRequest;
};

HttpServer::HttpServer(Handler onRequest) : _parser(std::make_unique<Parser>(std::move(onRequest))) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Listen(const std::string& address, int port) {
  Stop();
  const quint16 taken =
      _parser->listen(QHostAddress(QString::fromStdString(address)), static_cast<quint16>(port));
  if (taken != 0) _port = taken;
  return taken != 0;
}

void HttpServer::Stop() {
  for (QTcpServer* server : _parser->servers()) server->close();
}

std::string HttpServer::Response(int status, std::string_view contentType, std::string_view content) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      status == kOk ? "OK" : "Error", contentType, content.size(), content);
}

}  // namespace domovane::sim
