/*
 * Moves messages and replies between JSON and HTTP; ReadTypedReply wraps ReadReply, adding a log
 * entry and a code where that one gives null.
 */
#include "net/http_json.h"

#include "base/log.h"

namespace domovane {

io::Fields ToFields(const JsonObject& message) {
  io::Fields fields;
  for (const auto& [name, value] : message) {
    if (value.is_null()) continue;
    // A string goes in as it is, since json::Write would put it in quotes: {"a": "x", "n": 5}
    // gives a=x and n=5.
    fields.emplace_back(name, value.is_string() ? std::string(value.get_string()) : json::Write(value));
  }
  return fields;
}

Json ReadReply(const io::HttpResponse& response, std::string_view reasonKey) {
  if (!response.ok()) return JsonObject{{"code", ResponseStatus::kTimeout}, {reasonKey, response.error}};
  std::optional<Json> body = json::Parse(response.body);
  return body && body->is_object() ? std::move(*body) : Json();
}

Json ReadTypedReply(const io::HttpResponse& response, std::string_view reasonKey) {
  CLog::Debug("结果：" + (response.ok() ? response.body : "203   " + response.error));
  Json reply = ReadReply(response, reasonKey);
  if (reply.is_null()) reply = JsonObject{{"code", ResponseStatus::kNetworkError}};
  return reply;
}

}  // namespace domovane
