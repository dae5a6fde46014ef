#include "locks/model/smart_lock_view.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "locks/model/consts.h"
#include "locks/model/smart_lock.h"
#include "navigation/lock.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr SenderRow kDataSmartLockView{"CDataSmartLockView", CDataConsts::KDataSmartLock};

}  // namespace

CDataSmartLockView::CDataSmartLockView() : CDataControlBase(kDataSmartLockView) {}

void CDataSmartLockView::_RealSendData() {
  const std::string& token = CDataSmartLock::o().getLockToken();
  const JsonArray props{
      JsonObject{{"name", "status"}, {"method", "set"}, {"value", _controlData->GetPropertyInt("status")}},
      JsonObject{{"name", "needPassword"},
                 {"method", "set"},
                 {"value", _controlData->GetPropertyBool("needPassword")}},
      JsonObject{
          {"name", "token"}, {"method", "set"}, {"value", token.empty() ? Json(nullptr) : Json(token)}}};
  Request(CAppRequestUrlConfig::remoteControll, {{"deviceId", _controlData->_id}, {"props", props}},
          Bind(&CDataSmartLockView::onRemoteData), Busy::Hidden);
}

// A refusal of any kind is announced, so that a switch that was turned for the command can turn back.
void CDataSmartLockView::onRemoteData(const Json& reply) {
  const int code = json::Int(reply, "code");
  if (code == 401 || code == 402) {
    Broadcast(CEventConsts::KDataSmartLockRefused);
    return Screens::Enter(screen::CModuleSmartLockPwdView, 0);
  }
  if (CNetReturn::Succeeded(reply)) return Broadcast(CDataConsts::KDataSmartLockOpen);
  Broadcast(CEventConsts::KDataSmartLockRefused);
}

}  // namespace domovane
