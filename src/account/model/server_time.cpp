#include "account/model/server_time.h"

#include "framework/consts/net_msg_consts.h"
#include "framework/tools/time_convert.h"
#include "platform/engine/clock.h"

namespace domovane {

DateTime CDataServerTime::Now() const {
  return Clock::o().WallTime().AddMillis(_serverTimeDelta);
}

void CDataServerTime::OnEnter(const Param&) {
  AddNetListener(CNetMsgConsts::onServerTime, Bind(&CDataServerTime::OnServerTime));
}

void CDataServerTime::OnServerTime(const Json& push) {
  const std::int64_t serverTime = json::Long(push, "serverTime");
  if (serverTime <= 0) return;
  _serverTimeDelta = TimeConvert::GetTime(serverTime).unixMillis() - Clock::o().UnixMillis();
}

}  // namespace domovane
