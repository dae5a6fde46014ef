// What body-sensor linkages are made of: the motion conditions that a sensor can report, and what in the
// current home a linkage can control.
#pragma once

#include <string>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/study/skill.h"

namespace domovane {

struct DModelBodySensorProp {
  std::string name;
  std::string cnName;
  std::string type;
  int notTrigger = 0;  // 1 for a condition that the absence of movement meets.
};
BOOST_DESCRIBE_STRUCT(DModelBodySensorProp, (), (name, cnName, type, notTrigger))

struct DModelBodySensorProps {
  std::vector<DModelBodySensorProp> list;
};
BOOST_DESCRIBE_STRUCT(DModelBodySensorProps, (), (list))

// Its lists stay after its exit, until the next answers replace them; what a linkage controls stays only for
// its own home.
class CDataBodySensor : public CUserDataModule<CDataBodySensor> {
 public:
  // The condition that a brightness sensor reports, which only some sensors have.
  static constexpr char kDarkCondition[] = "darkTriggerStatus";

  CDataBodySensor() : CUserDataModule("CDataBodySensor") {}

  // Raises KDataGetHumanDetectionControlProps after every answer; a failed one leaves the conditions that
  // every sensor has.
  void GetHumanDetectionTriggerProps();
  // Raises KDataGetHumanDetectionControlItems after a successful answer.
  void GetHumanDetectionControlItems();

  // What the last answer offered to control, and nothing in a home other than the one it was asked for.
  const DModelSkill& skillModel() const;
  const DModelBodySensorProps& moveProps() const { return _moveProps; }
  // Null when the list has no such condition.
  const DModelBodySensorProp* FindCondition(const std::string& name) const;

 private:
  void OnProps(const ResponseData<DModelBodySensorProps>& reply);
  void OnItems(const std::string& homeId, const ResponseData<DModelSkill>& reply);

  DModelSkill _skillModel;
  std::string _itemsHomeId;
  DModelBodySensorProps _moveProps;
};

}  // namespace domovane
