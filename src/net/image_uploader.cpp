/*
 * Posts a picture as a multipart file and reduces the server's answer to a code with either the
 * address or a message.
 */
#include "net/image_uploader.h"

#include "framework/config/application_config.h"
#include "net/http_json.h"

namespace domovane {
namespace {

constexpr std::string_view kStored = "4";

JsonObject ResultOf(const io::HttpResponse& response) {
  if (!response.ok()) return {{"code", "500"}};
  const Json reply = ReadReply(response);
  // The codes are texts here, unlike the numbers of ReadReply: {"messageId": "4", "url": "u"}
  // gives {"code": "200", "url": "u"}, and another `messageId` gives "500".
  if (json::Text(reply, "messageId") == kStored) return {{"code", "200"}, {"url", json::Text(reply, "url")}};
  return {{"code", "500"}, {"msg", json::Text(reply, "message")}};
}

}  // namespace

void ImageUploader::uploaderImage(std::string data, JsonCallback callback) {
  const io::FilePart picture{"upload", "image.png", "multipart/form-data", std::move(data)};
  _transfers.Start(io::HttpRequest::Multipart(CApplicationConfig::o().IMAGE_SERVER, picture),
                   Bind([callback](const io::HttpResponse& response) { callback(ResultOf(response)); }));
}

}  // namespace domovane
