// Requests to third-party services by their full URL, with control over user agent, cookies and time-out.
#pragma once

#include "framework/store/data_module.h"
#include "net/http_json.h"

namespace domovane {

struct WebOptions {
  std::optional<int> timeout;  // Milliseconds.
  std::string userAgent;
  io::Fields cookies;
};

// Hands back the response as it came, failed or not. An empty URL throws std::invalid_argument.
class HttpHelper : public Singleton<HttpHelper>, public Owner {
 public:
  using OnResponse = io::HttpTransfer::OnDone;

  void CreatePostHttpResponse(std::string url, const io::Fields& parameters, const WebOptions& options,
                              OnResponse onResponse);
  void CreateGetHttpResponse(std::string url, const WebOptions& options, OnResponse onResponse);

  // These two read the response as CHttpManager does for a JSON callback.
  void HttpPostRequest(std::string url, const JsonObject& obj, JsonCallback callback);
  void HttpGetRequest(std::string url, const WebOptions& options, JsonCallback callback);

 private:
  void Start(io::HttpRequest request, const WebOptions& options, OnResponse onResponse);
  OnResponse AsJson(JsonCallback callback);

  io::HttpTransfers _transfers;
};

// The same requests for services that answer only a browser.
struct HttpWebResponseUtility {
  static const std::string& DefaultUserAgent();

  static void CreatePostHttpResponse(std::string url, const io::Fields& parameters, WebOptions options,
                                     HttpHelper::OnResponse onResponse);
  static void CreateGetHttpResponse(std::string url, WebOptions options, HttpHelper::OnResponse onResponse);
};

// Form posts whose callback runs only when the server has answered.
class CHttpsManger : public CUserDataModule<CHttpsManger> {
 public:
  CHttpsManger() : CUserDataModule("CHttpsManger") {}

  // A reply that is no JSON object is no answer either.
  void httpsRequest(std::string url, const JsonObject& message, JsonCallback callback);

  // Here such a reply has the code "202".
  template <class T>
  void httpsRequestD(std::string url, const JsonObject& message, const ResponseCallbackYS<T>& callback) {
    Post(std::move(url), message, Bind([callback](const io::HttpResponse& response) {
           callback(ResponseDataYS<T>(ReadTypedReply(response)));
         }));
  }

 private:
  void Post(std::string url, const JsonObject& message, HttpHelper::OnResponse onAnswer);
};

}  // namespace domovane
