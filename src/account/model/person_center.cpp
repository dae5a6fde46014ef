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

// Sends a change unless the same one is on its way; its answer frees it before anything else is done.
template <class Module, class OnReply>
void SendOnce(std::string_view route, JsonObject body, OnReply onReply) {
  if (!Module::o().underway().Begin(route)) return;
  const auto freeing = [route, onReply](const Json& reply) {
    Module::o().underway().End(route);
    onReply(reply);
  };
  EventCollection::Request(route, std::move(body), Unowned(freeing), Busy::Shown);
}

// The reply matters only when it succeeds; a failure says why.
template <class OnSuccess>
void ChangeOnce(std::string_view route, JsonObject body, OnSuccess onSuccess) {
  SendOnce<CDataPersonCenter>(route, std::move(body), [onSuccess](const Json& reply) {
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) onSuccess();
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
  ChangeOnce(CAppRequestUrlConfig::updateNickName, {{"nickname", nikeName}}, [nikeName] {
    Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
    CDataAuth::o().SetUsername(nikeName);
    Broadcast(CDataConsts::KDataUpdNickName);
  });
}

// Sent twice, the second would be refused for its old password, after the first had changed it.
void CDataPersonCenter::UpdatePassword(const std::string& oldPassword, const std::string& newPassword) {
  ChangeOnce(CAppRequestUrlConfig::updatePassword,
             {{"oldPassword", oldPassword}, {"newPassword", newPassword}}, [newPassword] {
               CDataAuth::o().SetPassword(newPassword);
               Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
               Broadcast(CDataConsts::KDataUpdPassword);
             });
}

void CDataPersonCenter::releaseLock() {
  SendOnce<CDataPersonCenter>(CAppRequestUrlConfig::removeSonAccount, {}, [](const Json& reply) {
    if (!ResponseStatus(reply).ok()) return;
    Tips::Show("解绑成功");
    Broadcast(CDataConsts::KDataReleaseLock);
  });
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
  ChangeOnce(CAppRequestUrlConfig::updateHomeInfo, std::move(body), [] {
    Tips::Show(CDataStringConsts::SHOW_CHANGE_SUCCESS);
    Broadcast(CDataConsts::KDataUpdateHomeInfo);
  });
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

// An answer that finds the module left is dropped: the page that asked has gone, and the name it holds would
// outlive the page, even the account, and fill the next page before its own answer came.
void CDataSchoolName::getRemoteData() {
  const auto onReply = [](const Json& reply) {
    if (!CNetReturn::Succeeded(reply) || !CDataSchoolName::o().isEnter()) return;
    const Json& data = json::Get(reply, "data");
    if (!data.is_object()) return;
    CDataSchoolName::o()._data = data.as_object();
    Broadcast(CDataConsts::KDataSchoolName, data.as_object());
  };
  Request(CAppRequestUrlConfig::getFullHomesName, {}, Unowned(onReply), Busy::Shown);
}

void CDataSchoolName::setRemoteData(const std::string& name) {
  SendOnce<CDataSchoolName>(CAppRequestUrlConfig::setFullHomesName, {{"name", name}}, [](const Json& reply) {
    if (CNetReturn::Succeeded(reply)) Broadcast(CDataConsts::KDataSetSchoolName);
  });
}

std::string CDataSchoolName::getName() const {
  return _data ? json::Text(*_data, "name") : std::string();
}

// Sent twice, the same words would be filed twice.
void CDataFaultHelp::feedback(const std::string& deviceId, const std::string& msg) {
  constexpr std::string_view route = CAppRequestUrlConfig::savefeeback;
  if (!_underway.Begin(route)) return;
  const auto onReply = [route](const Json& reply) {
    CDataFaultHelp::o().underway().End(route);
    if (ResponseStatus(reply).ok()) Broadcast(CDataConsts::KFeedback);
  };
  CHttpManager::o().Request(route,
                            {{"uid", CDataAuth::o().mobile()}, {"deviceid", deviceId}, {"content", msg}},
                            Unowned(onReply), HttpMethod::Post, Busy::Shown);
}

}  // namespace domovane
