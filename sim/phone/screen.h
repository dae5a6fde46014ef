// What the phone itself shows over the app, as its system would: a notice at the top of the screen (a text
// message, a page handed to the browser, a download that the shell started), and the dialler that a number
// rises in. The app's screens draw none of it. Each notice is also a line on the terminal, where a
// real window has no other way to see what the phone was handed.
#pragma once

#include <string>
#include <string_view>

namespace domovane::sim {

class Simulator;

class PhoneScreen {
 public:
  // The pages of the notice, each with the app's glyph.
  enum class App { Messages, Browser, Downloads };

  explicit PhoneScreen(Simulator&) {}

  // At the top of the screen for a few seconds, or until a tap. A second notice takes the first's place.
  void Notify(App app, std::string_view source, std::string_view title, std::string_view text);
  // A text message has come: the cloud's code, which the user reads off the notice.
  void ReceiveText(std::string_view sender, std::string_view body);
  // What the system does with an address that an app hands it: the dialler for "tel:", else the browser.
  void Open(std::string_view url);
  void Dial(std::string_view number);
};

// Shows what the phone's system opens for the shell's calls.
void InstallPhoneScreen(Simulator& sim);

}  // namespace domovane::sim
