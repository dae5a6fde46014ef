// What the robustness runs share: their seed and their length.
//
// Each run is repeatable from its seed. In the environment, ROBUST_SEED=N repeats a run with another seed,
// ROBUST_LONG=1 makes every run long, and ROBUST_TRACE=1 prints each step.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/json.h"
#include "tests/support/journey.h"

namespace domovane::robust {

inline bool Long() {
  const char* value = std::getenv("ROBUST_LONG");
  return value && *value && std::string(value) != "0";
}

inline double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// ROBUST_TRACE=1 prints each step.
inline bool Tracing() {
  const char* value = std::getenv("ROBUST_TRACE");
  return value && *value && std::string(value) != "0";
}

// `brief` steps in ./test, `lengthy` when long.
inline int Steps(int brief, int lengthy) {
  return Long() ? lengthy : brief;
}

inline std::uint32_t Seed(std::uint32_t fallback = 1) {
  const char* value = std::getenv("ROBUST_SEED");
  return value && *value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : _engine(seed) {}
  // One of many streams of a seed, such as one a step: what one step draws does not shift the next.
  Random(std::uint32_t seed, std::uint32_t stream) : _engine(SeedOf(seed, stream)) {}

  // In [0, count).
  std::size_t Below(std::size_t count) {
    return count ? std::uniform_int_distribution<std::size_t>(0, count - 1)(_engine) : 0;
  }
  double Between(double least, double most) { return std::uniform_real_distribution(least, most)(_engine); }
  bool Chance(double share) { return Between(0, 1) < share; }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return from[Below(from.size())];
  }
  std::mt19937& engine() { return _engine; }

  // Text of the kinds that users and peers send: Chinese, ASCII, marks that need escaping, emoji, nothing,
  // very long.
  std::string Text();
  // Some other value, of any type.
  Json Value();
  // Changes, removes or adds one member somewhere in `value`, or replaces it whole.
  void Mutate(Json& value);
  // Flips, cuts, repeats or inserts bytes.
  std::string MutateBytes(std::string bytes);
  std::string Bytes(std::size_t most) {
    std::string bytes(Below(most + 1), '\0');
    for (char& byte : bytes) byte = static_cast<char>(Below(256));
    return bytes;
  }

 private:
  static std::mt19937 SeedOf(std::uint32_t seed, std::uint32_t stream) {
    std::seed_seq sequence{seed, stream};
    return std::mt19937(sequence);
  }

  std::mt19937 _engine;
};

// Ends the run when the main loop stops coming round, which would otherwise hang it with nothing told: once
// `seconds` of real time pass with no Beat(), it prints what `tell` gives and aborts. `tell` runs on the
// watchdog's thread, while the main one is stuck.
class Watchdog {
 public:
  Watchdog(double seconds, std::function<std::string()> tell)
      : _seconds(seconds), _tell(std::move(tell)), _thread([this] { Watch(); }) {}
  Watchdog(const Watchdog&) = delete;
  ~Watchdog() {
    {
      std::lock_guard lock(_mutex);
      _ended = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  void Beat() { _beat = MonotonicSeconds(); }

 private:
  void Watch() {
    std::unique_lock lock(_mutex);
    while (!_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return _ended; })) {
      const double silent = MonotonicSeconds() - _beat;
      if (silent < _seconds) continue;
      fmt::print(stderr, "the main loop has not come round for {:.0f} s\n{}\n", silent, _tell());
      std::fflush(stderr);
      std::abort();
    }
  }

  const double _seconds;
  const std::function<std::string()> _tell;
  std::atomic<double> _beat = MonotonicSeconds();
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _ended = false;
  std::thread _thread;  // Last, so that it starts once the rest is made.
};

// A journey whose screens are not pictures of the app: it saves no screenshots, and after each action only
// lets replies arrive.
class QuietJourney : public Journey {
 protected:
  // The simulator draws from the run's seed too, so that a seed repeats what the cloud chose.
  QuietJourney() : Journey(Seed()) {}

  void BeforeAction(std::string_view) override {}
  void AfterAction() override {
    for (int i = 0; i < 5; ++i) Frame();
  }
};

}  // namespace domovane::robust
