/*
 * Holds the draft of the command being edited, from entering the editor to the server's reply.
 * OnEnter clones the record, pickers change the clone through the Apply and Update methods, and
 * SetStudyData announces the result. The save methods share one gate, BeginSave and EndSave, and
 * bind the draft to their request. A reply that comes after the user has moved on is thus told
 * apart by Edits(draft) and leaves the new draft's gate alone.
 */
#include "editing/model/editing_state.h"

#include <fmt/format.h>

#include <utility>

#include "base/text.h"
#include "editing/model/chat_history.h"
#include "editing/model/consts.h"
#include "editing/model/study_list.h"
#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/consts/string_consts.h"
#include "framework/dialogs/tips.h"
#include "home/model/cache/main_data.h"
#include "navigation/home.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Limit = DModelStudyFilterItem;

constexpr char kPushStudyToDevice[] = "main.userHandler.pushStudyToDevice";

// Each weather is one bit, so a set of them is stored as a sum: 2 + 8 = 10 means 晴天 and 下雨.
constexpr std::pair<int, const char*> kWeathers[] = {
    {2, "晴天"}, {4, "阴天"}, {8, "下雨"}, {16, "下雪"}, {32, "雾霾"},
};

constexpr std::pair<int, const char*> kNamedWeeks[] = {
    {Limit::kMondayToFriday, "周一到周五 "},
    {Limit::kEveryDay, "无限制 "},
    {Limit::kLegalWorkdays, "法定工作日 "},
    {Limit::kLegalHolidays, "法定节假日 "},
};

// Copies a picker's choice into an existing action. Properties and delay are replaced even when
// empty.
void Overwrite(DModelStudyItem& item, const DModelStudyItem& choice) {
  item.props = choice.props;
  item.delayTime = choice.delayTime;
  for (const auto field :
       {&DModelStudyItem::targetSentence, &DModelStudyItem::deviceType, &DModelStudyItem::homeGridId,
        &DModelStudyItem::deviceId, &DModelStudyItem::targetStudyId}) {
    // An empty field means the picker did not choose it, so the item keeps its own.
    if (!(choice.*field).empty()) item.*field = choice.*field;
  }
  // One picker offers both a room and the whole home, so the scope may have changed.
  if (choice.type == CStudyConsts::TYPE_ROOM || choice.type == CStudyConsts::TYPE_ALL) {
    item.type = choice.type;
    item.homeId = choice.homeId;
    // Copied even when empty, unlike in the loop above, so that going from a room to the whole
    // home drops the old room.
    item.homeGridId = choice.homeGridId;
  }
}

}  // namespace

void CDataVoiceStudy::OnEnter(const Param& param) {
  _originStudyData = ParamAs<StudyEditParam>(param).data;
  // Edits go to a clone, so leaving without saving keeps the original record as it was.
  _studyData = _originStudyData ? _originStudyData->Clone() : std::make_shared<DModelStudy>();
  // Remembers the sentence before editing; CDataVoice::LearnStudy uses it to find chat rows that
  // still say the old words.
  _studyData->originSentence = _studyData->sentence;
  ClearEditPointers();
  EndSave();
}

void CDataVoiceStudy::OnExit() {
  _originStudyData = nullptr;
  _studyData = nullptr;
  _currentSelectedSensor = nullptr;
  type = 0;
  ClearEditPointers();
  EndSave();
}

// Creates the draft on first use, so callers may dereference it without a check.
DModelStudy& CDataVoiceStudy::Draft() {
  if (!_studyData) _studyData = std::make_shared<DModelStudy>();
  return *_studyData;
}

// Also called with _studyData itself after an edit in place, just to raise the event; the by-value
// parameter makes that self-assignment harmless.
void CDataVoiceStudy::SetStudyData(StudyPtr data) {
  _studyData = std::move(data);
  Broadcast(CDataConsts::KDataVoiceStudy, _studyData);
}

void CDataVoiceStudy::UpdateItem(const StudyItemPtr& newItem, const StudyItemPtr& originItem) {
  if (originItem) {
    // The item is changed in place, so it keeps its position and other holders of the pointer see
    // the new values.
    Overwrite(*originItem, *newItem);
  } else {
    Draft().items.push_back(newItem);
  }
  SetStudyData(_studyData);
}

void CDataVoiceStudy::ApplyAction(const StudyItemPtr& action) {
  // Taking the pointer out ends the edit: the next action applied is appended unless another item
  // is chosen first.
  UpdateItem(action, std::exchange(_editItem, nullptr));
}

// Returns the limit being edited, or appends a new one of `kind` when none is chosen or the chosen
// one has left the list. The caller fills it in and then announces the draft.
DModelStudyFilterItem& CDataVoiceStudy::TakeEditedLimit(int kind) {
  std::vector<StudyFilterPtr>& limits = Draft().filterItems;
  const auto edited = std::ranges::find(limits, std::exchange(_editFilterItem, nullptr));
  if (edited != limits.end()) return **edited;
  limits.push_back(std::make_shared<Limit>());
  limits.back()->type = kind;
  return *limits.back();
}

void CDataVoiceStudy::ApplyTimeLimit(const TimeLimit& limit) {
  Limit& edited = TakeEditedLimit(Limit::kTime);
  edited.starttime = limit.startTime;
  edited.endtime = limit.endTime;
  edited.weekday = limit.weekday;
  SetStudyData(_studyData);
}

void CDataVoiceStudy::ApplyWeatherLimit(const CheckList& weathers) {
  TakeEditedLimit(Limit::kWeather).weather = SumOfSelected(weathers);
  SetStudyData(_studyData);
}

void CDataVoiceStudy::ClearEditPointers() {
  _editItem = nullptr;
  _editFilterItem = nullptr;
}

// Leaves at most one trigger, and none for null. It raises no event, unlike RemoveTrigger and
// PutTrigger.
void CDataVoiceStudy::SetTrigger(StudyItemPtr trigger) {
  std::vector<StudyItemPtr>& triggers = Draft().triggerItems;
  triggers.clear();
  if (trigger) triggers.push_back(std::move(trigger));
}

void CDataVoiceStudy::RemoveTrigger(const StudyItemPtr& trigger) {
  // Compares pointers, not contents, so the caller must pass the very object held in the draft.
  std::erase(Draft().triggerItems, trigger);
  SetStudyData(_studyData);
}

// The new trigger takes the place of `replaced`; if that is null or no longer listed, it goes to
// the end.
void CDataVoiceStudy::PutTrigger(StudyItemPtr trigger, const StudyItemPtr& replaced) {
  std::vector<StudyItemPtr>& triggers = Draft().triggerItems;
  const auto at = replaced ? std::ranges::find(triggers, replaced) : triggers.end();
  if (at == triggers.end()) {
    triggers.push_back(std::move(trigger));
  } else {
    *at = std::move(trigger);
  }
  SetStudyData(_studyData);
}

void CDataVoiceStudy::RemoveAction(const StudyItemPtr& action) {
  std::erase(Draft().items, action);
  SetStudyData(_studyData);
}

void CDataVoiceStudy::RemoveLimit(const StudyFilterPtr& limit) {
  std::erase(Draft().filterItems, limit);
  SetStudyData(_studyData);
}

// Works on a copy and leaves the draft alone. Device actions whose device cannot be found are
// dropped; other types stay.
std::vector<StudyItemPtr> CDataVoiceStudy::RunnableActions() const {
  if (!_studyData) return {};
  std::vector<StudyItemPtr> actions = _studyData->items;
  std::erase_if(actions, [](const StudyItemPtr& action) {
    return action->type == CStudyConsts::TYPE_DEVICE && !CDataMainData::o().GetDeviceByID(action->deviceId);
  });
  return actions;
}

// Returns false when there is no draft or nothing runnable is left; in the latter case the draft's
// actions are already emptied. No event is raised.
bool CDataVoiceStudy::KeepRunnableActions() {
  if (!_studyData) return false;
  _studyData->items = RunnableActions();
  return !_studyData->items.empty();
}

void CDataVoiceStudy::RegisterEditor(Callback<> comeBack) {
  // Callbacks that have become empty are swept out here, so the list does not grow with each
  // editor opened.
  std::erase_if(_editors, [](const Callback<>& editor) { return !editor; });
  _editors.push_back(std::move(comeBack));
}

// Calls the most recently registered editor that is still live, which stays registered. False
// means there is none to return to.
bool CDataVoiceStudy::ReturnToEditor() {
  while (!_editors.empty() && !_editors.back()) _editors.pop_back();
  if (_editors.empty()) return false;
  // Copied first, because the call may register an editor and so move or erase the elements of
  // _editors.
  const Callback<> comeBack = _editors.back();
  comeBack();
  return true;
}

JsonObject CDataVoiceStudy::SaveBody() {
  // Draft() also makes sure that _studyData is not null for the line below.
  Draft().homeId = CDataMainData::o().currentHomeId();
  return {{"studyData", ToJson(_studyData)}};
}

// Does nothing while another save holds the gate. The home is noted now, since the user may switch
// homes before the reply.
void CDataVoiceStudy::AddStudy(JsonObject param) {
  if (!BeginSave()) return;
  const std::string homeId = CDataMainData::o().currentHomeId();
  param["currentHomeId"] = homeId;
  // Called for its side effect: the reply handler dereferences the draft bound below.
  Draft();
  Request<DModelStudyResp>(CAppRequestUrlConfig::study, std::move(param),
                           Bind(&CDataVoiceStudy::OnStudyAdded, _studyData, homeId), Busy::Shown);
}

void CDataVoiceStudy::OnStudyAdded(const StudyPtr& draft, const std::string& homeId, const SaveReply& reply) {
  const bool open = Edits(draft);
  // Released before the failure check, so that the user can try again after a failed save.
  if (open) EndSave();
  if (!CNetReturn::NotFailed(reply)) return;
  const StudyPtr& stored = reply.data.studyData;
  if (CApplicationConfig::o().edition().pushesStudyToDevice) {
    // The draft's own id is used when the reply carries no record.
    Request(
        kPushStudyToDevice, {{"studyId", (stored ? stored : draft)->_id}},
        [](const Json& pushed) { CNetReturn::Succeeded(pushed); }, Busy::Shown);
  }
  // The list is the current home's: a record saved in a home that the user has left since is not in it.
  const bool listed = stored && homeId == CDataMainData::o().currentHomeId();
  // The editor has moved on to something else, so the list is updated but no screen is popped and
  // no tip shown.
  if (!open) {
    if (listed) CDataVoiceStudyList::o().SetSingleData(stored);
    return;
  }
  Screens::PopTo(screen::CModuleMainIndex);
  if (!stored) return;

  // Set before the broadcast at the end, whose listeners receive this draft. The bound pointer
  // keeps it alive even if OnExit has dropped _studyData.
  draft->_id = stored->_id;
  if (listed) CDataVoiceStudyList::o().SetSingleData(stored);
  Tips::Show(CDataStringConsts::SHOW_SET_STUDYCODE_SUCC);
  CDataVoice::o().SaveVoiceData();
  Broadcast(CEventConsts::KStudyConfirmData, draft);
}

void CDataVoiceStudy::AddKeyStudy(JsonObject param) {
  if (!BeginSave()) return;
  param["currentHomeId"] = CDataMainData::o().currentHomeId();
  // Goes through o() and the captured draft rather than `this`. The event is raised even when the
  // draft is no longer open.
  const auto onSaved = [draft = _studyData](const Json& reply) {
    if (CDataVoiceStudy::o().Edits(draft)) CDataVoiceStudy::o().EndSave();
    if (CNetReturn::Succeeded(reply)) Broadcast(CEventConsts::KKeyStudyConfirm, draft);
  };
  Request(CAppRequestUrlConfig::study, std::move(param), Unowned(onSaved), Busy::Shown);
}

// On success `keep` gets the stored record before the event is raised; a reply without a record
// does neither.
void CDataVoiceStudy::AddTimer(JsonObject param, Callback<const StudyPtr&> keep) {
  if (!BeginSave()) return;
  const auto onSaved = [draft = _studyData, keep](const SaveReply& reply) {
    if (CDataVoiceStudy::o().Edits(draft)) CDataVoiceStudy::o().EndSave();
    if (!CNetReturn::NotFailed(reply) || !reply.data.studyData) return;
    // No Draft() call precedes this save, so the captured draft can be null.
    if (draft) draft->_id = reply.data.studyData->_id;
    keep(reply.data.studyData);
    Broadcast(CDataConsts::KDataAirDutedTimerEdit, draft);
  };
  Request<DModelStudyResp>(CAppRequestUrlConfig::setAirconditionDuctedTiming, std::move(param),
                           Unowned(onSaved), Busy::Shown);
}

std::string CDataVoiceStudy::doublestring(int d) {
  return fmt::format("{:02}", d);
}

// Times are seconds of the day: 27000 gives 7 hours and 450 % 60 = 30 minutes, so "07:30". Equal
// ends mean no limit.
std::string CDataVoiceStudy::getTimeText(int startTime, int endTime) {
  if (startTime == endTime) return "无限制";
  const auto clock = [](int seconds) {
    return doublestring(seconds / 3600) + ":" + doublestring(seconds / 60 % 60);
  };
  return clock(startTime) + "-" + clock(endTime);
}

std::string CDataVoiceStudy::getWeatherText(int weather) {
  if (weather == Limit::kAnyWeather) return "无天气限制";
  std::vector<std::string> names;
  for (const auto& [bit, name] : kWeathers) {
    if (weather & bit) names.push_back(name);
  }
  // A value with no bit from the table gives the bare word; 10 gives "天气为晴天、下雨".
  return names.empty() ? "天气" : "天气为" + text::Join(names, "、");
}

std::string CDataVoiceStudy::getWeekText(int weekday) {
  return Limit::WeekText(weekday, kNamedWeeks);
}

// True for a "status" property whose value reads 0 or 1; a value with no text form matches
// neither.
bool CDataVoiceStudy::hasClose(const DModelStudyProp& prop) {
  const std::optional<std::string> value = json::AsText(prop.value);
  return prop.name == "status" && (value == "0" || value == "1");
}

// Ticks the entries whose bits are set: 10 ticks 晴天 and 下雨. SumOfSelected turns the list back into
// the number, without any bits the table lacks.
CheckListParam WeatherChoices(int weather) {
  CheckListParam choices{.list = {}, .title = "选择天气"};
  for (const auto& [bit, name] : kWeathers) choices.list.push_back({bit, name, (weather & bit) != 0});
  return choices;
}

// Adding equals combining bits as long as no entry repeats; nothing ticked gives 0.
int SumOfSelected(const CheckList& list) {
  int sum = 0;
  for (const CModelCheckBoxInfo& entry : list) sum += entry.isSelected ? entry.content : 0;
  return sum;
}

}  // namespace domovane
