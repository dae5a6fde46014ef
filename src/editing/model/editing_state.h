// The working copy of the automation being edited, which its editor, the rows and every picker share.
#pragma once

#include <utility>

#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/study/study.h"
#include "navigation/automation.h"

namespace domovane {

// It is entered with the editor's StudyEditParam, and starts a new record when that holds none. Every
// change raises KDataVoiceStudy with the working copy.
class CDataVoiceStudy : public CUserDataModule<CDataVoiceStudy> {
 public:
  // The value of `type` while the body-sensor editor is the one that adds actions.
  static constexpr int kBodySensorEditing = 1;

  CDataVoiceStudy() : CUserDataModule("CDataVoiceStudy") {}

  // Null while no record is being edited.
  const StudyPtr& GetStudyData() const { return _studyData; }
  // The same, begun empty when there is none.
  DModelStudy& Draft();
  const StudyPtr& GetOriginStudyData() const { return _originStudyData; }
  void SetStudyData(StudyPtr data);

  // Writes `newItem` over `originItem`, or appends it when that is null.
  void UpdateItem(const StudyItemPtr& newItem, const StudyItemPtr& originItem);
  // A picker's result goes into the action or limit that it was opened on, or else becomes a new one.
  void ApplyAction(const StudyItemPtr& action);
  void ApplyTimeLimit(const TimeLimit& limit);
  void ApplyWeatherLimit(const CheckList& weathers);
  // Forgets what the last picker was opened on, so that the next one adds.
  void ClearEditPointers();

  // A skill has one trigger: this replaces it, or with null removes it, without announcing the change.
  void SetTrigger(StudyItemPtr trigger);
  // Of several triggers, as a linkage has: these announce the change.
  void RemoveTrigger(const StudyItemPtr& trigger);
  // Puts `trigger` where `replaced` was, or after the others when that is null or gone.
  void PutTrigger(StudyItemPtr trigger, const StudyItemPtr& replaced);

  void RemoveAction(const StudyItemPtr& action);
  void RemoveLimit(const StudyFilterPtr& limit);
  // The working copy's actions, less those of devices that are no longer in any home.
  std::vector<StudyItemPtr> RunnableActions() const;
  // Keeps only those, without announcing it. False when none is left.
  bool KeepRunnableActions();

  // An open editor says how to come back to it; the entry lapses with the editor.
  void RegisterEditor(Callback<> comeBack);
  // Closes the pickers above the topmost editor. False, with nothing closed, when none is open.
  bool ReturnToEditor();

  // One save at a time: false, and nothing to send, while the server has yet to answer the last one, since
  // a second tap would store a new record twice. Entering and leaving the state end any save.
  bool BeginSave() { return !std::exchange(_saving, true); }
  void EndSave() { _saving = false; }
  // Whether `draft` is still the record being edited. A save answered once its editor has closed belongs to
  // no open editor: it neither ends the next one's save nor closes it.
  bool Edits(const StudyPtr& draft) const { return draft && draft == _studyData; }

  // {"studyData": the working copy}, after placing that in the current home.
  JsonObject SaveBody();
  // Saves a skill or a body-sensor linkage, then goes back to the home screen. Answered once its editor has
  // closed, it only puts the stored record in the list, if the user is still in the home it was saved in.
  void AddStudy(JsonObject param);
  // Saves a custom key, then raises KKeyStudyConfirm with the record that was saved, a StudyPtr, also when
  // its editor has closed meanwhile, so that the key lists learn of it: an editor closes only on its own.
  void AddKeyStudy(JsonObject param);
  // Saves a ducted air conditioner's timer, hands the stored record to `keep` and raises
  // KDataAirDutedTimerEdit with the record that was saved, a StudyPtr.
  void AddTimer(JsonObject param, Callback<const StudyPtr&> keep);

  static std::string doublestring(int d);
  static std::string getTimeText(int startTime, int endTime);
  static std::string getWeatherText(int weather);
  static std::string getWeekText(int weekday);
  static bool hasClose(const DModelStudyProp& prop);

  // What the open picker edits; null while it adds. A row points them before it opens its picker.
  const StudyItemPtr& editItem() const { return _editItem; }
  const StudyFilterPtr& editFilterItem() const { return _editFilterItem; }
  void SetEditItem(StudyItemPtr item) { _editItem = std::move(item); }
  void SetEditFilterItem(StudyFilterPtr item) { _editFilterItem = std::move(item); }
  StudyItemPtr _currentSelectedSensor;
  int type = 0;
  // The linkage editor says so before it opens the add pop-up; leaving the state resets it.
  void SetEditingKind(int kind) { type = kind; }

 private:
  using SaveReply = ResponseData<DModelStudyResp>;

  StudyItemPtr _editItem;
  StudyFilterPtr _editFilterItem;

  void OnEnter(const Param& param) override;
  void OnExit() override;

  DModelStudyFilterItem& TakeEditedLimit(int kind);
  void OnStudyAdded(const StudyPtr& draft, const std::string& homeId, const SaveReply& reply);

  StudyPtr _originStudyData;
  StudyPtr _studyData;
  std::vector<Callback<>> _editors;
  bool _saving = false;
};

// The five weathers for the weather picker, those in `weather` ticked.
CheckListParam WeatherChoices(int weather);
// The mask that the ticked entries make.
int SumOfSelected(const CheckList& list);

}  // namespace domovane
