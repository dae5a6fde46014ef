#include "net/message_queue.h"

#include "base/log.h"
#include "platform/engine/application.h"

namespace domovane {

void CNetMessageQueue::SetReceiver(Callback<const Message&> receiver) {
  _queue.clear();
  _receiver = std::move(receiver);
}

void CNetMessageQueue::Update() {
  for (int count = 0; count < kMessagesPerFrame && !_queue.empty(); ++count) {
    const Message message = std::move(_queue.front());
    _queue.pop_front();
    Guarded([&] { _receiver(message); });
  }
  // More than the frames before an idle loop dozes can hold would drain at its slower pace.
  if (!_queue.empty() && Application::Exists()) Application::Current().KeepPace();
}

}  // namespace domovane
