// The server's clock, kept as an offset from the phone's. Read it through TimeConvert::Now().
#pragma once

#include "base/date_time.h"
#include "framework/store/data_module.h"

namespace domovane {

class CDataServerTime : public CDataModuleBase<CDataServerTime> {
 public:
  CDataServerTime() : CDataModuleBase("CDataServerTime") {}

  DateTime Now() const;

 private:
  void OnEnter(const Param&) override;
  void OnServerTime(const Json& push);

  std::int64_t _serverTimeDelta = 0;  // Milliseconds. It outlasts a logout.
};

}  // namespace domovane
