#include "platform/io/in_flight.h"

#include "base/singleton.h"

namespace domovane::io {
namespace {

// Every ticket is a copy of this one, so its use count does the counting.
struct Flights : Singleton<Flights> {
  FlightTicket original = std::make_shared<char>();
};

}  // namespace

int InFlight() {
  return static_cast<int>(Flights::o().original.use_count()) - 1;
}

FlightTicket TakeFlightTicket() {
  return Flights::o().original;
}

}  // namespace domovane::io
