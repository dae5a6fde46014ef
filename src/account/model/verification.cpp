#include "account/model/verification.h"

#include "account/model/consts.h"
#include "framework/config/application_config.h"
#include "framework/consts/request_urls.h"
#include "net/http_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// A POST of form fields with the busy indicator; `onSuccess` hears only a reply with code 200.
template <class OnSuccess>
void Post(std::string_view route, const JsonObject& fields, const OnSuccess& onSuccess) {
  const auto onReply = [onSuccess](const Json& reply) {
    if (CNetReturn::Succeeded(reply)) onSuccess(reply);
  };
  CHttpManager::o().Request(route, fields, Unowned(onReply), HttpMethod::Post, Busy::Shown);
}

// The same, unless it is on its way already; its answer frees it.
template <class Module, class OnSuccess>
bool PostOnce(std::string_view route, const JsonObject& fields, const OnSuccess& onSuccess) {
  if (!Module::o().underway().Begin(route)) return false;
  const auto onReply = [route, onSuccess](const Json& reply) {
    Module::o().underway().End(route);
    if (CNetReturn::Succeeded(reply)) onSuccess(reply);
  };
  CHttpManager::o().Request(route, fields, Unowned(onReply), HttpMethod::Post, Busy::Shown);
  return true;
}

}  // namespace

void CDataSiderbarChangePassword::ChangePasswordSendCode(JsonObject param) {
  param["packageName"] = CApplicationConfig::o().PACKAGE_NAME;
  Post(CAppRequestUrlConfig::httpSendVerify, param,
       [](const Json& reply) { Broadcast(CDataConsts::KDataChangePWSendCode, json::Text(reply, "data")); });
}

bool CDataSiderbarChangePassword::VerifyCode(const JsonObject& param) {
  return PostOnce<CDataSiderbarChangePassword>(
      CAppRequestUrlConfig::LoginResetVerifyCode, param,
      [](const Json&) { Broadcast(CDataConsts::KDataChangePWVerifyCode); });
}

void CDataLoginResetPassword::ResetPassword(const JsonObject& param) {
  PostOnce<CDataLoginResetPassword>(
      CAppRequestUrlConfig::LoginResetPasswordView, param,
      [](const Json& reply) { Broadcast(CDataConsts::KDataLoginResetPassword, json::Int(reply, "code")); });
}

}  // namespace domovane
