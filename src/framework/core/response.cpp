#include "framework/core/response.h"

namespace domovane {

ResponseStatus::ResponseStatus(const Json& reply)
    // A code that is there but is no number must not pass for the lenient "no code".
    : code(json::Int(reply, "code", reply.is_object() && !json::Has(reply, "code") ? 0 : kUnreadable)),
      codetxt(json::AsText(json::Get(reply, "codetxt"))),
      token(json::Text(reply, "token")),
      temToken(json::Text(reply, "temToken")) {}

std::string ResponseStatus::errorText() const {
  if (code == kNotConnected || code == kNetworkError || code == kTimeout) return "您的网络不稳定，请重试!";
  return codetxt && !codetxt->empty() ? *codetxt : "服务器异常";
}

}  // namespace domovane
