#include "account/model/person_center.h"

#include "account/model/auth.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "net/http_manager.h"
#include "net/image_uploader.h"
#include "net/net_return.h"

namespace domovane {
namespace {

constexpr char kUploadFailed[] = "上传失败!";

// The request's reply matters only when it succeeds; a failure says why.
template <class OnSuccess>
JsonCallback OnSuccessOrToast(OnSuccess onSuccess) {
  return Unowned([onSuccess](const Json& reply) {
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) onSuccess(reply);
  });
}

}  // namespace

void CDataPersonCenter::RequsetRelativeAccount() {
  const auto onReply = [](const ResponseData<DModelSidebarRelativeAccount>& reply) {
    if (reply.ok() && reply.hasData) Broadcast(CDataConsts::KDataRelativeAccount, reply.data);
  };
  Request<DModelSidebarRelativeAccount>(CAppRequestUrlConfig::getRelativeAccount, {}, Unowned(onReply),
                                        Busy::Shown);
}

void CDataPersonCenter::UpdNickName(const std::string& nikeName) {
  Request(CAppRequestUrlConfig::updateNickName, {{"nickname", nikeName}},
          OnSuccessOrToast([nikeName](const Json&) {
            Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
            CDataAuth::o().SetUsername(nikeName);
            Broadcast(CDataConsts::KDataUpdNickName);
          }),
          Busy::Shown);
}

void CDataPersonCenter::UpdatePassword(const std::string& oldPassword, const std::string& newPassword) {
  Request(CAppRequestUrlConfig::updatePassword, {{"oldPassword", oldPassword}, {"newPassword", newPassword}},
          OnSuccessOrToast([newPassword](const Json&) {
            CDataAuth::o().SetPassword(newPassword);
            Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
            Broadcast(CDataConsts::KDataUpdPassword);
          }),
          Busy::Shown);
}

void CDataPersonCenter::releaseLock() {
  const auto onReply = [](const Json& reply) {
    if (!ResponseStatus(reply).ok()) return;
    Tips::Show("解绑成功");
    Broadcast(CDataConsts::KDataReleaseLock);
  };
  Request(CAppRequestUrlConfig::removeSonAccount, {}, Unowned(onReply), Busy::Shown);
}

void CDataPersonCenter::UpdateHomeInfo(const HomeCommunity* com, const std::string& homeNumber,
                                       const std::string& surname, const std::string& storey,
                                       const std::string& homeId) {
  JsonObject body{{"homeNumber", homeNumber}, {"surname", surname}, {"storey", storey}, {"homeId", homeId}};
  if (com) {
    body.insert({{"province", com->province},
                 {"city", com->city},
                 {"area", com->county},
                 {"areaId", com->kkareaId},
                 {"floorId", com->floorId},
                 {"floorName", com->floorName}});
  }
  Request(CAppRequestUrlConfig::updateHomeInfo, std::move(body), OnSuccessOrToast([](const Json&) {
            Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
            Broadcast(CDataConsts::KDataUpdateHomeInfo);
          }),
          Busy::Shown);
}

void CDataPersonCenter::upLoadImage(std::string data) {
  if (data.empty()) return;
  ImageUploader::o().uploaderImage(std::move(data), Bind(&CDataPersonCenter::OnUploaded));
}

void CDataPersonCenter::OnUploaded(const Json& result) {
  const std::string url = json::Text(result, "url");
  // A stored picture without an address is no use as an avatar.
  if (json::Text(result, "code") != "200" || url.empty()) return Tips::Show(kUploadFailed);

  const auto onReply = [url](const Json& reply) {
    if (!CNetReturn::SucceededOrToast(ResponseStatus(reply))) return;
    CDataAuth::o().SetAvatar(url);
    Broadcast(CDataConsts::KDataReplacePhoto);
  };
  CHttpManager::o().Request(CAppRequestUrlConfig::photoUpload,
                            {{"avatar", url}, {"mobile", CDataAuth::o().mobile()}}, Unowned(onReply),
                            HttpMethod::Post, Busy::Shown);
}

void CDataSchoolName::getRemoteData() {
  const auto onReply = [](const Json& reply) {
    if (!CNetReturn::Succeeded(reply)) return;
    const Json& data = json::Get(reply, "data");
    if (!data.is_object()) return;
    CDataSchoolName::o()._data = data.as_object();
    Broadcast(CDataConsts::KDataSchoolName, data.as_object());
  };
  Request(CAppRequestUrlConfig::getFullHomesName, {}, Unowned(onReply), Busy::Shown);
}

void CDataSchoolName::setRemoteData(const std::string& name) {
  const auto onReply = [](const Json& reply) {
    if (CNetReturn::Succeeded(reply)) Broadcast(CDataConsts::KDataSetSchoolName);
  };
  Request(CAppRequestUrlConfig::setFullHomesName, {{"name", name}}, Unowned(onReply), Busy::Shown);
}

std::string CDataSchoolName::getName() const {
  return _data ? json::Text(*_data, "name") : std::string();
}

void CDataFaultHelp::feedback(const std::string& deviceId, const std::string& msg) {
  const auto onReply = [](const Json& reply) {
    if (ResponseStatus(reply).ok()) Broadcast(CDataConsts::KFeedback);
  };
  CHttpManager::o().Request(CAppRequestUrlConfig::savefeeback,
                            {{"uid", CDataAuth::o().mobile()}, {"deviceid", deviceId}, {"content", msg}},
                            Unowned(onReply), HttpMethod::Post, Busy::Shown);
}

}  // namespace domovane
