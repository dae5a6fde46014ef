// The serial settings of a Wi-Fi-to-485 bridge: the choices that the server describes for its model, and the
// four settings sent to it.
//
// Raised on the bus:
//   KDataWifi485Config   Wifi485Choices, the choices of each setting
//   KDataWifi485SetData  the bridge took the settings: the number of the save that it answers, as an int
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "framework/store/data_module.h"

namespace domovane {

struct Wifi485Choices {
  std::vector<std::string> Baudrate;
  std::vector<std::string> datalength;
  std::vector<std::string> stopmark;
  std::vector<std::string> datacheck;
};

class CDataWifi485 : public CUserDataModule<CDataWifi485> {
 public:
  CDataWifi485() : CUserDataModule("CDataWifi485") {}

  void getDeviceConfig();
  // One save at a time: asked again while one is on its way, it sends nothing and returns 0. Otherwise it
  // returns the save's number, which its answer carries.
  int RemoteControl(const std::string& deviceid, const std::string& Baudrate, const std::string& datalength,
                    const std::string& stopmark, const std::string& datacheck);

  // The four lists of a description, in the order of its "customs"; none unless all four are there.
  static std::optional<Wifi485Choices> ReadChoices(const Json& reply);

 private:
  void OnConfig(const Json& reply);

  int _saves = 0;        // Saves sent so far.
  bool _saving = false;  // One of them is on its way.
};

}  // namespace domovane
