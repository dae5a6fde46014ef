#include "framework/scene/transitions.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "framework/config/application_config.h"
#include "framework/view/scene.h"
#include "platform/engine/timers.h"
#include "platform/ui/stage.h"

namespace domovane {
namespace {

using Kind = ScreenTransitionBase::Kind;

constexpr double kSlideSeconds = 0.4;

ui::Object* FindBarPart(QELScene& scene, std::string_view name) {
  if (scene.isDisposed()) return nullptr;
  ui::Object* part = scene.FindChild(name);
  return part ? part : scene.content().FindChild(name);
}

double EaseOut(double t, int power) {
  return 1 - std::pow(1 - t, power);
}

// On a whole pixel of the window. Text drawn in software keeps a picture of each glyph for each position
// within a pixel that it has been drawn at, so a slide through fractions of pixels would fill it with
// pictures that are never let go.
double Snapped(double x) {
  const double scale = ui::Stage::o().contentScale();
  return std::round(x * scale) / scale;
}

}  // namespace

void TransitionRun::tween(Callback<> callback) {
  _callback = std::move(callback);
  if (_transition.kind == Kind::None) {
    _newScene.SetX(0);
    return tween1();
  }
  // Until the next frame, where the slide begins, a scene that slides in above the other waits beside the
  // stage, where it shows nothing: hidden and shown again, it had Qt tell every item in it twice, a tenth of
  // a panel's opening. One that a pop uncovers is hidden, since it lies below, where Qt's software renderer
  // would draw some of its parts above the scene that leaves in the frame that brings it back.
  if (_transition.kind == Kind::Pop || _prevScene.hasCustomOutAnim || _newScene.hasCustomInAnim) {
    _newScene.SetVisible(false);
  } else {
    _newScene.SetX(Snapped(CApplicationConfig::o().STAGE_WIDTH));
  }
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&TransitionRun::tween1));
}

void TransitionRun::Cut() {
  EndLifetime();
  _newScene.SetVisible(true);
  Settle();
}

void TransitionRun::tween1() {
  _newScene.SetVisible(true);
  if (_prevScene.hasCustomOutAnim) {
    _newScene.SetX(0);
    _prevScene.CustomOutAnim(&_newScene, Bind(&TransitionRun::tween2));
  } else if (_transition.kind == Kind::Pop) {
    Slide(Bind(&TransitionRun::tween2));
  } else {
    tween2();
  }
}

void TransitionRun::tween2() {
  if (_newScene.hasCustomInAnim) {
    _newScene.SetX(0);
    _newScene.CustomInAnim(&_prevScene, _callback);
  } else if (_transition.kind == Kind::None || _transition.kind == Kind::Pop) {
    _callback();
  } else {
    Slide(_callback);
  }
}

void TransitionRun::Slide(Callback<> callback) {
  _newScene.SetX(0);
  TakeTopBars();
  Draw(0);
  ui::Tween::Start(0, kSlideSeconds, kSlideSeconds, Bind(&TransitionRun::Draw))
      .SetEase(ui::Ease::Linear)
      .OnComplete(std::move(callback));
}

void TransitionRun::TakeTopBars() {
  const auto hide = [this](std::string_view name) {
    if (ui::Object* part = FindBarPart(_prevScene, name); part && part->alpha() == 1) {
      part->SetAlpha(0);
      _hiddenBar.push_back(part);
    }
  };
  const auto hold = [this](std::string_view name, double follows, double fadeSeconds) {
    ui::Object* part = FindBarPart(_newScene, name);
    if (part) _newBar.push_back({part, part->x(), part->ToStage({}).x, follows, fadeSeconds});
    return part != nullptr;
  };

  if (_transition.kind == Kind::Left) {
    for (const char* name : {"topbar", "topbar_bg", "topbar_title"}) hide(name);
  }
  const bool popping = _transition.kind == Kind::Pop;
  const bool hasBar = (!popping || FindBarPart(_prevScene, "topbar")) && hold("topbar", 0, 0.2);
  if (popping && hasBar) hide("topbar");
  if (hasBar) hold("topbar_bg", 0, 0);
  const bool hasTitle = hold("topbar_title", 0.25, kSlideSeconds);

  if (_transition.kind == Kind::Push && !hasBar) CLog::Debug("gObject  topbar==null");
  if (_transition.kind == Kind::Push && !hasTitle) CLog::Debug("text  topbar_titletopbar_title==null");
}

void TransitionRun::Draw(double seconds) {
  const double width = CApplicationConfig::o().STAGE_WIDTH;
  const double t = seconds / kSlideSeconds;
  const double x = Snapped(_transition.newFrom * width * (1 - EaseOut(t, 3)));
  _newScene.SetX(x);
  if (_prevScene.onStage()) {
    _prevScene.SetX(Snapped(_transition.prevTo * width * EaseOut(t, _transition.prevEasePower)));
  }
  // By way of the stage, so that it does not matter which part lies inside which.
  for (const BarPart& part : _newBar) {
    ui::Object& object = *part.object;
    object.SetX(Snapped(object.x() + part.stageX + part.follows * x - object.ToStage({}).x));
    if (part.fadeSeconds > 0) object.SetAlpha(std::pow(std::min(seconds / part.fadeSeconds, 1.0), 3));
  }
}

void TransitionRun::Settle() {
  _newScene.SetX(0);
  for (const BarPart& part : _newBar) {
    part.object->SetX(part.x);
    if (part.fadeSeconds > 0) part.object->SetAlpha(1);
  }
  for (ui::Object* part : _hiddenBar) part->SetAlpha(1);
}

}  // namespace domovane
