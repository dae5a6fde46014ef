/*
 * Sends GET and form POST requests to full URLs, in layers. HttpHelper starts the transfer and
 * hands back the raw response or, through AsJson, a JSON reply. HttpWebResponseUtility fills in a
 * user agent before calling it, and CHttpsManger posts through that utility and holds back failed
 * transfers. Each path ends in HttpHelper::Start, where the options become headers and a time-out.
 */
#include "net/https_forms.h"

#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "framework/config/application_config.h"

namespace domovane {
namespace {

// Works on its own copy of the options, and an agent that the caller named stays.
WebOptions AsBrowser(WebOptions options) {
  if (options.userAgent.empty()) options.userAgent = HttpWebResponseUtility::DefaultUserAgent();
  return options;
}

}  // namespace

void HttpHelper::CreatePostHttpResponse(std::string url, const io::Fields& parameters,
                                        const WebOptions& options, OnResponse onResponse) {
  Start(io::HttpRequest::Form(std::move(url), parameters), options, std::move(onResponse));
}

void HttpHelper::CreateGetHttpResponse(std::string url, const WebOptions& options, OnResponse onResponse) {
  Start(io::HttpRequest::Get(std::move(url)), options, std::move(onResponse));
}

void HttpHelper::HttpPostRequest(std::string url, const JsonObject& obj, JsonCallback callback) {
  CreatePostHttpResponse(std::move(url), ToFields(obj), {}, AsJson(std::move(callback)));
}

void HttpHelper::HttpGetRequest(std::string url, const WebOptions& options, JsonCallback callback) {
  CreateGetHttpResponse(std::move(url), options, AsJson(std::move(callback)));
}

// An empty URL throws before the transfer starts, so `onResponse` does not run for it. Options
// left unset change nothing in the request.
void HttpHelper::Start(io::HttpRequest request, const WebOptions& options, OnResponse onResponse) {
  if (request.url.empty()) throw std::invalid_argument("url");
  // Milliseconds become seconds: 1500 gives 1.5, where dividing by a whole 1000 would cut it to 1.
  if (options.timeout) request.idleTimeout = *options.timeout / 1000.0;
  if (!options.userAgent.empty()) request.headers.emplace_back("User-Agent", options.userAgent);
  if (!options.cookies.empty()) {
    // A Cookie header parts its pairs with "; " where a form uses "&", so a=1&b=2 becomes a=1;
    // b=2.
    request.headers.emplace_back("Cookie", text::ReplaceAll(io::EncodeFields(options.cookies), "&", "; "));
  }
  _transfers.Start(request, std::move(onResponse));
}

// The callback also runs after a failed transfer, with the 203 object, and gets null for a body
// that is no object.
HttpHelper::OnResponse HttpHelper::AsJson(JsonCallback callback) {
  return Bind([callback](const io::HttpResponse& response) {
    CLog::Debug(response.body);
    callback(ReadReply(response));
  });
}

const std::string& HttpWebResponseUtility::DefaultUserAgent() {
  return CApplicationConfig::o().USER_AGENT;
}

void HttpWebResponseUtility::CreatePostHttpResponse(std::string url, const io::Fields& parameters,
                                                    WebOptions options, HttpHelper::OnResponse onResponse) {
  HttpHelper::o().CreatePostHttpResponse(std::move(url), parameters, AsBrowser(std::move(options)),
                                         std::move(onResponse));
}

void HttpWebResponseUtility::CreateGetHttpResponse(std::string url, WebOptions options,
                                                   HttpHelper::OnResponse onResponse) {
  HttpHelper::o().CreateGetHttpResponse(std::move(url), AsBrowser(std::move(options)), std::move(onResponse));
}

void CHttpsManger::httpsRequest(std::string url, const JsonObject& message, JsonCallback callback) {
  Post(std::move(url), message, Bind([callback](const io::HttpResponse& response) {
         // Post() has already held back failed transfers, so the reply here is the body's object
         // or null. Null is dropped, so a caller must not count on being called back.
         if (const Json reply = ReadReply(response); reply.is_object()) callback(reply);
       }));
}

void CHttpsManger::Post(std::string url, const JsonObject& message, HttpHelper::OnResponse onAnswer) {
  // A failed transfer ends here with a log entry, for httpsRequest and httpsRequestD alike.
  const auto onResponse = [onAnswer](const io::HttpResponse& response) {
    if (!response.ok()) return CLog::Error("HTTPS request failed: " + response.error);
    CLog::Debug("response Stream" + response.body);
    onAnswer(response);
  };
  HttpWebResponseUtility::CreatePostHttpResponse(std::move(url), ToFields(message), {}, Bind(onResponse));
}

}  // namespace domovane
