// Screens are entered by id, so that no feature includes another's screens. The ids are declared in
// navigation/, and each feature binds its own in its Install(); see framework/scene/scene_module.h.
#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/callback.h"

namespace domovane {

class QELDirector;
class QELScene;
class SceneModuleBase;

// The parameter type of a screen that takes none.
struct NoParam {};

class AnyScreenId {
 public:
  AnyScreenId(std::string_view name, std::any (*defaultParam)());
  AnyScreenId(const AnyScreenId&) = delete;

  // Every id that the program declares.
  static const std::vector<const AnyScreenId*>& All();

  const std::string_view name;
  std::any (*const defaultParam)();
};

template <class P = NoParam>
struct ScreenId : AnyScreenId {
  explicit ScreenId(std::string_view name) : AnyScreenId(name, [] { return std::any(P()); }) {}
};

// In namespace domovane::screen: DOMOVANE_SCREEN(CModuleLogin); DOMOVANE_SCREEN(CModuleYuba, PanelParam);
#define DOMOVANE_SCREEN(id, ...) inline const ::domovane::ScreenId<__VA_ARGS__> id(#id)

class Screens {
 public:
  // An id that nothing binds logs an error, and the app stays where it is.
  template <class P>
  static void Enter(const ScreenId<P>& id, std::type_identity_t<P> param) {
    EnterAny(id, std::move(param));
  }
  static void Enter(const AnyScreenId& id) { EnterAny(id, id.defaultParam()); }
  // Shows the screen on `director`, when given, instead of the main one.
  static void EnterAny(const AnyScreenId& id, const std::any& param, QELDirector* director = nullptr);

  static bool IsBound(const AnyScreenId& id);
  // Whether its view exists, on top or covered.
  static bool IsOpen(const AnyScreenId& id) { return View(id) != nullptr; }
  static bool IsOnTop(const AnyScreenId& id);
  // Pops every screen above it. False, with nothing changed, when it is not open.
  static bool PopTo(const AnyScreenId& id);
  // Takes it off its stack, wherever it is.
  static void Remove(const AnyScreenId& id);
  // Pops the main director's top screen.
  static void Pop();

  static SceneModuleBase* Module(const AnyScreenId& id);
  static QELScene* View(const AnyScreenId& id);
  // The id that a view was entered by, if any.
  static const AnyScreenId* IdOf(const QELScene& view);

  // Told of each screen that is entered, once it is; the simulator's embedding sets it, to play the part
  // of the user who holds the hardware.
  static inline Callback<const AnyScreenId&, const std::any&> entered;
};

}  // namespace domovane
