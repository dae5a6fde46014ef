// What the forms share that prove a mobile number by a texted code: registration, and the new password.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/event_collection.h"
#include "platform/ui/ui.h"

namespace domovane {

// Begins with "1" and has 11 characters; the server judges the rest.
bool IsMobileFormat(std::string_view mobile);
// Shows the tip for a password that will not do, and says whether it would. A change of password also
// wants the old one, which is only checked for being there.
bool CheckNewPassword(std::string_view password, std::string_view confirmation,
                      std::optional<std::string_view> oldPassword = std::nullopt);

// The 46 seconds after a code has been texted, during which the send button asks for no other. The wait
// is counted from the moment of the request, so it goes on while its screen is covered.
class ResendWait : public Owner {
 public:
  static constexpr std::int64_t kSeconds = 46;

  // `label` reads `readyText` until a code is sent, then counts down; `look` turns to its page "waiting".
  ResendWait(EventCollection& timers, ui::Object& label, ui::Controller& look, std::string readyText);

  bool running() const { return _saveTime != 0; }
  void Start();
  // For the screen's hiding and showing.
  void Pause();
  void Resume();

 private:
  void Tick();
  void Reset();

  EventCollection& _timers;
  ui::Object& _label;
  ui::Controller& _look;
  std::string _readyText;
  std::int64_t _saveTime = 0;  // Seconds since 1970 on the phone's clock; 0 while no wait runs.
};

}  // namespace domovane
