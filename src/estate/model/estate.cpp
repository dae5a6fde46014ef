#include "estate/model/estate.h"

#include "estate/model/holders.h"

#include "account/model/auth.h"
#include "base/date_time.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "net/http_manager.h"
#include "net/image_uploader.h"

namespace domovane {
namespace {

using Url = CAppRequestUrlConfig;

// The estate's rows are dated in milliseconds, and shown in UTC+8.
DateTime RowTime(std::int64_t addTime) {
  return DateTime::FromUnixMillis(addTime);
}

// The estate's login and the company's information, which need no estate session.
template <class T>
void SendNow(const char* route, const JsonObject& body, const ResponseCallback<T>& callback, Busy busy) {
  CHttpManager::o().RequestEstate<T>(route, body, callback, HttpMethod::Post, busy);
}

// A request of the session waits for a login that is under way, and then goes with its token.
template <class T>
void Send(const char* route, JsonObject body, const ResponseCallback<T>& callback, Busy busy) {
  CDataEstateMainData::o().WhenSignedIn([route, body = std::move(body), callback, busy]() mutable {
    if (body.contains("temToken")) body["temToken"] = EstateSession().at("temToken");
    SendNow<T>(route, body, callback, busy);
  });
}

JsonObject CurrentHome() {
  const HousePtr home = CDataMainData::o().currentHome();
  if (!home) return {{"floorId", ""}, {"homeNumber", ""}, {"surName", ""}};
  return {{"floorId", home->floorId}, {"homeNumber", home->homeNumber}, {"surName", home->surname}};
}

std::string HomeFloorId() {
  const HousePtr home = CDataMainData::o().currentHome();
  return home ? home->floorId : std::string();
}

}  // namespace

JsonObject EstateSession(JsonObject head) {
  const std::optional<std::string>& temToken = DModelEstateMainInfo::o().temToken();
  head["temToken"] = temToken ? Json(*temToken) : Json(nullptr);
  head["token"] = CDataAuth::o().token();
  return head;
}

template <class Row>
void DeriveDateLines(std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DateTime time = RowTime(rows[i].addTime);
    rows[i].nowDate = time.Format("MM月dd日");
    rows[i].nowTime = time.Format("HH:mm");
    if (i > 0) rows[i].lastDate = RowTime(rows[i - 1].addTime).Format("MM月dd日");
    if (i + 1 < rows.size()) rows[i].nextDate = RowTime(rows[i + 1].addTime).Format("MM月dd日");
  }
}

template void DeriveDateLines(std::vector<DModelEstateCommunityReport>&);
template void DeriveDateLines(std::vector<DModelEstateMyExpress>&);
template void DeriveDateLines(std::vector<DModelEstateAnswerInfo>&);

// The session.

void CDataEstateMainData::OnEnter(const Param&) {
  AddGlobalEventListener(CEventConsts::KConnectedToServer, Bind(&CDataEstateMainData::RefreshEstateToken));
  AddGlobalEventListener(CDataConsts::KDataSwitchHouse, Bind(&CDataEstateMainData::RequestPhones));
  AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind(&CDataEstateMainData::Forget));
}

void CDataEstateMainData::Join() {
  if (isEnter()) return;
  Enter();
  RefreshEstateToken();
}

void CDataEstateMainData::RefreshEstateToken() {
  const CDataAuth& auth = CDataAuth::o();
  // The estate server checks the account's own password; the log masks it.
  _loggingIn = true;
  SendNow<DModelEstateMainLogin>(
      Url::http_page_estate_app_login,
      {{"userName", auth.mobile()}, {"passWord", auth.password()}, {"token", auth.token()}},
      Bind(&CDataEstateMainData::OnLogin, _visit), Busy::Hidden);
}

// A refused or lost login changes nothing: the token of the last good one may well still be valid, and the
// estate server says so when it is not. A logout has already forgotten any token of another user.
void CDataEstateMainData::OnLogin(int visit, const ResponseData<DModelEstateMainLogin>& reply) {
  if (visit != _visit) return;  // The last user's, who has logged out since.
  if (reply.ok() && reply.hasData && !reply.data.temToken.empty())
    DModelEstateMainInfo::o().SetSession(reply.data.temToken, reply.data.userName);
  _loggingIn = false;
  // Whatever came, the requests that waited go now: without a token they fail as they would have.
  for (const auto& request : std::exchange(_waiting, {})) request();
}

void CDataEstateMainData::WhenSignedIn(std::function<void()> request) {
  if (!_loggingIn) return request();
  _waiting.push_back(std::move(request));
}

void CDataEstateMainData::RequestPhones() {
  const std::string floorId = HomeFloorId();
  if (floorId.empty()) return;
  SendNow<DModelEstateInfo>(Url::http_page_estate_app_findpropertyinfo, {{"floorId", floorId}},
                            Bind(&CDataEstateMainData::OnPhones, _visit), Busy::Hidden);
}

void CDataEstateMainData::OnPhones(int visit, const ResponseData<DModelEstateInfo>& reply) {
  if (visit != _visit || !reply.ok() || !reply.hasData) return;
  _estateInfo = reply.data;
  Broadcast(CDataConsts::KDataEstateRefreshInfo, *_estateInfo);
}

void CDataEstateMainData::ReloginOfEstate(int code) {
  if (code == kLoginAgain) RefreshEstateToken();
}

std::string CDataEstateMainData::phone() const {
  if (!_estateInfo || _estateInfo->phones.empty()) return {};
  return _estateInfo->phones.front().phone;
}

void CDataEstateMainData::Forget() {
  ++_visit;
  DModelEstateMainInfo::o().SetSession(std::nullopt, {});
  _loggingIn = false;
  _waiting.clear();
  _estateInfo.reset();
  CDataEstateCommunityReport::o().Forget();
  CDataEstateMyExpress::o().Forget();
  CDataEstateMaintain::o().Forget();
  CDataEstateMyAnswer::o().Forget();
  CDataEstateFamilyService::o().Forget();
  CDataEstateAnswer::o().InitPic();
  CDataEstateAnswer::o().SetId({});
  CDataEstateAnswerDetail::o().Forget();
  CDataEstateCommunityReportDetail::o().SetMsgData(std::nullopt);
  CDataEstateMerchantryDetail::o().SetMessage(std::nullopt);
  // The next user's first estate page logs in afresh.
  Exit();
}

// The paged lists.

template <class Derived, class Row>
void EstatePagedList<Derived, Row>::RequestMsg(bool isRefresh) {
  // A reload starts from nothing: should it fail, the list shows empty rather than what it held before,
  // and the next pull asks for the first page again.
  if (isRefresh) _list = {};
  const std::optional<int> page = _list.Next(isRefresh);
  if (!page) return Broadcast(Derived::Event());
  JsonObject body{{"pageNum", *page}, {"pageSize", PagedList<Row>::kPageSize}};
  body = EstateSession(std::move(body));
  for (const auto& field : Derived::Fields()) body[field.key()] = field.value();
  Send<DModelEstateBase<Row>>(Derived::Route(), std::move(body), this->Bind(&EstatePagedList::OnPage, *page),
                              Busy::Shown);
}

// A failed page is said too, so that the list lets go of its pull edges. The next load asks for the same
// page again, so that no page of rows is skipped.
template <class Derived, class Row>
void EstatePagedList<Derived, Row>::OnPage(int page, const ResponseData<DModelEstateBase<Row>>& reply) {
  if (!reply.ok()) {
    _list.Failed(page);
    CDataEstateMainData::o().ReloginOfEstate(reply.code);
  } else if (!reply.hasData || !reply.data.pager) {
    _list.Arrived(page);  // No page at all ends the list.
  } else {
    _list.Arrived(page, reply.data.pager->lists);
    if constexpr (Derived::kDated) DeriveDateLines(_list.rows());
  }
  Broadcast(Derived::Event());
}

template class EstatePagedList<CDataEstateCommunityReport, DModelEstateCommunityReport>;
template class EstatePagedList<CDataEstateMyExpress, DModelEstateMyExpress>;
template class EstatePagedList<CDataEstateMaintain, DModelEstateMaintain>;
template class EstatePagedList<CDataEstateMyAnswer, DModelEstateAnswerInfo>;

const char* CDataEstateCommunityReport::Route() {
  return Url::http_page_estate_app_findInforms;
}
const char* CDataEstateCommunityReport::Event() {
  return CDataConsts::KDataCommunityReportRefresh;
}
JsonObject CDataEstateCommunityReport::Fields() {
  JsonObject fields = CurrentHome();
  fields["type"] = 0;
  fields["expireTpye"] = 0;
  return fields;
}

const char* CDataEstateMyExpress::Route() {
  return Url::http_page_estate_app_findmyexpresses;
}
const char* CDataEstateMyExpress::Event() {
  return CDataConsts::KDataMyExpressRefresh;
}
JsonObject CDataEstateMyExpress::Fields() {
  return {{"floorId", HomeFloorId()}, {"type", 0}, {"expireTpye", 0}};
}

const char* CDataEstateMaintain::Route() {
  return Url::http_page_estate_app_findpropertyservices;
}
const char* CDataEstateMaintain::Event() {
  return CDataConsts::KDataMaintainRefresh;
}
JsonObject CDataEstateMaintain::Fields() {
  return {{"type", 1}};
}

const char* CDataEstateMyAnswer::Route() {
  return Url::http_page_estate_app_findfeedbacks;
}
const char* CDataEstateMyAnswer::Event() {
  return CDataConsts::UPDATE_ESTATEMYANSWER;
}
JsonObject CDataEstateMyAnswer::Fields() {
  return {};
}

// The family services.

// The session leads, then the kind of service whose categories are the tabs.
void CDataEstateFamilyService::RequestHeadMsg() {
  JsonObject body = EstateSession();
  body["type"] = 2;
  Send<std::vector<DModelEstateServiceType>>(Url::http_page_estate_app_findpropertyservicetypes,
                                             std::move(body), Bind(&CDataEstateFamilyService::OnHead),
                                             Busy::Shown);
}

// The last kind 2 names the tabs; whatever came, "全部" leads them.
void CDataEstateFamilyService::OnHead(const ResponseData<std::vector<DModelEstateServiceType>>& reply) {
  _childType.clear();
  if (reply.ok()) {
    for (const DModelEstateServiceType& type : reply.data) {
      if (type.type == 2) _childType = type.childType;
    }
  }
  _childType.insert(_childType.begin(), {"全部", allCode});
  Broadcast(CDataConsts::KDataFamilyServiceHeadRefresh);
}

void CDataEstateFamilyService::RequestMsg(bool isRefresh) {
  const int code = _currentType.code;
  const std::optional<int> page = _msgMap[code].Next(isRefresh);
  if (!page) return Broadcast(CDataConsts::KDataFamilyServiceRefresh);
  JsonObject body =
      EstateSession({{"pageNum", *page}, {"pageSize", PagedList<DModelEstateMaintain>::kPageSize}});
  body["type"] = 2;
  body["code"] = code == allCode ? Json(nullptr) : Json(code);
  Send<DModelEstateBase<DModelEstateMaintain>>(
      Url::http_page_estate_app_findpropertyservices, std::move(body),
      Bind(&CDataEstateFamilyService::OnPage, code, *page), Busy::Shown);
}

void CDataEstateFamilyService::OnPage(int code, int page,
                                      const ResponseData<DModelEstateBase<DModelEstateMaintain>>& reply) {
  PagedList<DModelEstateMaintain>& list = _msgMap[code];
  if (!reply.ok()) {
    list.Failed(page);
    CDataEstateMainData::o().ReloginOfEstate(reply.code);
  } else {
    list.Arrived(page, reply.hasData && reply.data.pager ? reply.data.pager->lists
                                                         : std::vector<DModelEstateMaintain>{});
  }
  Broadcast(CDataConsts::KDataFamilyServiceRefresh);
}

const std::vector<DModelEstateMaintain>* CDataEstateFamilyService::GetMsgData() const {
  const auto found = _msgMap.find(_currentType.code);
  if (found == _msgMap.end() || found->second.page() == 0) return nullptr;
  return &found->second.rows();
}

void CDataEstateFamilyService::Forget() {
  _childType = {{"全部", allCode}};
  _msgMap.clear();
  _currentType = {"全部", allCode};
}

// The photos of a feedback.

void CDataEstateAnswer::InitPic() {
  _listPic.clear();
  _listPic.push_back({});
  Broadcast(CDataConsts::KDataPicRefresh);
}

void CDataEstateAnswer::AddPic(std::string bytes) {
  if (bytes.empty()) return;
  const int photos =
      static_cast<int>(std::ranges::count_if(_listPic, [](const auto& pic) { return !pic.isAdd; }));
  if (photos >= kMostPhotos) return;
  DModelEstateAddPic pic{.isAdd = false, .imageData = std::move(bytes), .slot = _nextSlot++};
  const auto at = _listPic.empty() ? _listPic.end() : std::prev(_listPic.end());
  const int index = static_cast<int>(_listPic.insert(at, std::move(pic)) - _listPic.begin());
  if (std::ssize(_listPic) > kMostPhotos) _listPic.pop_back();
  upLoadImage(index);
}

// Each upload has its own answer, which finds its photo by the slot and not by where it stood.
void CDataEstateAnswer::upLoadImage(int index) {
  if (index < 0 || index >= std::ssize(_listPic) || _listPic[index].isAdd) return;
  DModelEstateAddPic& pic = _listPic[index];
  pic.flag = DModelEstateAddPic::FLAG_ADDPIC_UPLOADING;
  Broadcast(CDataConsts::KDataPicRefresh);
  ImageUploader::o().uploaderImage(pic.imageData, Bind(&CDataEstateAnswer::OnUploaded, pic.slot));
}

void CDataEstateAnswer::OnUploaded(int slot, const Json& answer) {
  const auto pic = std::ranges::find(_listPic, slot, &DModelEstateAddPic::slot);
  if (pic == _listPic.end() || pic->isAdd) return;  // Deleted meanwhile.
  const std::string url = json::Text(answer, "url");
  if (json::Text(answer, "code") == "200" && !url.empty()) {
    pic->imagePath = url;
    pic->flag = DModelEstateAddPic::FLAG_ADDPIC_UPLOADSUCCESS;
  } else {
    pic->flag = DModelEstateAddPic::FLAG_ADDPIC_REUPLOAD;
    Tips::Show("照片上传失败，请点击重新上传");
  }
  Broadcast(CDataConsts::KDataPicRefresh);
}

void CDataEstateAnswer::deletePic(int index) {
  if (index < 0 || index >= std::ssize(_listPic) || _listPic[index].isAdd) return;
  _listPic.erase(_listPic.begin() + index);
  if (_listPic.empty() || !_listPic.back().isAdd) _listPic.push_back({});
  Broadcast(CDataConsts::KDataPicRefresh);
}

std::string CDataEstateAnswer::parseImagePaths() const {
  std::string paths;
  for (const DModelEstateAddPic& pic : _listPic) {
    if (!pic.imagePath || pic.flag != DModelEstateAddPic::FLAG_ADDPIC_UPLOADSUCCESS) continue;
    if (!paths.empty()) paths += imageInterval;
    paths += *pic.imagePath;
  }
  return paths;
}

JsonObject CDataEstateAnswer::Body(const std::string& content) const {
  JsonObject body = EstateSession();
  body["content"] = content;
  const std::string paths = parseImagePaths();
  body["imgPaths"] = paths.empty() ? Json(nullptr) : Json(paths);
  body["floorId"] = HomeFloorId();
  body["source"] = "APP";
  return body;
}

// One at a time: a second tap while the first is on its way, once the busy indicator has given up on a slow
// server, would file the same words twice.
bool CDataEstateAnswer::SendMyEstateQuestion(const std::string& content) {
  if (std::exchange(_sending, true)) return false;
  Send<Json>(Url::http_page_estate_app_addfeeback, Body(content), Bind(&CDataEstateAnswer::OnSent),
             Busy::Shown);
  return true;
}

void CDataEstateAnswer::OnSent(const ResponseData<Json>& reply) {
  _sending = false;
  if (!reply.ok()) return Tips::Show(CDataStringConsts::SHOW_ESTATE_ANSWER_FAIL);
  Tips::Show(CDataStringConsts::SHOW_ESTATE_ANSWER_SUCCESS);
  Broadcast(CEventConsts::KEventAnswerSendSuccess);
}

bool CDataEstateAnswer::ReplyMyEstateQuestion(const std::string& content) {
  if (std::exchange(_sending, true)) return false;
  JsonObject body = Body(content);
  body["_id"] = _id;
  Send<Json>(Url::http_page_estate_app_feedbackaddfeedback, std::move(body),
             Bind(&CDataEstateAnswer::OnReplied, _id), Busy::Shown);
  return true;
}

// The thread answered is the one that the reply was written in. The thread shown may be another by now,
// opened after the reply page was left, and stays the one shown.
void CDataEstateAnswer::OnReplied(const std::string& thread, const ResponseData<Json>& reply) {
  _sending = false;
  if (!reply.ok()) return Tips::Show("回复失败");
  Broadcast(CEventConsts::KEventReplySuccess, thread);
}

// A feedback's thread.

// A thread left before its answer came, for another or at a logout, answers for nothing shown: it is dropped,
// lest its entries join those of the thread that is.
void CDataEstateAnswerDetail::RequestMsg() {
  _msgData.clear();
  ++_asked;
  JsonObject body = EstateSession();
  body["_id"] = _id;
  Send<DModelEstateAnswerDetail>(Url::http_page_estate_app_feebackdateil, std::move(body),
                                 Bind(&CDataEstateAnswerDetail::OnDetail, _asked), Busy::Shown);
}

void CDataEstateAnswerDetail::OnDetail(int asked, const ResponseData<DModelEstateAnswerDetail>& reply) {
  if (asked != _asked) return;
  if (reply.ok() && reply.hasData) {
    const DModelEstateAnswerInfo& feedback = reply.data.dateil;
    _date = RowTime(feedback.addTime).Format("yyyy-M-d");
    _readType = feedback.readType;
    _msgData.push_back(feedback);
    if (feedback.readType == 0) {
      DModelEstateAnswerInfo awaited;
      awaited.type = kNotAnswered;
      _msgData.push_back(std::move(awaited));
    } else {
      _msgData.insert(_msgData.end(), reply.data.list.begin(), reply.data.list.end());
    }
  } else {
    CDataEstateMainData::o().ReloginOfEstate(reply.code);
  }
  Broadcast(CDataConsts::KDataAnswerDetailRefresh);
}

void CDataEstateAnswerDetail::Forget() {
  ++_asked;
  _id.clear();
  _date.clear();
  _readType = 0;
  _msgData.clear();
}

}  // namespace domovane
