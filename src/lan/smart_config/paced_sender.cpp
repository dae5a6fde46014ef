#include "lan/smart_config/paced_sender.h"

namespace domovane {

using std::chrono::steady_clock;

PacedSender::PacedSender() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

PacedSender::~PacedSender() {
  _thread.request_stop();
  _thread.join();
  while (!_waiting.empty()) SendOldest();
}

void PacedSender::Send(const std::vector<Datagram>& datagrams) {
  const std::scoped_lock lock(_mutex);
  while (!_waiting.empty()) SendOldest();
  _waiting.assign(datagrams.begin(), datagrams.end());
  _handedOver = steady_clock::now();
  _changed.notify_one();
}

void PacedSender::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
    const steady_clock::time_point batch = _handedOver;
    const auto due = batch + std::chrono::duration<double>(_waiting.front().delay);
    const bool replaced = _changed.wait_until(lock, stop, due, [&] { return _handedOver != batch; });
    if (!replaced && !stop.stop_requested() && !_waiting.empty()) SendOldest();
  }
}

// A datagram that cannot leave is as good as one that was lost: the code repeats.
void PacedSender::SendOldest() {
  const Datagram& datagram = _waiting.front();
  _socket.Send(datagram.target, std::string(datagram.length, '1'));
  _waiting.pop_front();
}

}  // namespace domovane
