/*
 * Draws random strings and JSON values and damages given ones, with every choice taken from the
 * object's one engine, so the seed and the order of calls decide the results. Value() recurses for
 * nested values and takes its strings from Text(), while Mutate() puts a fresh Value() into a tree
 * or erases a member.
 */
#include <limits>

#include "tests/robust/robust.h"

namespace domovane::robust {
namespace {

// Every value below `value`, itself included, with the member or index that leads there from its parent.
void Collect(Json& value, std::vector<Json*>& all) {
  all.push_back(&value);
  if (value.is_object()) {
    for (auto& member : value.as_object()) Collect(member.value(), all);
  } else if (value.is_array()) {
    for (Json& item : value.as_array()) Collect(item, all);
  }
}

}  // namespace

std::string Random::Text() {
  static const std::vector<std::string> kPieces = {
      "客厅", "灯", "13800138000", "a", " ",   "<b>", "&amp;", "\"",    "'",    "\\",
      "%s",   "{}", "\n",          "😀", "../", "0",   "-1",    "1e309", "null", "\t",
  };
  std::string text;
  // Below(6) gives 0 to 5 pieces, so the text may be empty; about one in twenty has 400.
  const std::size_t pieces = Chance(0.05) ? 400 : Below(6);
  for (std::size_t i = 0; i < pieces; ++i) text += Pick(kPieces);
  return text;
}

Json Random::Value() {
  // The nesting ends by the odds alone: two cases in twelve don't nest equally, as an array draws
  // two values and an object one, on average 3/12 of a child per value.
  switch (Below(12)) {
    case 0:
      return nullptr;
    case 1:
      return Chance(0.5);
    case 2:
      return std::numeric_limits<std::int64_t>::min();
    case 3:
      return std::numeric_limits<std::uint64_t>::max();
    case 4:
      return -1;
    case 5:
      return 1e300;
    case 6:
      return 0.5;
    case 7:
      return JsonArray{Value(), Value()};
    case 8:
      return JsonObject{{Text(), Value()}};
    case 9:
      return JsonArray();
    case 10:
      return JsonObject();
    default:
      return Json(Text());
  }
}

void Random::Mutate(Json& value) {
  std::vector<Json*> all;
  Collect(value, all);
  // The root is in the list, so it is never empty. The pointers hold only until the tree changes,
  // hence one change a call.
  Json& chosen = *all[Below(all.size())];
  if (chosen.is_object() && !chosen.as_object().empty() && Chance(0.4)) {
    JsonObject& object = chosen.as_object();
    auto member = object.begin() + static_cast<std::ptrdiff_t>(Below(object.size()));
    object.erase(member);
  } else if (chosen.is_array() && Chance(0.3)) {
    chosen.as_array().push_back(Value());
  } else {
    chosen = Value();
  }
}

std::string Random::MutateBytes(std::string bytes) {
  const std::size_t edits = 1 + Below(4);
  for (std::size_t edit = 0; edit < edits; ++edit) {
    // May equal the size, so that inserts can append and an empty string still has a position.
    const std::size_t at = Below(bytes.size() + 1);
    switch (Below(5)) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
        break;
      case 1:
        bytes.resize(at);
        break;
      case 2:
        bytes.insert(at, Bytes(8));
        break;
      case 3:
        // substr stops at the end: with 10 bytes and `at` 7, it repeats at most 3.
        bytes.insert(at, bytes.substr(at, Below(64)));
        break;
      default:
        bytes.insert(at, Pick(std::vector<std::string>{",", ":", "\"", "{", "]", "\\u0000", "，"}));
    }
  }
  return bytes;
}

}  // namespace domovane::robust
