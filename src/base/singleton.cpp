#include "base/singleton.h"

#include <vector>

namespace domovane {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void Singletons::Register(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void Singletons::Reset() {
  // A destructor may bring an older singleton back, which then joins the end of the list.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace domovane
