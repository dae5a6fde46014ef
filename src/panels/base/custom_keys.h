// Keys that the user defines on a panel. Each is an automation, filed under the device, that the server runs.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "framework/view/node.h"
#include "home/model/study/study.h"

namespace domovane {

// The keys of the device whose list arrived last, until the user logs out.
class CDataCustomButton : public CUserDataModule<CDataCustomButton> {
 public:
  CDataCustomButton();

  void SetlistData(std::vector<StudyPtr> list);
  // Whether another key already has this one's name.
  bool IsContains(const DModelStudy& record) const;
  // The long presses that are bound to a key, leaving out those of the stored key `editedId` (none when
  // empty).
  std::vector<DModelStudyProp> getLongPressKeyUsed(std::string_view editedId = {}) const;

  // Whether that key may be deleted now: not while an earlier delete of it is on its way. `EndDelete` when
  // the answer comes.
  bool BeginDelete(const std::string& studyId) { return _deleting.insert(studyId).second; }
  void EndDelete(const std::string& studyId) { _deleting.erase(studyId); }

  std::vector<StudyPtr> listData;

 private:
  std::set<std::string> _deleting;
};

void RunCustomKey(std::string_view studyId);

// "自定义按键列表Item": a tap edits the key, and its buttons run and delete it (KDataDeleteStudySuc).
class CustomListButtonItem : public QELButton {
 public:
  CustomListButtonItem();
  void RefreshWithData(StudyPtr record);

 private:
  void OnRun(EventContext& event);
  void OnDelete(EventContext& event);

  StudyPtr _record = std::make_shared<DModelStudy>();
};

// "自定义按键Item": a tap runs the key.
class CustomButtonItem : public QELButton {
 public:
  void RefreshWithData(const StudyPtr& record);
};

}  // namespace domovane
