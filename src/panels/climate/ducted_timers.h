// The weekly timers of a ducted air conditioner, as the server lists them, kept for the signed-in user.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/containers.h"
#include "framework/store/data_module.h"
#include "home/model/study/study.h"

namespace domovane {

// The store holds the timers of the air conditioner whose list came last. Every change raises
// KDataAirDutedTimer with the timers.
class CDataAirDuctedTimer : public CUserDataModule<CDataAirDuctedTimer> {
 public:
  using Dictionary = QELDictionary<std::string, StudyPtr>;

  // More than this, and the list offers no new timer.
  static constexpr int kMostTimers = 10;

  CDataAirDuctedTimer() : CUserDataModule("CDataAirDuctedTimer") {}

  // Shows the stored timers if they are this device's, else none, until the server's list replaces them.
  void requestList(const std::string& deviceId);

  void SetStudyDic(Dictionary data);
  // The server's copy after a save. A timer without an id changes nothing.
  void SetSingleData(const StudyPtr& timer);
  void DeleteSingleData(const std::string& studyId);
  // Asks the server to delete a timer, and removes it once the server has. Asked again before the server
  // answers, it sends nothing more: the second answer could only refuse a timer already gone.
  void RequestDelete(const std::string& timerId, const std::string& deviceId);

  // Whether the timers held are this device's: a save answered after its list was left belongs to none.
  bool Lists(const std::string& deviceId) const { return !deviceId.empty() && deviceId == _deviceId; }

  std::vector<StudyPtr> GetListData() const;
  StudyPtr GetSingleData(const std::string& studyId) const { return _studyDic.Get(studyId); }

  // Each text ends with a blank.
  static std::string getWeekText(int weekday);
  // "08:05".
  static std::string getTimeText(int startTime);

 private:
  void OnEnter(const Param&) override;
  void OnExit() override;
  void OnList(const std::string& deviceId, const ResponseData<DModelStudyList>& reply);

  void OnDeleted(const std::string& timerId, const Json& reply);

  Dictionary _studyDic;
  std::string _deviceId;            // Whose timers the store holds.
  std::set<std::string> _deleting;  // Timers whose delete the server has yet to answer.
};

}  // namespace domovane
