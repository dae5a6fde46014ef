// What can trigger a skill in the current home: the server's catalogue, and the weather, which the app
// offers by itself.
#pragma once

#include <memory>
#include <string>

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
  // The catalogue of the last reply. Empty before the first, after the module's exit, and in a home other
  // than the one that it was asked for, however late it came.
  const DModelSkill& skillModel() const;

  // A new item, sharing nothing with any other: the five weathers, each beginning or ending.
  static std::shared_ptr<DModelSkillItem> GetWeatherDModelSkillItem();

 private:
  void OnExit() override;
  void OnRemoteData(const std::string& homeId, const ResponseData<DModelSkill>& reply);

  DModelSkill _skillModel;
  std::string _skillHomeId;
};

}  // namespace domovane
