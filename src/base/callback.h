// Callbacks that can be found again by key and that fall silent when their owner is gone.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace domovane {

// Which callback this is, and whose. Two bindings of one member function to one object are equal; a
// lambda equals only its own copies.
class CallbackKey {
 public:
  CallbackKey() = default;

  static CallbackKey Unique();

  template <class Pointer>
  static CallbackKey Of(const void* object, Pointer function) {
    CallbackKey key;
    static_assert(sizeof function <= sizeof key._function);
    key._object = object;
    std::memcpy(key._function, &function, sizeof function);
    return key;
  }

  bool operator==(const CallbackKey&) const = default;

 private:
  const void* _object = nullptr;
  std::uintptr_t _function[2] = {};
};

// Expires when its owner is disposed or destroyed.
using Lifetime = std::weak_ptr<const void>;

// What Bind() and Unowned() return. It converts to any Callback whose arguments the function takes,
// and to any Callback at all when the function takes none.
template <class Function>
struct Bound {
  Function function;
  CallbackKey key;
  Lifetime owner;
};

namespace detail {
Lifetime Forever();

template <class T, class Method>
struct MethodCall {
  T* object;
  Method method;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype((object->*method)(std::forward<Args>(args)...)) {
    return (object->*method)(std::forward<Args>(args)...);
  }
};
}  // namespace detail

// For a lambda whose captures are certain to outlive every call: values, singletons, a test's locals.
template <class Function>
Bound<Function> Unowned(Function function) {
  return {std::move(function), CallbackKey::Unique(), detail::Forever()};
}

// The base of everything that hands out callbacks into itself.
class Owner {
 public:
  Owner() = default;
  // A copy is an owner of its own; the original's callbacks stay with the original.
  Owner(const Owner&) {}
  Owner& operator=(const Owner&) { return *this; }

  // Bind(&View::OnTap), or with leading arguments, Bind(&View::Select, 2). Those are not part of the key.
  template <class T, class Method, class... Leading>
  auto Bind(Method T::*method, Leading... leading) {
    T* self = static_cast<T*>(this);
    const CallbackKey key = CallbackKey::Of(this, method);
    if constexpr (sizeof...(Leading) == 0) {
      return Bound<detail::MethodCall<T, Method T::*>>{{self, method}, key, _lifetime};
    } else {
      auto call = std::bind_front(method, self, std::move(leading)...);
      return Bound<decltype(call)>{std::move(call), key, _lifetime};
    }
  }

  template <class Function>
  requires std::is_class_v<Function> Bound<Function> Bind(Function function) {
    return {std::move(function), CallbackKey::Unique(), _lifetime};
  }

  Lifetime lifetime() const { return _lifetime; }

 protected:
  ~Owner() = default;

  // Silences every callback bound to this owner, for good.
  void EndLifetime() { _lifetime.reset(); }

 private:
  std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

// The part of a Callback that does not depend on its arguments.
class CallbackBase {
 public:
  // False when empty and once the owner is gone.
  explicit operator bool() const { return !_owner.expired(); }
  bool operator==(const CallbackBase& other) const { return _key == other._key; }

  const CallbackKey& key() const { return _key; }
  const Lifetime& owner() const { return _owner; }
  bool takesArguments() const { return _takesArguments; }

 protected:
  // Out of line, so that each lambda does not instantiate a shared pointer of its own.
  static std::shared_ptr<void> Hold(void* function, void (*destroy)(void*));

  std::shared_ptr<void> _function;
  CallbackKey _key;
  Lifetime _owner;
  bool _takesArguments = false;
};

// Calling one that is empty, or whose owner is gone, does nothing. A lambda with captures must say
// whose it is, through Bind() or Unowned(), so that a dangling `this` does not compile.
template <class... Args>
class Callback : public CallbackBase {
  template <class Function>
  static constexpr bool kFits = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires kFits<Function> Callback(Bound<Function> bound) {
    _function = Hold(new Function(std::move(bound.function)), &Delete<Function>);
    _key = bound.key;
    _owner = std::move(bound.owner);
    _takesArguments = std::is_invocable_v<Function&, Args...>;
    _call = [](void* function, [[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        (*static_cast<Function*>(function))(std::forward<Args>(args)...);
      } else {
        (*static_cast<Function*>(function))();
      }
    };
  }

  template <class Lambda>
  requires(std::is_empty_v<Lambda>&& kFits<Lambda>) Callback(Lambda lambda) : Callback(Unowned(lambda)) {}

  template <class Result, class... Own>
  requires kFits<Result (*)(Own...)> Callback(Result (*function)(Own...))
      : Callback(Bound<Result (*)(Own...)>{function, CallbackKey::Of(nullptr, function), detail::Forever()}) {
  }

  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<void> running = _function;  // The call may overwrite this very callback.
    _call(running.get(), std::forward<Args>(args)...);
  }

 private:
  template <class Function>
  static void Delete(void* function) {
    delete static_cast<Function*>(function);
  }

  void (*_call)(void*, Args...) = nullptr;
};

}  // namespace domovane
