// Tells whoever steps the clock by hand that real time must pass before an answer can come.
#pragma once

#include <memory>

namespace domovane::io {

// How many name look-ups, connection attempts and HTTP transfers have no outcome yet.
int InFlight();

// Counts as one operation in flight for as long as it is held.
using FlightTicket = std::shared_ptr<const void>;
FlightTicket TakeFlightTicket();

}  // namespace domovane::io
