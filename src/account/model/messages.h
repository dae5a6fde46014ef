// The message centre's data: the user's notices, a page at a time, with their read marks and the number
// still unread, and one notice's detail.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/model/paged_list.h"
#include "account/model/underway.h"
#include "base/date_time.h"
#include "base/record.h"
#include "framework/core/response.h"
#include "framework/store/data_module.h"

namespace domovane {

struct DModelMessageInfo {
  std::string _id;
  std::string addTime = "03-31 22:10";
  // A reply that leaves one out shows nothing there, not words of another notice.
  std::string title;
  std::string content;
  std::string contentTrim;
  std::string summary;
  std::string userMobile;
  int noticeType = 1;
  int hasRead = 1;
  std::string picUrl;

  // Ours alone: chosen in edit mode, and the times of the neighbours above and below.
  bool isSelected = false;
  std::optional<std::string> lastTime;
  std::optional<std::string> nextTime;

  // The list's words: the summary, else the content.
  const std::string& getSummary() const { return summary.empty() ? content : summary; }
};
BOOST_DESCRIBE_STRUCT(DModelMessageInfo, (),
                      (_id, addTime, title, content, contentTrim, summary, userMobile, noticeType, hasRead,
                       picUrl))

using MessagePtr = std::shared_ptr<DModelMessageInfo>;

struct DModelNewCount {
  DModelMessageInfo notice;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(DModelNewCount, (), (notice, count))

class CDataMessageView : public CUserDataModule<CDataMessageView> {
 public:
  CDataMessageView() : CUserDataModule("CDataMessageView") {}

  void RequestMsg(bool isRefresh);
  void RequestCount();
  void Delete();
  void Read();
  void AllRead();
  void ReadById(const std::string& id);
  void GetMsg(const std::string& noticeId, const std::string& userMobile);

  const std::vector<MessagePtr>& GetMsgData() const { return _msgData.rows(); }
  // The ids of the chosen notices, joined by ",".
  std::string getIds() const;
  const std::vector<MessagePtr>& selectedIds() const { return _selectedIds; }
  void SetSelected(const MessagePtr& notice, bool selected);
  bool isEditModel() const { return _isEditModel; }
  // Entering or leaving it lets go of the choice.
  void SetEditModel(bool editing);
  const DModelNewCount& newCount() const { return _newCount; }
  void SetNewCount(DModelNewCount count);

 private:
  void OnEnter(const Param&) override;
  void OnExit() override;
  void OnPage(int page, const Json& reply);
  void SendRead(const JsonObject& body, std::vector<std::string> ids);
  void OnRead(const std::string& key, const std::vector<std::string>& ids, const Json& reply);
  void OnDeleted(const std::vector<MessagePtr>& notices, const Json& reply);
  void OnCount(const Json& reply);
  void OnDetail(const Json& reply);
  void RecomputeNeighbours();
  void ClearSelection();

  PagedList<MessagePtr> _msgData;
  std::vector<MessagePtr> _selectedIds;
  bool _isEditModel = false;
  DModelNewCount _newCount;
  Underway _marking;  // A delete, a read mark of the chosen or of all, or one notice's read mark, on its way.
};

// An addTime as the platform's lenient parser reads it: a date with or without its year and seconds. One
// that cannot be read is the earliest date.
DateTime ReadNoticeTime(std::string_view addTime);

}  // namespace domovane
