// The data module of the common bath-heater panel: the last known state of its keys, and the questions of
// model and edition that decide its layout. With no device held, every answer is no.
//
//   KDataYubaConfig   the status that is sent to a new heater was refused
#pragma once

#include <string>
#include <string_view>

#include "home/model/control/command_sender.h"

namespace domovane {

// The questions of model and edition that decide a heater's layout, of any record of one. With no record,
// every answer is no.
class HeaterModel {
 public:
  bool hasTemperature() const { return isFalcaro() || isNuvrel2() || isYueDuo(); }
  bool isFalcaro() const;
  bool isNuvrel2() const;
  bool isYueDuo() const;
  bool isFalcaroSwing() const;
  bool isYongqi() const;
  bool isYongqi2() const;
  bool isPirv() const;
  bool isTirsel() const;

 protected:
  ~HeaterModel() = default;
  virtual const DModelMainDeviceInfo* heater() const = 0;

 private:
  std::string_view Model() const;
};

// Those of a record that no data module holds, as that of a row.
class HeaterRecord final : public HeaterModel {
 public:
  explicit HeaterRecord(const DModelMainDeviceInfo& heater) : _heater(heater) {}

 private:
  const DModelMainDeviceInfo* heater() const override { return &_heater; }
  const DModelMainDeviceInfo& _heater;
};

class CDataYuba : public CDataControlBase<CDataYuba>, public HeaterModel {
 public:
  CDataYuba();

  // Runs a custom key on the server.
  void runStudy(const std::string& studyId);

  // Takes over the states that the record has; the others stay as they were last seen.
  void Remember(const DModelMainDeviceInfo& device);
  // Sends the opposite of a key's state. One that was never seen counts as off.
  void Toggle(std::string CDataYuba::*key);

  // Ventilation shows as on once asked for, before the heater says so.
  void SetBreath(std::string state) { breath = std::move(state); }

  // The properties of these names, "1" for on; empty until first seen.
  std::string heat1;
  std::string heat2;
  std::string light;
  std::string breath;
  std::string blow;
  std::string swingwind;
  std::string autoTest;
  std::string safelock;
  std::string type;  // "0" is a single motor, with no ventilation of its own.
  std::string func;
  std::string frequency;
  int curTemp = 0;

 private:
  void EnterData(const Param& param) override;
  void _RealSendData() override;
  const DModelMainDeviceInfo* heater() const override { return _controlData.get(); }
};

}  // namespace domovane
