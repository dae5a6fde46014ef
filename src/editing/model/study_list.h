// The cache of the home's recorded automations, and the lists of what a device can be told to do.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/containers.h"
#include "framework/store/data_module.h"
#include "home/model/study/instruction.h"
#include "home/model/study/study.h"

namespace domovane {

// Saved per user, so that the lists show at once after a restart. Every change raises KDataVoiceStudyData.
class CDataVoiceStudyList : public CUserDataModule<CDataVoiceStudyList> {
 public:
  using Dictionary = QELDictionary<std::string, StudyPtr>;

  CDataVoiceStudyList() : CUserDataModule("CDataVoiceStudyList") {}

  const Dictionary& GetStudDic() const { return _studyDic; }
  void SetStudyDic(Dictionary data);
  std::vector<StudyPtr> GetListData() const;
  StudyPtr GetSingleData(const std::string& studyId) const { return _studyDic.Get(studyId); }
  // A record without an id changes nothing.
  void SetSingleData(const StudyPtr& data);
  // The chat's rows forget the record too.
  void DeleteSingleData(const std::string& studyId);

  // Replaces the cache with the server's list for the current home.
  void RequestRemoteListData();

  // One delete of a record at a time: false while the server has yet to answer the last one, since a second
  // tap would delete it again and be told that it is gone.
  bool BeginDelete(const std::string& studyId) { return _deleting.insert(studyId).second; }
  void EndDelete(const std::string& studyId) { _deleting.erase(studyId); }

 private:
  void OnEnter(const Param&) override;
  void OnExit() override {
    _studyDic.clear();
    _deleting.clear();
  }
  void OnList(const std::string& homeId, const ResponseData<DModelStudyList>& reply);

  Dictionary _studyDic;
  std::set<std::string> _deleting;
};

// The data of KDataVoiceStudyCommandList.
using InstructionList = std::vector<std::shared_ptr<DModelStudyInst>>;

class CDataVoiceStudyCommandList : public CUserDataModule<CDataVoiceStudyCommandList> {
 public:
  CDataVoiceStudyCommandList() : CUserDataModule("CDataVoiceStudyCommandList") {}

  // Each raises KDataVoiceStudyCommandList with its answer, unless another list has been asked for since:
  // the one screen that lists instructions waits for the last one only.
  void RequestCommandListData(const std::string& deviceId);
  // The shorter list that a body-sensor linkage may use.
  void RequestHumanDetetionCommondListData(const std::string& deviceId);

 private:
  void RequestList(std::string_view route, const std::string& deviceId);

  int _lastAsked = 0;
};

}  // namespace domovane
