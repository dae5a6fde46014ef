#include "platform/io/http.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUuid>

#include <fmt/format.h>

#include "base/singleton.h"
#include "base/text.h"
#include "platform/io/files.h"
#include "platform/io/in_flight.h"
#include "platform/io/mailbox.h"

namespace domovane::io {
namespace {

using text::PercentEncode;

class DirectOnLoopback : public QNetworkProxyFactory {
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    const QString host = query.peerHostName();
    if (host == u"localhost" || QHostAddress(host).isLoopback()) return {QNetworkProxy::NoProxy};
    return systemProxyForQuery(query);
  }
};

// Shared with the transfers, whose replies are its children, so that it outlives them all.
struct Network : Singleton<Network> {
  Network() { manager->setProxyFactory(new DirectOnLoopback); }

  std::shared_ptr<QNetworkAccessManager> manager = std::make_shared<QNetworkAccessManager>();
};

QNetworkRequest ToQt(const QUrl& url, const Fields& headers) {
  QNetworkRequest request(url);
  // Each caller sends the cookies it means to; none passes from one account to the next.
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  for (const auto& [name, value] : headers) {
    request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  return request;
}

}  // namespace

double DeadlineFor(std::int64_t bytes) {
  constexpr double kShortest = 30;
  constexpr double kSlowestBytesPerSecond = 16 << 10;
  return kShortest + static_cast<double>(std::max<std::int64_t>(bytes, 0)) / kSlowestBytesPerSecond;
}

std::string EncodeFields(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
  }
  return text;
}

HttpRequest HttpRequest::Get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::Form(std::string url, const Fields& fields) {
  return {.url = std::move(url),
          .body = EncodeFields(fields),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

HttpRequest HttpRequest::Multipart(std::string url, const FilePart& part) {
  const std::string boundary = QUuid::createUuid().toString(QUuid::Id128).toStdString();
  return {.url = std::move(url),
          .body = fmt::format("--{0}\r\n"
                              "Content-Disposition: form-data; name=\"{1}\"; filename=\"{2}\"\r\n"
                              "Content-Type: {3}\r\n\r\n"
                              "{4}\r\n"
                              "--{0}--\r\n",
                              boundary, PercentEncode(part.field), PercentEncode(part.fileName),
                              part.contentType, part.bytes),
          .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
          .deadline = DeadlineFor(std::ssize(part.bytes))};
}

struct HttpTransfer::Impl : Owner {
  ~Impl() { Stop(); }

  void Start(const HttpRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    // Qt would also open files and resources, and addresses often come from a server.
    if (url.scheme() != u"http" && url.scheme() != u"https") return Fail("Unsupported URL");

    maxBytes = request.maxBytes;
    idleTimeout = request.idleTimeout;
    if (!request.saveTo.empty()) draft.emplace(request.saveTo);
    ticket = TakeFlightTicket();
    const QNetworkRequest qtRequest = ToQt(url, request.headers);
    reply = request.body ? manager->post(qtRequest, QByteArray::fromStdString(*request.body))
                         : manager->get(qtRequest);
    connections = {QObject::connect(reply, &QNetworkReply::readyRead, [this] { Read(); }),
                   QObject::connect(reply, &QNetworkReply::uploadProgress, [this] { RestartIdleTimer(); }),
                   QObject::connect(reply, &QNetworkReply::finished, [this] { Finish(); })};
    RestartIdleTimer();
    // A server that trickles a byte now and then would otherwise hold the transfer for ever.
    Timers::o().Add(request.deadline, 1, Bind(&Impl::OnDeadline));
  }

  void RestartIdleTimer() { Timers::o().Add(idleTimeout, 1, Bind(&Impl::OnIdle)); }
  void OnIdle() {
    if (reply) Fail("Request timeout");
  }
  void OnDeadline() { OnIdle(); }

  void Read() {
    const QByteArray bytes = reply->readAll();
    const std::string_view piece(bytes.data(), static_cast<std::size_t>(bytes.size()));
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const std::int64_t total = length.isValid() ? length.toLongLong() : -1;
    received += std::ssize(piece);
    if (std::max(received, total) > maxBytes) return Fail("Reply too large");
    if (!draft) {
      response.body.append(piece);
    } else if (!draft->Append(piece)) {
      return Fail("Cannot write the reply");
    }

    RestartIdleTimer();
    mailbox.Post(onProgress, received, total);
  }

  void Finish() {
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (response.status >= 400) {
      response.error = fmt::format("HTTP {}", response.status);
    } else if (reply->error() != QNetworkReply::NoError) {
      response.error = reply->errorString().replace(reply->url().toString(), "the URL").toStdString();
    }
    if (draft && response.ok() && !draft->Commit()) response.error = "Cannot write the reply";
    Stop();
    mailbox.Post(onDone, std::move(response));
  }

  void Fail(std::string error) {
    Stop();
    mailbox.Post(onDone, HttpResponse{.error = std::move(error)});
  }

  void Stop() {
    if (!reply) return;
    draft.reset();  // Gone unless it was committed.
    ticket.reset();
    for (const auto& connection : connections) QObject::disconnect(connection);
    reply->abort();
    std::exchange(reply, nullptr)->deleteLater();
  }

  OnDone onDone;
  OnProgress onProgress;
  std::shared_ptr<QNetworkAccessManager> manager = Network::o().manager;
  QNetworkReply* reply = nullptr;
  std::vector<QMetaObject::Connection> connections;
  std::int64_t maxBytes = 0;
  std::int64_t received = 0;
  double idleTimeout = 0;
  std::optional<DraftFile> draft;
  HttpResponse response;
  FlightTicket ticket;
  Mailbox mailbox;
};

HttpTransfer::HttpTransfer(const HttpRequest& request, OnDone onDone, OnProgress onProgress)
    : _impl(std::make_unique<Impl>()) {
  _impl->onDone = std::move(onDone);
  _impl->onProgress = std::move(onProgress);
  _impl->Start(request);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfers::Start(const HttpRequest& request, HttpTransfer::OnDone onDone,
                          HttpTransfer::OnProgress onProgress) {
  const std::uint64_t id = _nextId++;
  auto finish = [this, id, onDone = std::move(onDone)](const HttpResponse& response) {
    _running.erase(id);
    onDone(response);
  };
  _running.try_emplace(id, request, Unowned(std::move(finish)), std::move(onProgress));
}

}  // namespace domovane::io
