// Small texts that are no secret and outlive a logout, such as the home last looked at.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/singleton.h"

namespace domovane {

class Preferences : public Singleton<Preferences> {
 public:
  Preferences();

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // A change is written at once.
  void SetString(std::string_view key, std::string_view value);

 private:
  std::string _path;
  JsonObject _values;
};

}  // namespace domovane
