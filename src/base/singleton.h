// Process-wide objects, made on first use and kept in one registry that can be emptied.
#pragma once

namespace domovane {

class Singletons {
 public:
  // Destroys every singleton, the youngest first. The next o() of each makes a fresh one.
  static void Reset();

 private:
  template <class T>
  friend class Singleton;
  static void Register(void (*destroy)());
};

// T needs a public default constructor that does not call T::o().
template <class T>
class Singleton {
 public:
  static T& o() {
    if (!_instance) {
      _instance = new T();
      Singletons::Register(&DestroyInstance);
    }
    return *_instance;
  }

  // The instance if there is one; for destructors, which should not bring a singleton back.
  static T* existing() { return _instance; }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

  static void DestroyInstance() {
    delete _instance;
    _instance = nullptr;
  }

 private:
  static inline T* _instance = nullptr;
};

}  // namespace domovane
