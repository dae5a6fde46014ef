/*
 * Supplies what callbacks of all argument types share: distinct keys, an owner lasting the whole
 * program and type-erased storage.
 */
#include "base/callback.h"

#include <atomic>

namespace domovane {

CallbackKey CallbackKey::Unique() {
  static std::atomic<std::uintptr_t> next = 1;
  return Of(&next, next++);
}

Lifetime detail::Forever() {
  static const auto forever = std::make_shared<char>();
  return forever;
}

std::shared_ptr<void> CallbackBase::Hold(void* function, void (*destroy)(void*)) {
  return {function, destroy};
}

}  // namespace domovane
