/*
 * Keeps the records by id and replaces them through one path: single changes and the server's list
 * each build a complete dictionary and hand it to SetStudyDic, which announces and saves it.
 * Entering fills the cache from storage without an announcement. The command list stores no
 * instructions; it broadcasts an answer and keeps just a request counter.
 */
#include "editing/model/study_list.h"

#include "editing/model/chat_history.h"
#include "editing/model/consts.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "home/model/cache/main_data.h"
#include "net/net_return.h"

namespace domovane {

void CDataVoiceStudyList::OnEnter(const Param&) {
  _studyDic = LoadData<Dictionary>(CDataConsts::KDataVoiceStudyData).value_or(Dictionary());
}

// The cache is replaced before the broadcast, so a listener that reads it in its handler finds the
// new records.
void CDataVoiceStudyList::SetStudyDic(Dictionary data) {
  _studyDic = std::move(data);
  Broadcast(CDataConsts::KDataVoiceStudyData, _studyDic);
  SaveData(_studyDic, CDataConsts::KDataVoiceStudyData, false);
}

std::vector<StudyPtr> CDataVoiceStudyList::GetListData() const {
  std::vector<StudyPtr> records;
  for (const auto& [id, record] : _studyDic) records.push_back(record);
  return records;
}

// `data` must not be null. A record whose id is already cached is replaced.
void CDataVoiceStudyList::SetSingleData(const StudyPtr& data) {
  if (data->_id.empty()) return;
  Dictionary records = _studyDic;
  records.insert_or_assign(data->_id, data);
  SetStudyDic(std::move(records));
}

void CDataVoiceStudyList::DeleteSingleData(const std::string& studyId) {
  // An unknown id ends here, without a broadcast or a save.
  if (!_studyDic.contains(studyId)) return;
  Dictionary records = _studyDic;
  records.erase(studyId);
  SetStudyDic(std::move(records));
  CDataVoice::o().ForgetStudy(studyId);
}

void CDataVoiceStudyList::RequestRemoteListData() {
  // The id is read once and bound to the handler, so OnList can compare the home that was asked
  // about with the one that is current on arrival.
  const std::string homeId = CDataMainData::o().currentHomeId();
  Request<DModelStudyList>(CAppRequestUrlConfig::studyList, {{"homeId", homeId}},
                           Bind(&CDataVoiceStudyList::OnList, homeId), Busy::Shown);
}

// A late answer for the home that the user has switched away from is not this home's list.
void CDataVoiceStudyList::OnList(const std::string& homeId, const ResponseData<DModelStudyList>& reply) {
  if (homeId != CDataMainData::o().currentHomeId()) return;
  // A failed answer, or one without a list, leaves the cache as it was, whereas a list that is
  // present but empty clears it.
  if (!CNetReturn::NotFailed(reply) || !reply.data.studyList) return;
  Dictionary records;
  for (const StudyPtr& record : *reply.data.studyList) {
    if (!record->_id.empty()) records.insert_or_assign(record->_id, record);
  }
  SetStudyDic(std::move(records));
}

void CDataVoiceStudyCommandList::RequestCommandListData(const std::string& deviceId) {
  RequestList(CAppRequestUrlConfig::studyCommandList, deviceId);
}

void CDataVoiceStudyCommandList::RequestHumanDetetionCommondListData(const std::string& deviceId) {
  RequestList(CAppRequestUrlConfig::deviceHumanDetetionInstList, deviceId);
}

// A late answer for a device that the user has left would list its instructions under the next device.
void CDataVoiceStudyCommandList::RequestList(std::string_view route, const std::string& deviceId) {
  // Both public requests share this counter. If device A is asked as 1 and then B as 2, A's answer
  // finds 1 against 2 and is dropped, whichever arrives first.
  const int asked = ++_lastAsked;
  const auto announce = [this, asked](const ResponseData<InstructionList>& reply) {
    if (asked == _lastAsked && CNetReturn::NotFailed(reply))
      Broadcast(CDataConsts::KDataVoiceStudyCommandList, reply.data);
  };
  Request<InstructionList>(route, {{"deviceId", deviceId}}, Bind(announce), Busy::Shown);
}

}  // namespace domovane
