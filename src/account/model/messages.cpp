#include "account/model/messages.h"

#include "base/text.h"
#include "bridge/consts.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/tools/time_convert.h"
#include "net/http_manager.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Url = CAppRequestUrlConfig;

std::vector<MessagePtr> ReadNotices(const Json& data) {
  std::vector<MessagePtr> notices;
  if (!data.is_array()) return notices;
  for (const Json& row : data.get_array()) {
    if (!row.is_object()) continue;
    auto notice = std::make_shared<DModelMessageInfo>();
    ReadInto(row, *notice);
    notices.push_back(std::move(notice));
  }
  return notices;
}

std::string Joined(const std::vector<MessagePtr>& notices) {
  std::vector<std::string> ids;
  for (const MessagePtr& notice : notices) ids.push_back(notice->_id);
  return text::Join(ids, ",");
}

}  // namespace

DateTime ReadNoticeTime(std::string_view addTime) {
  const std::string_view trimmed = text::Trim(addTime);
  if (auto full = DateTime::Parse(trimmed)) return *full;
  // Without its year, as the default has it: this year's.
  if (auto dated = DateTime::Parse(std::to_string(TimeConvert::Now().year()) + "-" + std::string(trimmed))) {
    return *dated;
  }
  return DateTime(1, 1, 1);
}

void CDataMessageView::OnEnter(const Param&) {
  AddGlobalEventListener(CEventConsts::KOnGetuiMessage, Bind(&CDataMessageView::RequestCount));
  AddGlobalEventListener(CEventConsts::KConnectedToServer, Bind(&CDataMessageView::RequestCount));
}

// The notices and their count are the account's: the next one to sign in sees its own, or none, even when
// its first page fails.
void CDataMessageView::OnExit() {
  RemoveAllGlobalEventListener();
  SetEditModel(false);
  _msgData = {};
  _newCount = {};
  _marking = {};
}

void CDataMessageView::RequestMsg(bool isRefresh) {
  if (_isEditModel) return;
  const std::optional<int> page = _msgData.Next(isRefresh);
  if (!page) return Broadcast(CDataConsts::KDataMessageRefresh);
  Request(Url::getNoticeList, {{"page", *page}, {"pageSize", PagedList<MessagePtr>::kPageSize}},
          Bind(&CDataMessageView::OnPage, *page), Busy::Shown);
}

// A failed page is said too, so that the list lets go of its pull indicator; the page is asked for again.
void CDataMessageView::OnPage(int page, const Json& reply) {
  if (!CNetReturn::Succeeded(reply)) {
    _msgData.Failed(page);
    return Broadcast(CDataConsts::KDataMessageRefresh);
  }
  _msgData.Arrived(page, ReadNotices(json::Get(reply, "data")));
  // Rebuilt, the list has nothing ticked: a choice left from before (the read mark of a notice opened
  // from a push) is never sent with the next delete.
  if (page == 1) ClearSelection();
  RecomputeNeighbours();
  Broadcast(CDataConsts::KDataMessageRefresh);
}

void CDataMessageView::RecomputeNeighbours() {
  std::vector<MessagePtr>& notices = _msgData.rows();
  for (std::size_t i = 0; i < notices.size(); ++i) {
    notices[i]->lastTime = i > 0 ? std::optional(notices[i - 1]->addTime) : std::nullopt;
    notices[i]->nextTime = i + 1 < notices.size() ? std::optional(notices[i + 1]->addTime) : std::nullopt;
  }
}

void CDataMessageView::RequestCount() {
  Request(Url::getNoticeNotReadCount, {}, Bind(&CDataMessageView::OnCount), Busy::Hidden);
}

void CDataMessageView::OnCount(const Json& reply) {
  if (!CNetReturn::Succeeded(reply, {.error = false})) return;
  SetNewCount(FromJson<DModelNewCount>(json::Get(reply, "data")));
}

void CDataMessageView::SetNewCount(DModelNewCount count) {
  _newCount = std::move(count);
  Broadcast(CDataConsts::KDataMsgCount, _newCount);
}

// A slow server outlasts the busy indicator, and a second tap meanwhile would delete or mark the same
// notices again, its refusal following the first one's success. The answer, or the request's time-out, frees
// it. The answer acts on the notices that were sent, since by then edit mode may have ended or other notices
// may be ticked.
void CDataMessageView::Delete() {
  if (_selectedIds.empty() || !_marking.Begin(Url::deleteNotice)) return;
  Request(Url::deleteNotice, {{"noticeId", getIds()}}, Bind(&CDataMessageView::OnDeleted, _selectedIds),
          Busy::Shown);
}

void CDataMessageView::OnDeleted(const std::vector<MessagePtr>& notices, const Json& reply) {
  _marking.End(Url::deleteNotice);
  if (ResponseStatus(reply).ok()) {
    std::erase_if(_msgData.rows(), [&notices](const MessagePtr& notice) {
      return std::ranges::find(notices, notice) != notices.end();
    });
    std::erase_if(_selectedIds, [&notices](const MessagePtr& notice) {
      return std::ranges::find(notices, notice) != notices.end();
    });
    RecomputeNeighbours();
    RequestCount();
  }
  Broadcast(CDataConsts::KMsgDeletedCallback, ResponseData<DModelNewCount>(reply));
}

void CDataMessageView::Read() {
  if (_selectedIds.empty()) return;
  std::vector<std::string> ids;
  for (const MessagePtr& notice : _selectedIds) ids.push_back(notice->_id);
  SendRead({{"noticeId", getIds()}}, std::move(ids));
}

void CDataMessageView::AllRead() {
  SendRead({{"all", 1}}, {});
}

// The notice opened from the list or from a push; the choice of edit mode stays as it was.
void CDataMessageView::ReadById(const std::string& id) {
  SendRead({{"noticeId", id}}, {id});
}

void CDataMessageView::SendRead(const JsonObject& body, std::vector<std::string> ids) {
  const std::string key = json::Write(body);
  if (!_marking.Begin(key)) return;
  Request(Url::setNoticeRead, body, Bind(&CDataMessageView::OnRead, key, std::move(ids)), Busy::Shown);
}

void CDataMessageView::OnRead(const std::string& key, const std::vector<std::string>& ids,
                              const Json& reply) {
  _marking.End(key);
  const ResponseData<DModelNewCount> read(reply);
  // A notice opened from a push is read before the list was ever loaded: the drawer's count still follows.
  if (_msgData.rows().empty()) {
    if (read.ok()) RequestCount();
    return;
  }
  if (read.ok()) {
    for (const MessagePtr& notice : _msgData.rows()) {
      if (read.data.count == 0 || std::ranges::count(ids, notice->_id) > 0) notice->hasRead = 1;
    }
    RequestCount();
  }
  Broadcast(CDataConsts::KMsgReadCallback, read);
}

void CDataMessageView::GetMsg(const std::string& noticeId, const std::string& userMobile) {
  CHttpManager::o().Request(Url::http_gt_msg, {{"noticeId", noticeId}, {"userMobile", userMobile}},
                            Bind(&CDataMessageView::OnDetail), HttpMethod::Get, Busy::Shown);
}

void CDataMessageView::OnDetail(const Json& reply) {
  if (!CNetReturn::Succeeded(reply, {.error = false}) || !json::Get(reply, "data").is_object()) return;
  Broadcast(CDataConsts::KMsgInfo,
            std::make_shared<DModelMessageInfo>(FromJson<DModelMessageInfo>(json::Get(reply, "data"))));
}

std::string CDataMessageView::getIds() const {
  return Joined(_selectedIds);
}

void CDataMessageView::SetSelected(const MessagePtr& notice, bool selected) {
  notice->isSelected = selected;
  std::erase(_selectedIds, notice);
  if (selected) _selectedIds.push_back(notice);
}

// Edit mode begins and ends with nothing chosen, so that a delete or a read mark carries exactly the
// notices ticked on screen.
void CDataMessageView::SetEditModel(bool editing) {
  _isEditModel = editing;
  ClearSelection();
}

void CDataMessageView::ClearSelection() {
  _selectedIds.clear();
  for (const MessagePtr& notice : _msgData.rows()) notice->isSelected = false;
}

}  // namespace domovane
