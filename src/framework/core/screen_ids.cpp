#include "framework/core/screens.h"

namespace domovane {
namespace {

std::vector<const AnyScreenId*>& Declared() {
  static std::vector<const AnyScreenId*> ids;
  return ids;
}

}  // namespace

AnyScreenId::AnyScreenId(std::string_view name, std::any (*defaultParam)())
    : name(name), defaultParam(defaultParam) {
  Declared().push_back(this);
}

const std::vector<const AnyScreenId*>& AnyScreenId::All() {
  return Declared();
}

}  // namespace domovane
