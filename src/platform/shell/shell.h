// The way into the Android application that hosts the app, and the way its messages come back.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/callback.h"

namespace domovane::shell {

enum class Platform { Android, Ios, Desktop };

inline constexpr std::string_view kActivity = "com.velmora.Domovane.QELActivity";
inline constexpr std::string_view kPush = "com.velmora.getui.GetuiManager";
inline constexpr std::string_view kSpeech = "com.velmora.speech.Speech";
inline constexpr std::string_view kWifi = "com.velmora.wifi.WifiAdmin";
// The activity's window, as its "getWindow" answers it.
inline constexpr std::string_view kWindow = "android.view.Window";

// An argument or a result. A byte array crosses as a string; void and null as the empty state.
using Value = std::variant<std::monostate, bool, int, std::string>;
using Arguments = std::vector<Value>;

// Whatever hosts the app: the Android shell, or a stand-in for it.
class Host {
 public:
  virtual ~Host();

  virtual Platform platform() const = 0;
  // Calls `method` on the one instance of the class.
  virtual Value Call(std::string_view className, std::string_view method, const Arguments& arguments) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// Holds until the host is destroyed or the singletons are reset. Without one the platform is the desktop.
void SetHost(Host* host);
Platform CurrentPlatform();

// Hands the address to the system: the browser, or the dialler for "tel:".
void OpenUrl(const std::string& url);

// The one instance of a shell class. Off Android a call does nothing and answers its fallback.
class Object {
 public:
  constexpr explicit Object(std::string_view className) : _className(className) {}

  Value Call(std::string_view method, const Arguments& arguments = {}) const;

  template <class T>
  T Ask(std::string_view method, T fallback, const Arguments& arguments = {}) const {
    Value result = Call(method, arguments);
    T* answer = std::get_if<T>(&result);
    return answer ? std::move(*answer) : std::move(fallback);
  }

 private:
  std::string_view _className;
};

using Receiver = Callback<const std::string& /*method*/, const std::string& /*argument*/>;

// Sets who hears the host's messages; those sent while nobody listens are lost.
void SetReceiver(Receiver receiver);
// The host's side of a message. It is delivered between frames, in the order sent.
void SendMessage(std::string method, std::string argument = {});

}  // namespace domovane::shell
