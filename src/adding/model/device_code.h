// The text of the QR code on a hub, a unit or a switch panel: "ID:A4CF13,TYPE:kvd-p050101".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace domovane {

enum class Generation { LumBra, SorVik, V2 };

// What a code's TYPE stands for.
struct Hardware {
  enum class Kind { Hub, Unit, SwitchPanel };

  // Null for a TYPE that is not ours.
  static const Hardware* OfType(std::string_view type);
  // The `e_model` of that generation's switch panels.
  static std::string_view PanelModel(Generation generation);

  std::string_view type;
  Kind kind;
  Generation generation;
  int keys = 0;
};

// The text cut at every colon and comma. Even parts are keys, and odd ones their values.
class DeviceCode {
 public:
  explicit DeviceCode(std::string_view text);

  // Labels typed on a Chinese keyboard have full-width commas, which only some readers forgive.
  static std::string WithPlainCommas(std::string_view text);

  // Whether it is made of whole pairs, and of this many.
  bool HasPairs(int least, int most) const;
  // Trimmed, with its case kept; empty past the end.
  std::string Part(int index) const;
  // Trimmed and in lower case. Of several pairs with the key, these take the last and the first.
  std::optional<std::string> Value(std::string_view key) const;
  std::optional<std::string> FirstValue(std::string_view key) const;

 private:
  std::vector<std::string> Values(std::string_view key) const;

  std::vector<std::string> _parts;
};

}  // namespace domovane
