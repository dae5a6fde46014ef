// The requests of a module or a screen that are on their way. A slow server outlasts the busy indicator, and
// a second tap meanwhile would send the same request again: a name or a password changed twice, a code texted
// twice, a device deleted twice. Each goes once; its answer, whether it succeeds or fails, frees it, and so
// does the time-out of a request that is never answered.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace domovane {

class Underway {
 public:
  // False while `key` is on its way; otherwise it is, from now on.
  bool Begin(std::string_view key) { return _keys.emplace(key).second; }
  void End(std::string_view key) {
    if (const auto found = _keys.find(key); found != _keys.end()) _keys.erase(found);
  }

 private:
  std::set<std::string, std::less<>> _keys;
};

}  // namespace domovane
