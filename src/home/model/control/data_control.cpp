#include "home/model/control/data_control.h"

#include "base/log.h"
#include "framework/consts/request_urls.h"
#include "home/model/consts.h"
#include "home/model/control/commands.h"
#include "net/net_return.h"

namespace domovane {

void CDataControl::OnEnter(const Param&) {
  _controlData = FromJson<JsonArray>(LoadData(CDataConsts::KDataControlElec));
}

PanelParam CDataControl::ParamFor(const DModelMainDeviceInfo& device) const {
  return {.data = device.ShallowCopy(), .type = _enterType, .lightControl = device.subDevices};
}

void CDataControl::RequestControlElec(JsonObject param) {
  CLog::Debug("----------" + json::Write(param));
  const auto onReply = [](const Json& reply) {
    CLog::Debug("开关之后数据回调---------" + json::Write(reply));
    CNetReturn::Succeeded(reply);
  };
  Request(CAppRequestUrlConfig::remoteControll, std::move(param), onReply, Busy::Shown);
}

}  // namespace domovane
