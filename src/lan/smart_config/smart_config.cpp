#include "lan/smart_config/smart_config.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "bridge/wifi_manager.h"
#include "framework/config/application_config.h"
#include "framework/consts/event_consts.h"
#include "framework/core/event_bus.h"
#include "lan/smart_config/esp_touch.h"
#include "lan/smart_config/paced_sender.h"
#include "platform/engine/clock.h"
#include "platform/engine/timers.h"

namespace domovane {
namespace {

// In seconds.
constexpr double kInterval = 0.008;
constexpr double kGuideTime = 2;
constexpr double kDataTime = 4;
constexpr double kSendingTime = 45;
constexpr double kWaitingTime = 15;
constexpr double kMostCatchUp = 0.25;  // What a stalled frame missed beyond this is not sent late.

// Each group goes to another multicast address, so that no router takes it for a repeat.
class Targets : public Singleton<Targets> {
 public:
  io::Endpoint Next() {
    constexpr int kCount = 100;
    _n = _n % kCount + 1;
    const CApplicationConfig& config = CApplicationConfig::o();
    return {text::ReplaceAll(config.SMART_CONFIG_ADDR, "n", std::to_string(_n)), config.SMART_CONFIG_PORT};
  }

 private:
  int _n = 0;
};

}  // namespace

class SmartConfig::Task : public Owner {
 public:
  using Done = Callback<const std::optional<std::string>&>;

  Task(esp_touch::Code code, Done done)
      : _code(std::move(code)),
        _done(std::move(done)),
        _listener({.local = {CApplicationConfig::o().LAN_LISTEN_ADDR,
                             CApplicationConfig::o().SMART_CONFIG_ANSWER_PORT}},
                  Bind(&Task::OnDatagram)) {
    Timers::o().AddFrame(Bind(&Task::OnFrame));
  }

 private:
  void OnFrame() {
    if (!_listener.isBound()) {
      CLog::Error("Cannot listen for smart-config answers: " + _listener.error());
      return _done(std::nullopt);
    }
    const double elapsed = Clock::o().Now() - _start;
    if (elapsed >= kSendingTime + kWaitingTime) return _done(std::nullopt);
    _sender.Send(DueBy(std::min(elapsed, kSendingTime)));
  }

  std::vector<PacedSender::Datagram> DueBy(double time) {
    const double from = std::max(_covered, time - kMostCatchUp);
    _covered = time;
    std::vector<PacedSender::Datagram> due;
    for (_due = std::max(_due, from); _due < time; _due += kInterval) {
      if (_group.empty()) StartGroup();
      due.push_back({_due - from, _target, _group.front()});
      _group = _group.subspan(1);
    }
    return due;
  }

  void StartGroup() {
    const bool guiding = std::fmod(_due, kGuideTime + kDataTime) < kGuideTime;
    _group = guiding ? esp_touch::Code::Guide() : _code.NextData();
    _target = Targets::o().Next();
  }

  void OnDatagram(const io::Datagram& datagram) {
    const std::optional<esp_touch::Answer> answer = _code.ReadAnswer(datagram.bytes);
    if (!answer) return;
    CLog::Debug("smartConfig success!  ip：" + answer->address + "    bssid：" + answer->mac);
    _done(answer->address);
  }

  esp_touch::Code _code;
  Done _done;  // Destroys the task.
  io::UdpSocket _listener;
  PacedSender _sender;
  const double _start = Clock::o().Now();
  double _covered = 0;  // Like `_due`, in seconds from the start.
  double _due = 0;
  std::span<const int> _group;  // What is left of it.
  io::Endpoint _target;
};

SmartConfig::SmartConfig() = default;
SmartConfig::~SmartConfig() = default;

void SmartConfig::smartConnect(const std::string& apSsid, const std::string& apBssid,
                               const std::string& apPassword) {
  CLog::Debug(" ----starting smartconfig---- " + apSsid + " " + apBssid);
  _mEsptouchTask.reset();
  Timers::o().Remove(Bind(&SmartConfig::Report, std::nullopt));
  auto code = esp_touch::Code::For({apSsid, apBssid, apPassword, GetIP()});
  if (!code) return Finish(std::nullopt);
  CLog::Debug(" ----starting smartconfig  Connect----");
  _mEsptouchTask = std::make_unique<Task>(std::move(*code), Bind(&SmartConfig::Finish));
}

void SmartConfig::stopConnect() {
  if (_mEsptouchTask) Finish(std::nullopt);
}

std::string SmartConfig::GetIP() {
  return WifiManager::o().GetLocalInetAddress();
}

void SmartConfig::Finish(const std::optional<std::string>& address) {
  Timers::o().Add(Timers::kNextFrame, 1, Bind(&SmartConfig::Report, address));
  _mEsptouchTask.reset();
}

void SmartConfig::Report(const std::optional<std::string>& address) {
  if (address) return Broadcast(CEventConsts::SmartConfigSuccess, *address);
  Broadcast(CEventConsts::SmartConfigFail);
}

}  // namespace domovane
