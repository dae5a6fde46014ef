// Copies of shared records. JSON values and lists need no tool: they are copied by assignment.
#pragma once

#include <memory>

namespace domovane {

struct CToolClone {
  // A new record with the same fields, which shares whatever the original holds by pointer. Null for null.
  template <class T>
  static std::shared_ptr<T> SimpleCloneObject(const std::shared_ptr<T>& from) {
    return from ? std::make_shared<T>(*from) : nullptr;
  }
};

}  // namespace domovane
