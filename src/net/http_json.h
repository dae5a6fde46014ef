// Between JSON and HTTP: a message as form fields, and a response as one of the reply shapes.
#pragma once

#include "framework/core/response.h"
#include "platform/io/http.h"

namespace domovane {

// The reply shape of the camera cloud, whose code is a text.
template <class T>
struct ResponseDataYS {
  ResponseDataYS() = default;
  explicit ResponseDataYS(const Json& reply)
      : code(json::Text(reply, "code")),
        msg(json::Text(reply, "msg")),
        data(FromJson<T>(json::Get(reply, "data"))) {}

  std::string code;
  std::string msg;
  T data = T();
};

template <class T>
using ResponseCallbackYS = Callback<const ResponseDataYS<T>&>;

// One field for each member that is not null; a nested object or array goes as its JSON text.
io::Fields ToFields(const JsonObject& message);

// The body as an object, or null. A failed transfer gives code 203 with the reason under `reasonKey`.
Json ReadReply(const io::HttpResponse& response, std::string_view reasonKey = "codetxt");

// The same for a typed callback, which gets code 202 in place of null.
Json ReadTypedReply(const io::HttpResponse& response, std::string_view reasonKey = "codetxt");

}  // namespace domovane
