#include "home/model/cache/sensors.h"

#include "framework/consts/net_msg_consts.h"
#include "home/model/consts.h"

namespace domovane {

void CDataSensor::OnEnter(const Param&) {
  AddNetListener(CNetMsgConsts::onTerminalSensorData,
                 Bind(&CDataSensor::OnReading, &DModelSensor::terminalId));
  AddNetListener(CNetMsgConsts::onCenterBoxSensorData,
                 Bind(&CDataSensor::OnReading, &DModelSensor::centerBoxId));
  _sensorDic = std::make_shared<Readings>(FromJson<Readings>(LoadData(CDataConsts::KDataSensor)));
}

void CDataSensor::OnExit() {
  _sensorDic = std::make_shared<Readings>();
}

void CDataSensor::OnReading(IdField id, const Json& body) {
  const auto reading = FromJson<SensorPtr>(body);
  if (!reading || (*reading.*id).empty()) return;

  _sensorDic->insert_or_assign(*reading.*id, reading);
  SaveData(_sensorDic, CDataConsts::KDataSensor);
  Broadcast(CDataConsts::KDataSensor, reading);
}

void CDataSensor::SetSensorFromMainData(const HouseList& houses) {
  for (const HousePtr& house : houses) {
    for (const CenterBoxPtr& hub : house->centerBoxs()) TakeReading(&DModelSensor::centerBoxId, *hub);
    for (const RoomPtr& room : house->GetGrids()) {
      if (room->terminal) TakeReading(&DModelSensor::terminalId, *room->terminal);
    }
  }
  SaveData(_sensorDic, CDataConsts::KDataSensor);
  Broadcast(CDataConsts::KDataSensor);
}

void CDataSensor::TakeReading(IdField id, const ControlHardware& source) {
  if (source._id.empty()) return;

  SensorPtr reading = _sensorDic->Get(source._id);
  if (!reading) {
    reading = std::make_shared<DModelSensor>();
    *reading.*id = source._id;
    _sensorDic->insert_or_assign(source._id, reading);
  }
  reading->temperature = source.temperature;
  reading->humidity = source.humidity;
}

}  // namespace domovane
