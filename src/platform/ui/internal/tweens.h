// The running tweens.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/tween.h"

namespace domovane::ui {

// Keeps the running tweens alive by shared ownership; Clear empties the list before releasing
// them, so their destructors find it already empty.
class Tweens {
 public:
  void Add(std::shared_ptr<Tween::State> tween) { _running.push_back(std::move(tween)); }
  void Tick();
  void Clear() { std::exchange(_running, {}).clear(); }
  bool idle() const;

 private:
  std::vector<std::shared_ptr<Tween::State>> _running;
};

}  // namespace domovane::ui
