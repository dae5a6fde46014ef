/*
 * Keeps the latest list of learnt codes for one device and answers from it whether a key may be
 * sent. Fetch only asks; the list arrives later through the global event, so until then the
 * answers rest on what is already held.
 */
#include "panels/base/learnt_code_gate.h"

#include "framework/consts/data_consts.h"
#include "framework/dialogs/dialogs.h"
#include "navigation/panels.h"
#include "panels/base/learning_service.h"

namespace domovane {

LearntCodeGate::LearntCodeGate() {
  AddGlobalEventListener(CDataConsts::KDataShenpinDataList, Bind([this](const EventContext& event) {
                           const std::string& device = CDataVovive::o().studyListDevice();
                           if (_deviceId.empty() || device == _deviceId)
                             _listStudy = event.Data<std::vector<StudyData>>();
                         }));
}

void LearntCodeGate::Fetch(const DModelMainDeviceInfo& device) {
  _deviceId = device._id;
  // With an empty id nothing is asked, and the listener then accepts a list for any device.
  if (!device._id.empty()) CDataVovive::o().GetDeviceStudyList(device._id);
}

bool LearntCodeGate::hasStudy(std::string_view label) const {
  for (const StudyData& entry : _listStudy) {
    if (entry.study->label == label) return !entry.study->data.empty();
  }
  return false;
}

bool LearntCodeGate::Admit(std::string_view label, const DevicePtr& device) const {
  if (hasStudy(label)) return true;
  // The device is captured by value, so the dialog's answer does not depend on the caller's
  // reference.
  QuestionDialog::PopWithMessage("需要先学习遥控器才可以使用该按键，现在去学习吗？", Unowned([device] {
                                   Screens::Enter(screen::CModuleVoviveStudyView, device);
                                 }));
  return false;
}

}  // namespace domovane
