// What can trigger a skill in the current home: the server's catalogue, and the weather, which the app
// offers by itself.
#pragma once

#include <memory>

#include "framework/store/data_module.h"
#include "home/model/study/skill.h"

namespace domovane {

// Exiting it forgets the catalogue, so that each skill editor fetches it afresh.
class CDataSkill : public CUserDataModule<CDataSkill> {
 public:
  // The weather trigger's choice: when the weather begins, or when it ends.
  static constexpr int kWeatherBegins = 1;
  static constexpr int kWeatherEnds = 2;

  CDataSkill() : CUserDataModule("CDataSkill") {}

  // Raises KDataGetCanTriggerItem once the catalogue of the current home has arrived; a failure says so
  // and keeps the catalogue there was.
  void GetCanTriggerItems();
  // The catalogue of the last reply. Empty before the first and after the module's exit.
  const DModelSkill& skillModel() const { return _skillModel; }

  // A new item, sharing nothing with any other: the five weathers, each beginning or ending.
  static std::shared_ptr<DModelSkillItem> GetWeatherDModelSkillItem();

 private:
  void OnExit() override { _skillModel = {}; }
  void OnRemoteData(const ResponseData<DModelSkill>& reply);

  DModelSkill _skillModel;
};

}  // namespace domovane
