// Works the running app from outside, as a user would: through real pointer and key events.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/application.h"
#include "platform/ui/inspect.h"

namespace domovane {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A target is the end of a child path ("content/confirmButton", "list/2"), "text:" and part of a shown text,
// or "text=" and a whole one. The topmost match wins. What cannot be done throws DriverError.
class Driver {
 public:
  enum class Pace {
    RealTime,
    Stepped,  // The clock jumps from frame to frame, and stands still while real I/O is under way.
  };

  static constexpr double kPatience = 5;

  explicit Driver(Pace pace) : _pace(pace) {}
  virtual ~Driver() = default;

  // Each waits for transitions to end, then acts on the target's centre.
  void Tap(std::string_view target) { Hold(target, 0); }
  void Hold(std::string_view target, double seconds);
  void Drag(std::string_view target, double dx, double dy);
  // Replaces an input's text.
  void Type(std::string_view target, std::string_view text);
  void Back();

  void Frame();
  void Wait(double seconds);
  // Runs frames until the condition holds; false when `seconds` pass first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kPatience);
  void Until(std::string_view target, double seconds = kPatience);
  // Waits until nothing moves and the app takes touches.
  void Settle();

  // The topmost match, preferring one that is within view.
  static std::optional<ui::inspect::Shown> Find(std::string_view target);
  static bool Shows(std::string_view target);

 protected:
  // Around each of the user's actions. The target is empty for the back key.
  virtual void BeforeAction(std::string_view /*target*/) {}
  virtual void AfterAction() {}

 private:
  ui::inspect::Shown Aim(std::string_view target);
  void Touch(ui::Point point, double seconds);
  void AwaitIo();

  Pace _pace;
  bool _ioStalled = false;
};

}  // namespace domovane
