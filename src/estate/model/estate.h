// The estate services' session and data: the estate's own login and the property company of the current
// home, the four paged lists, the family services, the photos of a feedback and one feedback's thread. They
// all talk to the estate web server, never to the cloud.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/model/paged_list.h"
#include "estate/model/records.h"
#include "framework/core/response.h"
#include "framework/store/data_module.h"

namespace domovane {

// The estate's session token, from its own login; nothing until one has succeeded.
class DModelEstateMainInfo : public CDataModuleBase<DModelEstateMainInfo> {
 public:
  DModelEstateMainInfo() : CDataModuleBase("DModelEstateMainInfo") {}

  const std::optional<std::string>& temToken() const { return _temToken; }
  const std::string& userName() const { return _userName; }
  void SetSession(std::optional<std::string> temToken, std::string userName) {
    _temToken = std::move(temToken);
    _userName = std::move(userName);
  }

 private:
  std::optional<std::string> _temToken;
  std::string _userName;
};

// The fields that every estate request but the login and the property company's carries: the estate's token
// (left out while there is none) and the cloud's.
JsonObject EstateSession(JsonObject head = {});

class CDataEstateMainData : public CUserDataModule<CDataEstateMainData> {
 public:
  static constexpr int kLoginAgain = 777;

  CDataEstateMainData() : CUserDataModule("CDataEstateMainData") {}

  // Enters the session when it is not yet, and logs in to the estate: the cloud's login has gone by
  // already when the first estate page opens.
  void Join();

  void RefreshEstateToken();
  void RequestPhones();
  void ReloginOfEstate(int code);
  // Runs the request once the estate's login under way, if any, has been answered.
  void WhenSignedIn(std::function<void()> request);

  const std::optional<DModelEstateInfo>& estateInfo() const { return _estateInfo; }
  std::string estateName() const { return _estateInfo ? _estateInfo->companyName : std::string(); }
  std::string phone() const;

 private:
  void OnEnter(const Param&) override;
  // Each answer names the user's visit that asked, so that one that comes after a logout is dropped.
  void OnLogin(int visit, const ResponseData<DModelEstateMainLogin>& reply);
  void OnPhones(int visit, const ResponseData<DModelEstateInfo>& reply);
  // The user leaves: nothing of theirs may show to the next.
  void Forget();

  std::optional<DModelEstateInfo> _estateInfo;
  bool _loggingIn = false;
  std::vector<std::function<void()>> _waiting;
  int _visit = 0;  // Counts the logouts.
};

// Works out the day lines of every row, as the timelines show them.
template <class Row>
void DeriveDateLines(std::vector<Row>& rows);

// A list of the estate server that comes a page at a time. Each member names its route, event and the fields
// that follow the session in its request.
template <class Derived, class Row>
class EstatePagedList : public CUserDataModule<Derived> {
 public:
  using CUserDataModule<Derived>::CUserDataModule;

  void RequestMsg(bool isRefresh);
  const std::vector<Row>& GetMsgData() const { return _list.rows(); }
  bool isMore() const { return _list.isMore(); }
  void Forget() { _list = {}; }

 private:
  void OnPage(int page, const ResponseData<DModelEstateBase<Row>>& reply);

  PagedList<Row> _list;
};

class CDataEstateCommunityReport
    : public EstatePagedList<CDataEstateCommunityReport, DModelEstateCommunityReport> {
 public:
  CDataEstateCommunityReport() : EstatePagedList("CDataEstateCommunityReport") {}
  static constexpr bool kDated = true;
  static const char* Route();
  static const char* Event();
  static JsonObject Fields();
};

class CDataEstateMyExpress : public EstatePagedList<CDataEstateMyExpress, DModelEstateMyExpress> {
 public:
  CDataEstateMyExpress() : EstatePagedList("CDataEstateMyExpress") {}
  static constexpr bool kDated = true;
  static const char* Route();
  static const char* Event();
  static JsonObject Fields();
};

class CDataEstateMaintain : public EstatePagedList<CDataEstateMaintain, DModelEstateMaintain> {
 public:
  CDataEstateMaintain() : EstatePagedList("CDataEstateMaintain") {}
  static constexpr bool kDated = false;
  static const char* Route();
  static const char* Event();
  static JsonObject Fields();
};

class CDataEstateMyAnswer : public EstatePagedList<CDataEstateMyAnswer, DModelEstateAnswerInfo> {
 public:
  CDataEstateMyAnswer() : EstatePagedList("CDataEstateMyAnswer") {}
  static constexpr bool kDated = true;
  static const char* Route();
  static const char* Event();
  static JsonObject Fields();
};

// The merchants of the family services, by category: the server's tabs, and a paged list for each.
class CDataEstateFamilyService : public CUserDataModule<CDataEstateFamilyService> {
 public:
  static constexpr int allCode = -1;

  CDataEstateFamilyService() : CUserDataModule("CDataEstateFamilyService") {}

  void RequestHeadMsg();
  // The current tab's merchants.
  void RequestMsg(bool isRefresh);
  // Null while the current tab has had no page.
  const std::vector<DModelEstateMaintain>* GetMsgData() const;
  const std::vector<DModelEstateServiceChildType>& childType() const { return _childType; }
  const DModelEstateServiceChildType& currentType() const { return _currentType; }
  void SetCurrentType(DModelEstateServiceChildType type) { _currentType = std::move(type); }
  void Forget();

 private:
  void OnHead(const ResponseData<std::vector<DModelEstateServiceType>>& reply);
  void OnPage(int code, int page, const ResponseData<DModelEstateBase<DModelEstateMaintain>>& reply);

  std::vector<DModelEstateServiceChildType> _childType{{"全部", allCode}};
  std::map<int, PagedList<DModelEstateMaintain>> _msgMap;
  DModelEstateServiceChildType _currentType{"全部", allCode};
};

// One photo of a feedback, or the tile that adds one.
struct DModelEstateAddPic {
  static constexpr int FLAG_ADDPIC_UPLOADING = 1;
  static constexpr int FLAG_ADDPIC_REUPLOAD = 2;
  static constexpr int FLAG_ADDPIC_UPLOADSUCCESS = 3;

  bool isAdd = true;
  int flag = 0;
  std::optional<std::string> imagePath;
  std::string imageData;
  int slot = 0;  // Which photo an upload's answer belongs to, wherever it has moved since.
};

// The photos of the feedback being written, and the sending of a feedback or of a reply in a thread.
class CDataEstateAnswer : public CUserDataModule<CDataEstateAnswer> {
 public:
  static constexpr int kMostPhotos = 3;
  static constexpr char imageInterval[] = "-_-_-";

  CDataEstateAnswer() : CUserDataModule("CDataEstateAnswer") {}

  const std::vector<DModelEstateAddPic>& listPic() const { return _listPic; }
  void InitPic();
  void AddPic(std::string bytes);
  void upLoadImage(int index);
  void deletePic(int index);
  std::string parseImagePaths() const;

  // The thread that the reply page answers.
  const std::string& id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }

  // Each sends, and says so, unless a feedback or a reply is on its way already. A reply's success carries
  // the thread that it answered.
  bool SendMyEstateQuestion(const std::string& content);
  bool ReplyMyEstateQuestion(const std::string& content);

 private:
  void OnUploaded(int slot, const Json& answer);
  void OnSent(const ResponseData<Json>& reply);
  void OnReplied(const std::string& thread, const ResponseData<Json>& reply);
  JsonObject Body(const std::string& content) const;

  std::vector<DModelEstateAddPic> _listPic;
  std::string _id;
  int _nextSlot = 1;
  bool _sending = false;  // A feedback or a reply is on its way.
};

// One feedback and what followed it.
class CDataEstateAnswerDetail : public CUserDataModule<CDataEstateAnswerDetail> {
 public:
  static constexpr int kNotAnswered = -1;  // the kind of the entry that stands for the awaited answer

  CDataEstateAnswerDetail() : CUserDataModule("CDataEstateAnswerDetail") {}

  const std::string& id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  const std::string& date() const { return _date; }
  int readType() const { return _readType; }
  const std::vector<DModelEstateAnswerInfo>& msgData() const { return _msgData; }
  void RequestMsg();
  void Forget();

 private:
  // `asked` names the request; only the latest one's answer shows.
  void OnDetail(int asked, const ResponseData<DModelEstateAnswerDetail>& reply);

  int _asked = 0;
  std::string _id;
  std::string _date;
  int _readType = 0;
  std::vector<DModelEstateAnswerInfo> _msgData;
};

}  // namespace domovane
