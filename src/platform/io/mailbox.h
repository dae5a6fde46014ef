// Carries the results of one socket or transfer into the frame, for as long as that socket lives.
#pragma once

#include "platform/engine/timers.h"

namespace domovane::io {

class Mailbox : Owner {
 public:
  // The handler is copied, so it may destroy the socket that it listens to.
  template <class Handler, class... Args>
  void Post(const Handler& handler, Args... args) {
    if (handler) FrameQueue::o().Post(Bind([handler, ... args = std::move(args)] { handler(args...); }));
  }
};

}  // namespace domovane::io
