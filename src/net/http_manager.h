// Requests to the HTTP services: a JSON object goes out as a query or a form, and JSON comes back.
//
// A failed transfer reaches the callback as code 203 with the reason. A body that is no JSON object
// reaches a JSON callback as null, and a typed one as code 202.
#pragma once

#include "base/singleton.h"
#include "net/http_json.h"

namespace domovane {

// Get sends the message as the URL's query, Post as a form in the body.
enum class HttpMethod : bool { Post, Get };

class CHttpManager : public Singleton<CHttpManager>, public Owner {
 public:
  // An empty `server` or `port` is that of the app's own HTTP server.
  void Request(std::string_view server, std::string_view port, std::string_view route,
               const JsonObject& message, JsonCallback callback, HttpMethod method, Busy busy) {
    _DoRequest(Url(server, port, route), message, {std::move(callback), ReadReply}, method, busy);
  }

  void Request(std::string_view route, const JsonObject& message, JsonCallback callback, HttpMethod method,
               Busy busy) {
    Request({}, {}, route, message, std::move(callback), method, busy);
  }

  template <class T>
  void Request(std::string_view server, std::string_view port, std::string_view route,
               const JsonObject& message, const ResponseCallback<T>& callback, HttpMethod method, Busy busy) {
    _DoRequest(Url(server, port, route), message, {Untyped(callback), ReadTypedReply}, method, busy);
  }

  template <class T>
  void Request(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
               HttpMethod method, Busy busy) {
    Request<T>({}, {}, route, message, callback, method, busy);
  }

  template <class T>
  void RequestEstate(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
                     HttpMethod method, Busy busy) {
    _DoRequest(EstateUrl(route), message, {Untyped(callback), ReadTypedReply}, method, busy);
  }

  template <class T>
  void RequestMall(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
                   HttpMethod method, Busy busy) {
    _DoRequest(MallUrl(route), message, {Untyped(callback), ReadTypedReply}, method, busy);
  }

  // To the camera cloud.
  template <class T>
  void RequestYS(std::string_view route, const JsonObject& message, const ResponseCallbackYS<T>& callback,
                 HttpMethod method, Busy busy) {
    const auto map = [](const Json& reply) { return ResponseDataYS<T>(reply); };
    RequestCameraCloud(route, message, FromJsonCallback(callback, map), method, busy);
  }

 private:
  struct ReplyAdapter {
    JsonCallback callback;
    Json (*read)(const io::HttpResponse&, std::string_view reasonKey);
    std::string_view reasonKey = "codetxt";
  };

  static std::string Url(std::string_view server, std::string_view port, std::string_view route);
  static std::string EstateUrl(std::string_view route);
  static std::string MallUrl(std::string_view route);

  void RequestCameraCloud(std::string_view route, const JsonObject& message, JsonCallback callback,
                          HttpMethod method, Busy busy);
  void _DoRequest(std::string url, const JsonObject& message, ReplyAdapter adapter, HttpMethod method,
                  Busy busy);

  io::HttpTransfers _transfers;
};

}  // namespace domovane
