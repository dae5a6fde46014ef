// The phone's live camera. It looks at a desk with a few sample labels on it, which a tap on its picture
// turns it to one after the other, and at whatever label a command holds before it.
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

  // Holds the code of `text` before the camera until it next stops; after that it sees nothing. Until this
  // is first called, each tap on the picture turns the camera to the next label on the desk (a new hub, a
  // unit of each generation, a V2 switch panel and the family account's person code), which it reads once
  // it has focused, so that the app can be tried by hand.
  void Show(std::string text);
  void SetState(State state);
  bool playing() const;

 private:
  class Lens;
  std::shared_ptr<Lens> _lens;
};

}  // namespace domovane::sim
