// The latest temperature and humidity of each hub and control unit.
//
// Raises KDataSensor: with the SensorPtr after a push, without data after a house list.
#pragma once

#include <string>

#include "framework/store/data_module.h"
#include "home/model/records/home_tree.h"

namespace domovane {

class CDataSensor : public CUserDataModule<CDataSensor> {
 public:
  CDataSensor() : CUserDataModule("CDataSensor") {}

  // Null when there is no reading.
  SensorPtr GetSensorByCentBoxOrTerminalID(const std::string& id) const { return _sensorDic->Get(id); }
  // Takes the readings that the hubs and units of a house list carry.
  void SetSensorFromMainData(const HouseList& houses);

 private:
  using Readings = QELDictionary<std::string, SensorPtr>;
  using IdField = std::string DModelSensor::*;

  void OnEnter(const Param&) override;
  void OnExit() override;
  void OnReading(IdField id, const Json& body);
  void TakeReading(IdField id, const ControlHardware& source);

  std::shared_ptr<Readings> _sensorDic = std::make_shared<Readings>();  // Shared with the store.
};

}  // namespace domovane
