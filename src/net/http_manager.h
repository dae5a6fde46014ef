// Requests to the HTTP services: a JSON object goes out as a query or a form, and JSON comes back.
//
// A failed transfer reaches the callback as code 203 with the reason. A body that is no JSON object
// reaches a JSON callback as null, and a typed one as code 202.
#pragma once

#include "base/singleton.h"
#include "net/http_json.h"

namespace domovane {

class CHttpManager : public Singleton<CHttpManager>, public Owner {
 public:
  // An empty `server` or `port` is that of the app's own HTTP server.
  void Request(std::string_view server, std::string_view port, std::string_view route,
               const JsonObject& message, JsonCallback callback, bool isGet, Busy busy) {
    _DoRequest(Url(server, port, route), message, {std::move(callback), ReadReply}, isGet, busy);
  }

  void Request(std::string_view route, const JsonObject& message, JsonCallback callback, bool isGet,
               Busy busy) {
    Request({}, {}, route, message, std::move(callback), isGet, busy);
  }

  template <class T>
  void Request(std::string_view server, std::string_view port, std::string_view route,
               const JsonObject& message, const ResponseCallback<T>& callback, bool isGet, Busy busy) {
    _DoRequest(Url(server, port, route), message, {Untyped(callback), ReadTypedReply}, isGet, busy);
  }

  template <class T>
  void Request(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
               bool isGet, Busy busy) {
    Request<T>({}, {}, route, message, callback, isGet, busy);
  }

  template <class T>
  void RequestEstate(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
                     bool isGet, Busy busy) {
    _DoRequest(EstateUrl(route), message, {Untyped(callback), ReadTypedReply}, isGet, busy);
  }

  template <class T>
  void RequestMall(std::string_view route, const JsonObject& message, const ResponseCallback<T>& callback,
                   bool isGet, Busy busy) {
    _DoRequest(MallUrl(route), message, {Untyped(callback), ReadTypedReply}, isGet, busy);
  }

  // To the camera cloud.
  template <class T>
  void RequestYS(std::string_view route, const JsonObject& message, const ResponseCallbackYS<T>& callback,
                 bool isGet, Busy busy) {
    const auto map = [](const Json& reply) { return ResponseDataYS<T>(reply); };
    RequestCameraCloud(route, message, FromJsonCallback(callback, map), isGet, busy);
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
                          bool isGet, Busy busy);
  void _DoRequest(std::string url, const JsonObject& message, ReplyAdapter adapter, bool isGet, Busy busy);

  io::HttpTransfers _transfers;
};

}  // namespace domovane
