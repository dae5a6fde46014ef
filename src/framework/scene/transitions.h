// How one scene gives way to the next.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "platform/ui/tween.h"

namespace domovane {

class QELScene;
namespace ui {
class Object;
}

// Distances are in stage widths.
struct ScreenTransitionBase {
  enum class Kind { None, Push, Pop, Left, Right };

  Kind kind;
  double newFrom = 0;
  double prevTo = 0;
  int prevEasePower = 3;  // Out-cubic; 2 is out-quad.

  bool operator==(const ScreenTransitionBase&) const = default;
};

inline constexpr ScreenTransitionBase ScreenTransitionNone{ScreenTransitionBase::Kind::None};
inline constexpr ScreenTransitionBase ScreenTransitionSlidePush{ScreenTransitionBase::Kind::Push, 1, -0.5};
inline constexpr ScreenTransitionBase ScreenTransitionSlidePop{ScreenTransitionBase::Kind::Pop, -0.5, 1};
inline constexpr ScreenTransitionBase ScreenTransitionSlideLeft{ScreenTransitionBase::Kind::Left, 1, -1, 2};
inline constexpr ScreenTransitionBase ScreenTransitionSlideRight{ScreenTransitionBase::Kind::Right, -1, 1};

// One run of a transition: the previous scene's out step, then the new scene's in step. A slide moves both
// scenes in one of those steps, while the new scene's top bar stands still and fades in.
class TransitionRun : public Owner {
 public:
  TransitionRun(const ScreenTransitionBase& transition, QELScene& prevScene, QELScene& newScene)
      : _transition(transition), _prevScene(prevScene), _newScene(newScene) {}

  void tween(Callback<> callback);
  // Puts the scenes where the transition leaves them and silences it, without calling back.
  void Cut();

 private:
  // A part of the top bar, and how much of the scene's movement it shares.
  struct BarPart {
    ui::Object* object;
    double x;
    double stageX;
    double follows;
    double fadeSeconds;
  };

  void tween1();
  void tween2();
  void Slide(Callback<> callback);
  void TakeTopBars();
  void Draw(double seconds);
  void Settle();

  ScreenTransitionBase _transition;
  QELScene& _prevScene;
  QELScene& _newScene;
  Callback<> _callback;
  std::vector<BarPart> _newBar;
  std::vector<ui::Object*> _hiddenBar;
};

}  // namespace domovane
