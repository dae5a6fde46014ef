#include "account/screens/code_form.h"

#include <cmath>

#include "base/text.h"
#include "framework/dialogs/tips.h"
#include "platform/engine/clock.h"

namespace domovane {
namespace {

constexpr int kMobileLength = 11;
constexpr int kShortestPassword = 8;

// Whole seconds, a half going to the even neighbour.
std::int64_t Now() {
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(Clock::o().UnixMillis()) / 1000));
}

}  // namespace

bool IsMobileFormat(std::string_view mobile) {
  return text::Length(mobile) == kMobileLength && mobile.starts_with('1');
}

bool CheckNewPassword(std::string_view password, std::string_view confirmation,
                      std::optional<std::string_view> oldPassword) {
  const bool missing = password.empty() || confirmation.empty() || (oldPassword && oldPassword->empty());
  const char* problem = missing                                      ? "密码不能为空!"
                        : text::Length(password) < kShortestPassword ? "密码不少于八个字符!"
                        : password != confirmation                   ? "两次输入密码不一致!"
                                                                     : nullptr;
  if (problem) Tips::Show(problem);
  return problem == nullptr;
}

ResendWait::ResendWait(EventCollection& timers, ui::Object& label, ui::Controller& look,
                       std::string readyText)
    : _timers(timers), _label(label), _look(look), _readyText(std::move(readyText)) {}

void ResendWait::Start() {
  _saveTime = Now();
  Resume();
}

void ResendWait::Pause() {
  _timers.RemoveTimer(Bind(&ResendWait::Tick));
}

void ResendWait::Resume() {
  if (!running()) return Reset();
  Tick();
  if (running()) _timers.AddTimerForever(1, Bind(&ResendWait::Tick));
}

void ResendWait::Tick() {
  const std::int64_t second = _saveTime + kSeconds - Now();
  if (second <= 0) return Reset();
  _label.SetText("等待 " + std::to_string(second));
  _look.SetPage("waiting");
}

void ResendWait::Reset() {
  Pause();
  _saveTime = 0;
  _label.SetText(_readyText);
  _look.SetPage("ready");
}

}  // namespace domovane
