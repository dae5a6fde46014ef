#include "sim/cloud/call.h"

#include <fmt/format.h>

#include "platform/io/files.h"

namespace domovane::sim {

std::string Exchange::Text(std::string_view name) const {
  return json::Text(body, name);
}

std::string Exchange::Required(std::string_view name) const {
  std::string value = Text(name);
  if (value.empty()) throw Refusal{kBadRequest, fmt::format("缺少参数 {}", name)};
  return value;
}

Account& Call::account() const {
  if (!_account) throw Refusal{kUnauthorized, "请先登录"};
  return *_account;
}

void HttpCall::Send(std::string bytes, std::string type) {
  content = std::move(bytes);
  contentType = std::move(type);
}

void HttpCall::SendFile(const std::string& folder, const std::string& name) {
  if (auto bytes = io::IsInsidePath(name) ? io::ReadFile(folder + "/" + name) : std::nullopt) {
    Send(*std::move(bytes));
  } else {
    status = kNotFound;
    Send("no such file", "text/plain");
  }
}

}  // namespace domovane::sim
