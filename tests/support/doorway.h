// Stands in for a screen of another feature in a journey, and keeps what it was last entered with.
#pragma once

#include <memory>

#include "framework/scene/scene_module.h"

namespace domovane {

class Doorway : public CModuleBase {
 public:
  explicit Doorway(std::shared_ptr<Param> entered) : CModuleBase("Doorway"), _entered(std::move(entered)) {}

  // Before the app starts, since an id keeps its first binding. The parameter is empty until it is entered.
  static std::shared_ptr<Param> Watch(const AnyScreenId& id) {
    auto entered = std::make_shared<Param>();
    BindStandIn(id, std::make_unique<Doorway>(entered));
    return entered;
  }

 private:
  void OnEnter(const Param& param) override { *_entered = param; }

  std::shared_ptr<Param> _entered;
};

}  // namespace domovane
