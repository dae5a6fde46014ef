// The data modules of a television and a set-top box, which also fetch the channels that they list. The
// older television board and its pages share the television's.
#pragma once

#include <string>
#include <vector>

#include "framework/consts/request_urls.h"
#include "home/model/control/command_sender.h"
#include "home/model/records/device.h"
#include "net/net_return.h"
#include "panels/media/consts.h"

namespace domovane {

using Channels = std::vector<DModelChannel>;

class TunerSender : public CommandSender {
 public:
  using CommandSender::CommandSender;

  // Raises KDataGetTVChannelList. Without a device there is nothing to ask for.
  void GetChannelList() {
    if (!_controlData || _controlData->_id.empty()) return;
    Request<Channels>(CAppRequestUrlConfig::getChannelList, {{"deviceId", _controlData->_id}},
                      Bind(&TunerSender::OnChannelList, _controlData->_id), Busy::Hidden);
  }

  Channels channelList;

 private:
  void OnChannelList(const std::string& deviceId, const ResponseData<Channels>& reply) {
    if (!CNetReturn::NotFailed(reply)) return;
    // By now the panel may show another device, whose channels these are not.
    if (!_controlData || _controlData->_id != deviceId) return;
    channelList = reply.data;
    Broadcast(CDataConsts::KDataGetTVChannelList);
  }
};

// A television is only ever sent single keys, so its row names no state.
class CDataTV : public TunerSender, public Singleton<CDataTV> {
 public:
  CDataTV() : TunerSender({"CDataTV", CDataConsts::KDataTV}) {}
};

class CDataSetTopBox : public TunerSender, public Singleton<CDataSetTopBox> {
 public:
  CDataSetTopBox() : TunerSender({"CDataSetTopBox", CDataConsts::KDataSetTopBox, kStatusOnly}) {}
};

}  // namespace domovane
