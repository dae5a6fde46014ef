// A password page's start and end times, picked on the time wheels one at a time.
#pragma once

#include <string>

#include "base/events.h"
#include "navigation/lock.h"

namespace domovane::locks {

class TimePicking {
 public:
  // Opens the wheels on the time shown: 1 the start, 2 the end.
  void Pick(int type, const std::string& shown);
  // The wheels' confirmed choice, when this page opened them; another page's choice is not this page's.
  const LockTimeChoice* Take(const EventContext& event);

 private:
  bool _picking = false;
};

}  // namespace domovane::locks
