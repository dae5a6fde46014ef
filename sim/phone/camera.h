// The phone's live camera. It looks at a desk, and at whatever label is held before it.
#pragma once

#include <memory>

#include "platform/camera/camera.h"

namespace domovane::sim {

class Simulator;

class PhoneCamera {
 public:
  enum class State { Working, FrontOnly, Broken };

  explicit PhoneCamera(Simulator&);

  // Offers itself to an app that is about to start.
  void Attach();

  // Holds the code of `text` before the camera until it next stops. Until this is first called, a new hub's
  // label comes into view a few seconds into every scan, so that the app can be tried by hand.
  void Show(std::string text);
  void SetState(State state);
  bool playing() const;

 private:
  class Lens;
  std::shared_ptr<Lens> _lens;
};

}  // namespace domovane::sim
