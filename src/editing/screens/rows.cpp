#include "editing/screens/rows.h"

#include "editing/model/editing_state.h"
#include "editing/model/study_list.h"
#include "editing/model/study_text.h"
#include "editing/screens/add_dialog.h"
#include "framework/consts/event_consts.h"
#include "framework/dialogs/dialogs.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"

namespace domovane {
namespace {

// The line that joins a step to the next.
constexpr char kConnector[] = "n84";

template <class Part>
bool IsLastOf(std::vector<Part> DModelStudy::*list, const Part& part) {
  const StudyPtr& draft = CDataVoiceStudy::o().GetStudyData();
  return draft && !(*draft.*list).empty() && (*draft.*list).back() == part;
}

}  // namespace

VoiceStudyRow::VoiceStudyRow(const char* deleteQuestion) {
  OnClick(Bind([this] {
    if (_contentBtnEnable) OpenPicker();
  }));
  OnClick("deleteButton", Bind([this, deleteQuestion](EventContext& click) {
            click.StopPropagation();
            QuestionDialog::PopWithMessage(deleteQuestion, Deletion());
          }));
}

void VoiceStudyRow::setContentBtnEnable(bool enable) {
  _contentBtnEnable = enable;
  Set("editable", enable);
}

void VoiceStudyRow::Show(std::string_view text, bool isLast) {
  SetText("nameText", text);
  SetVisible(kConnector, !isLast);
}

void BodySensorItem::RefreshWithData(const StudyItemPtr& sensor, Callback<> onTap) {
  _sensorInfo = sensor;
  _onTap = std::move(onTap);
  const DevicePtr device = CDataMainData::o().GetDeviceByID(sensor->deviceId);
  // A sensor that has left the house still shows, so that it can be deleted or replaced.
  Show(device ? device->getName() : "传感器已被删除", IsLastOf(&DModelStudy::triggerItems, sensor));
  const RoomPtr room = device ? CDataMainData::o().GetRoomByID(device->homeGrid) : nullptr;
  Set("note", Json(room ? room->name : ""));
  SetIcon("icon", device ? device->GetController().GetImgUrl() : "icon:sensors_off/off");
}

Callback<> BodySensorItem::Deletion() const {
  return CDataVoiceStudy::o().Bind(&CDataVoiceStudy::RemoveTrigger, _sensorInfo);
}

VoiceStudyBaseItem::VoiceStudyBaseItem() : VoiceStudyRow("确定要删除该操作吗？") {
  OnClick("up", Bind(&VoiceStudyBaseItem::Move, CEventConsts::KDataCustomeBtnItemUp));
  OnClick("down", Bind(&VoiceStudyBaseItem::Move, CEventConsts::KDataCustomeBtnItemDown));
}

void VoiceStudyBaseItem::RefreshWithData(const StudyItemPtr& data) {
  _data = data;
  Show(Describe(), IsLastOf(&DModelStudy::items, data));
}

void VoiceStudyBaseItem::RefreshWithDataAndindex(const StudyItemPtr& data, int index) {
  _index = index;
  RefreshWithData(data);
}

void VoiceStudyBaseItem::OpenPicker() {
  CDataVoiceStudy::o().SetEditItem(_data);
  EnterPicker();
}

Callback<> VoiceStudyBaseItem::Deletion() const {
  return CDataVoiceStudy::o().Bind(&CDataVoiceStudy::RemoveAction, _data);
}

void VoiceStudyBaseItem::Move(const char* event, EventContext& click) {
  click.StopPropagation();
  Broadcast(event, _index);
}

std::string VoiceStudyWordItem::Describe() {
  return action().targetSentence;
}

void VoiceStudyWordItem::EnterPicker() {
  Screens::Enter(screen::CModuleVoiceStudyAddWord);
}

std::string VoiceStudyMoreItem::Describe() {
  return GroupActionText(action());
}

void VoiceStudyMoreItem::EnterPicker() {
  Screens::Enter(screen::CModuleVoiceStudyAddMore);
}

std::string VoiceStudyItem::Describe() {
  const DevicePtr device = CDataMainData::o().GetDeviceByID(action().deviceId);
  SetIcon("icon", device ? device->GetController().GetImgUrl() : "");
  SetText("msgText", " " + action().GetInstCNName());
  return device ? device->getName() : "";
}

void VoiceStudyItem::EnterPicker() {
  Screens::Enter(screen::CModuleFirstVoiceStudyCommand, action().deviceId);
}

std::string VoiceStudyDelayItem::Describe() {
  return DelayText(action().delayTime);
}

void VoiceStudyDelayItem::EnterPicker() {
  Screens::Enter(screen::CModuleDelay);
}

std::string VoiceStudyLearningItem::Describe() {
  return RunStudyText(CDataVoiceStudyList::o().GetSingleData(action().targetStudyId));
}

void VoiceStudyLearningItem::EnterPicker() {
  // The first of the two may lie beneath the editor, as the list that the user came from.
  const bool taken = Screens::IsOpen(screen::CModuleVoiceStudyListSuper);
  Screens::Enter(taken ? screen::CModuleVoiceStudyListSuperII : screen::CModuleVoiceStudyListSuper,
                 {.pick = true});
}

void VoiceStudyFilterItem::RefreshWithData(const StudyFilterPtr& data) {
  _data = data;
  SetIcon("icon", data->type == DModelStudyFilterItem::kTime ? "icon:schedule/air" : "icon:wb_sunny/light");
  Show(LimitText(*data), IsLastOf(&DModelStudy::filterItems, data));
}

void VoiceStudyFilterItem::OpenPicker() {
  CDataVoiceStudy::o().SetEditFilterItem(_data);
  if (_data->type == DModelStudyFilterItem::kTime) {
    Screens::Enter(screen::CModuleTimeLimit, _data);
  } else {
    Screens::Enter(screen::CModuleWeatherSelect, WeatherChoices(_data->weather));
  }
}

Callback<> VoiceStudyFilterItem::Deletion() const {
  return CDataVoiceStudy::o().Bind(&CDataVoiceStudy::RemoveLimit, _data);
}

VoiceStudyAddItem::VoiceStudyAddItem() {
  OnClick(Bind([this] {
    if (isItem) VoiceAddStudyDialog::PopWithMessage();
  }));
}

VoiceStudyConfirm::VoiceStudyConfirm() {
  OnClick("confirmButton", [] { Broadcast(CEventConsts::KStudyConfirm); });
}

}  // namespace domovane
