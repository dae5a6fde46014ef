#include "adding/model/device_code.h"

#include <algorithm>

#include "base/containers.h"
#include "base/text.h"
#include "platform/text/unicode.h"

namespace domovane {
namespace {

using enum Hardware::Kind;
using enum Generation;

constexpr Hardware kHardware[] = {
    {"01", Hub, LumBra},
    {"kvd-p050101", Hub, SorVik},
    {"02", Unit, LumBra},
    {"kvd-q050101", Unit, SorVik},
    {"kvd-q060101", Unit, V2},
    {"04", SwitchPanel, LumBra, 1},
    {"05", SwitchPanel, LumBra, 2},
    {"03", SwitchPanel, LumBra, 3},
    {"kvd-r050101", SwitchPanel, SorVik, 1},
    {"kvd-r050201", SwitchPanel, SorVik, 2},
    {"kvd-r050301", SwitchPanel, SorVik, 3},
    {"kvd-r060101", SwitchPanel, V2, 1},
    {"kvd-r060201", SwitchPanel, V2, 2},
    {"kvd-r060301", SwitchPanel, V2, 3},
};

}  // namespace

const Hardware* Hardware::OfType(std::string_view type) {
  const Hardware* found = std::ranges::find(kHardware, type, &Hardware::type);
  return found == std::end(kHardware) ? nullptr : found;
}

std::string_view Hardware::PanelModel(Generation generation) {
  constexpr std::string_view kModels[] = {"switchPanel_lumbra", "switchPanel_sorvik", "switchPanel_v2"};
  return kModels[static_cast<int>(generation)];
}

DeviceCode::DeviceCode(std::string_view text) : _parts(text::Split(text::ReplaceAll(text, ":", ","), ",")) {}

std::string DeviceCode::WithPlainCommas(std::string_view text) {
  return text::ReplaceAll(text, "，", ",");
}

bool DeviceCode::HasPairs(int least, int most) const {
  const auto parts = std::ssize(_parts);
  return parts % 2 == 0 && parts >= 2 * least && parts <= 2 * most;
}

std::string DeviceCode::Part(int index) const {
  return unicode::Trim(At(_parts, index));
}

std::optional<std::string> DeviceCode::Value(std::string_view key) const {
  const std::vector<std::string> values = Values(key);
  return values.empty() ? std::nullopt : std::optional(values.back());
}

std::optional<std::string> DeviceCode::FirstValue(std::string_view key) const {
  const std::vector<std::string> values = Values(key);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

std::vector<std::string> DeviceCode::Values(std::string_view key) const {
  std::vector<std::string> values;
  for (int i = 0; i + 1 < std::ssize(_parts); i += 2) {
    if (_parts[i] == key) values.push_back(text::ToLower(Part(i + 1)));
  }
  return values;
}

}  // namespace domovane
