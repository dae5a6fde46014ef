/*
 * Carries a message to one of the configured HTTP services and its reply back. The URL is composed
 * first, with gaps filled from the configuration; _DoRequest then logs, encodes and starts the
 * transfer in the same way for each service. When the transfer ends, the reader in the
 * ReplyAdapter turns the response into the JSON that the callback gets.
 */
#include "net/http_manager.h"

#include <fmt/format.h>

#include "base/log.h"
#include "debug/model/debug_data.h"
#include "framework/config/application_config.h"
#include "framework/dialogs/loading_view.h"

namespace domovane {
namespace {

io::HttpRequest Get(std::string url, const io::Fields& fields) {
  if (!fields.empty()) {
    url += "?" + io::EncodeFields(fields);
    CLog::Debug("_DoRequest---GET url:" + url);
  }
  return io::HttpRequest::Get(std::move(url));
}

// The servers expect a form to have at least one field.
io::HttpRequest Post(std::string url, const io::Fields& fields) {
  return io::HttpRequest::Form(std::move(url), fields.empty() ? io::Fields{{"1", "1"}} : fields);
}

}  // namespace

std::string CHttpManager::Url(std::string_view server, std::string_view port, std::string_view route) {
  const CApplicationConfig& config = CApplicationConfig::o();
  std::string origin(server.empty() ? config.HTTP_SERVER_ADDR : server);
  if (!origin.starts_with("http://") && !origin.starts_with("https://")) {
    const bool isBareIpv6 = origin.find(':') != origin.npos && !origin.starts_with('[');
    origin = isBareIpv6 ? "http://[" + origin + "]" : "http://" + origin;
  }
  return fmt::format("{}:{}/{}", origin, port.empty() ? std::to_string(config.PORT) : port, route);
}

// A setting left empty falls back to the app's own server or port in Url().
std::string CHttpManager::EstateUrl(std::string_view route) {
  const CApplicationConfig& config = CApplicationConfig::o();
  return Url(config.ESTATE_WEB_SERVER, config.ESTATE_WEB_SERVER_PORT, route);
}

std::string CHttpManager::MallUrl(std::string_view route) {
  const CApplicationConfig& config = CApplicationConfig::o();
  return Url(config.MALL_SERVER, config.MALL_SERVER_PORT, route);
}

// The reason for a failed transfer goes under "msg", because that is the member ResponseDataYS
// reads.
void CHttpManager::RequestCameraCloud(std::string_view route, const JsonObject& message,
                                      JsonCallback callback, HttpMethod method, Busy busy) {
  CLog::Debug("message：" + json::Write(message));
  const CApplicationConfig& config = CApplicationConfig::o();
  _DoRequest(Url(config.EZO_WEB_SERVER, config.EZO_WEB_SERVER_PORT, route), message,
             {std::move(callback), ReadTypedReply, "msg"}, method, busy);
}

void CHttpManager::_DoRequest(std::string url, const JsonObject& message, ReplyAdapter adapter,
                              HttpMethod method, Busy busy) {
  CLog::Debug("_DoRequest url:" + url);
  DebugData::AddNetworkLog("http request " + url, message);

  const io::HttpRequest request = (method == HttpMethod::Get ? Get : Post)(std::move(url), ToFields(message));
  if (busy == Busy::Shown) LoadingView::Show();
  // `url` was moved from above, so the copy for the log comes from the request. The adapter's
  // reason key is only a view and must outlive the transfer, as a string literal does.
  _transfers.Start(request, Bind([url = request.url, adapter, busy](const io::HttpResponse& response) {
                     // Hidden before the callback runs, so that an exception there cannot leave
                     // the view showing.
                     if (busy == Busy::Shown) LoadingView::Hide();
                     if (!response.ok()) CLog::Debug("_DoRequest failed: " + response.error);
                     DebugData::AddNetworkLog("http response " + url, response.body);
                     adapter.callback(adapter.read(response, adapter.reasonKey));
                   }));
}

}  // namespace domovane
