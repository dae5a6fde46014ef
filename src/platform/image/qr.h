// Draws QR codes, and finds them in pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/callback.h"
#include "platform/io/in_flight.h"
#include "platform/ui/picture.h"

namespace domovane::qr {

// Null for a text that is empty or too long for a code. A size too small for the code is exceeded.
ui::PicturePtr Encode(std::string_view text, int width, int height);
std::optional<std::string> Decode(const ui::Picture& picture);

// One Decode() on a thread of its own, answered on the main thread. Destroying it drops the answer.
class Decoding : public Owner {
 public:
  using Done = Callback<const std::optional<std::string>&>;

  // `done` may destroy this object.
  Decoding(ui::PicturePtr picture, Done done);

 private:
  void Finish();

  Done _done;
  io::FlightTicket _ticket = io::TakeFlightTicket();
  std::optional<std::string> _text;
  std::jthread _thread;  // Last, so that it is joined before what it writes is gone.
};

}  // namespace domovane::qr
