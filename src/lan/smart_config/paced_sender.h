// Spreads one frame's datagrams over the time until the next frame, on a thread of its own. What is due is
// decided on the engine's clock; the thread only keeps the datagrams from leaving in one burst.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/io/udp.h"

namespace domovane {

class PacedSender {
 public:
  struct Datagram {
    double delay = 0;  // In seconds from the call of Send().
    io::Endpoint target;
    int length = 0;
  };

  PacedSender();
  // Whatever still waits leaves at once: its group has taken its address already.
  ~PacedSender();

  // Whatever still waits from the last call leaves first, at once.
  void Send(const std::vector<Datagram>& datagrams);

 private:
  void Run(const std::stop_token& stop);
  void SendOldest();

  io::UdpSender _socket;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<Datagram> _waiting;
  std::chrono::steady_clock::time_point _handedOver;
  std::jthread _thread;  // Last, so that it ends first.
};

}  // namespace domovane
