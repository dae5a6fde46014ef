#include "provisioning/model/wifi_init.h"

#include <algorithm>

#include "base/text.h"

namespace domovane {

bool CDataWifiInit::HasChinese(std::string_view str) {
  return std::ranges::any_of(text::Decode(str), [](char32_t c) { return c >= U'\u4e00' && c <= U'\u9fa5'; });
}

std::string CDataWifiInit::Fill(std::string_view pattern) const {
  std::vector<std::string> pieces = text::Split(pattern, "{1}");
  for (std::string& piece : pieces) piece = text::ReplaceAll(piece, "{2}", _password);
  return text::Join(pieces, _username);
}

}  // namespace domovane
