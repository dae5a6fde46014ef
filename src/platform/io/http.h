// HTTP and HTTPS transfers that never block: GET, form POST and multipart POST.
//
// Server certificates are always checked. Results come from the frame's queue; destroying a
// transfer aborts it and drops them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace domovane::io {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Thirty seconds, and longer for a large transfer, as though it crept at 16 KiB a second.
double DeadlineFor(std::int64_t bytes);

// "a=1&b=x%20y": for a query or a form body, percent-encoded as UTF-8.
std::string EncodeFields(const Fields& fields);

struct FilePart {
  std::string field;
  std::string fileName;
  std::string contentType;
  std::string bytes;
};

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;  // a POST when present
  Fields headers;
  double idleTimeout = 30;           // seconds of silence after which the transfer fails
  double deadline = 30;              // seconds after which it fails however it goes, on the app's clock
  std::int64_t maxBytes = 16 << 20;  // a longer reply fails the transfer
  // When given, the reply goes into this file as it arrives, in place of `body`. The file is replaced
  // only by a whole reply.
  std::string saveTo = {};

  static HttpRequest Get(std::string url);
  static HttpRequest Form(std::string url, const Fields& fields);
  static HttpRequest Multipart(std::string url, const FilePart& part);
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  // why the transfer failed, an error status included; never quotes the URL

  bool ok() const { return error.empty(); }
};

class HttpTransfer {
 public:
  using OnDone = Callback<const HttpResponse&>;
  using OnProgress = Callback<std::int64_t, std::int64_t>;  // bytes received, of how many (-1: unknown)

  HttpTransfer(const HttpRequest& request, OnDone onDone, OnProgress onProgress = {});
  ~HttpTransfer();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Owns any number of transfers, each until it is done.
class HttpTransfers {
 public:
  void Start(const HttpRequest& request, HttpTransfer::OnDone onDone,
             HttpTransfer::OnProgress onProgress = {});
  void AbortAll() { _running.clear(); }

 private:
  std::map<std::uint64_t, HttpTransfer> _running;
  std::uint64_t _nextId = 0;
};

}  // namespace domovane::io
