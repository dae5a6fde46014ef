// Meters received messages into the frames, so that a burst of pushes cannot stall one.
#pragma once

#include <deque>

#include "base/callback.h"
#include "base/singleton.h"
#include "net/pomelo/message.h"

namespace domovane {

class CNetMessageQueue : public Singleton<CNetMessageQueue> {
 public:
  static constexpr int kMessagesPerFrame = 100;

  // Sets who gets the messages, and drops those that were meant for the one before.
  void SetReceiver(Callback<const Message&> receiver);

  void Enqueue(Message msg) { _queue.push_back(std::move(msg)); }
  bool empty() const { return _queue.empty(); }

  // Once a frame, by the engine.
  void Update();

 private:
  std::deque<Message> _queue;
  Callback<const Message&> _receiver;
};

}  // namespace domovane
