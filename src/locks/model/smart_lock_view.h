// The lock's command sender: opening the door and the password switch travel as one command, with the token.
#pragma once

#include "home/model/control/command_sender.h"

namespace domovane {

class CDataSmartLockView : public CDataControlBase<CDataSmartLockView> {
 public:
  CDataSmartLockView();

 private:
  void _RealSendData() override;
  void onRemoteData(const Json& reply);
};

}  // namespace domovane
