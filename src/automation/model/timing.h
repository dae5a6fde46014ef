// Timers, which the server keeps and fires: the record, the home's list and the one being edited.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/study/study.h"

namespace domovane {

struct DModelTimingModel;
using TimingPtr = std::shared_ptr<DModelTimingModel>;

struct DModelTimingModel {
  // The values of `repeat`.
  static constexpr char kOnce[] = "NONE";
  static constexpr char kEveryDay[] = "EVERYDAY";
  static constexpr char kEveryWeek[] = "EVERYWEEK";
  static constexpr char kEveryMonth[] = "EVERYMONTH";

  // Everything but the actions, which are edited in CDataVoiceStudy.
  static TimingPtr CopyModel(const DModelTimingModel& model);

  std::string _id;  // Empty until the timer is saved.
  std::string userId;
  std::int64_t time = 0;  // When a single timer fires, in Unix milliseconds.
  int monthDay = 0;       // 1 to 31.
  int weekDay = 0;        // 1 is Monday, 7 Sunday.
  int dayTime = 0;        // When a repeating timer fires, in milliseconds after midnight.
  std::int64_t timeShow = 0;
  std::string repeat;
  std::string resultStr;  // The actions in words.
  StudyPtr studyData;
};
BOOST_DESCRIBE_STRUCT(DModelTimingModel, (),
                      (_id, userId, time, monthDay, weekDay, dayTime, timeShow, repeat, resultStr, studyData))

// Exiting it ends the edit; the list and the count stay.
class CDataTiming : public CUserDataModule<CDataTiming> {
 public:
  CDataTiming() : CUserDataModule("CDataTiming") {}

  // Raises KDataTimingRefresh when the server answers.
  void GetTimingList();

  // How many timers the user has not seen yet. Setting it raises KDataTimingCount.
  int newCount() const { return _newCount; }
  void SetNewCount(int count);
  void RequestCount();
  void HasRead();

  // Begins the edit of a new single timer, set to the present.
  void initAdd();
  // Begins the edit of a saved timer: a copy to change, and the timer to compare it with.
  void BeginEdit(const TimingPtr& timer) {
    _editModel = DModelTimingModel::CopyModel(*timer);
    _originalModel = timer;
  }
  // The copy that the editor changes; null outside an edit. Only initAdd() and BeginEdit() replace it.
  const TimingPtr& editModel() const { return _editModel; }
  bool IsModelChange() const;
  // Checks and saves editModel() with the actions of CDataVoiceStudy; raises KDataEditTimingSuccess.
  void EditTiming();
  // The record to save with the timer, or nothing when it has no action left.
  std::optional<JsonObject> handleData();

  // One delete of a timer at a time: false while the server has yet to answer the last one.
  bool BeginDelete(const std::string& timingId) { return _deleting.insert(timingId).second; }
  void EndDelete(const std::string& timingId) { _deleting.erase(timingId); }

  // "一" to "日" for 1 to 7.
  static std::string GetChDay(int day);
  // 1 to 7 for "Mon" to "Sun".
  static int GetIntWeek(std::string_view text);
  static bool IsLeepYear(int year);

  std::vector<TimingPtr> timingList;

 private:
  void OnExit() override;
  void OnList(const std::string& homeId, const ResponseData<std::vector<TimingPtr>>& reply);

  std::string _listedHomeId;  // The house that timingList belongs to.
  std::set<std::string> _deleting;
  int _newCount = 0;
  TimingPtr _editModel;
  TimingPtr _originalModel;  // The timer as saved, to compare the copy with.
};

}  // namespace domovane
