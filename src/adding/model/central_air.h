// Adds central air conditioning in its three levels: the Wi-Fi-to-485 box in a room, the gateway on the box,
// and the indoor units behind the gateway.
#pragma once

#include <set>
#include <string>

#include "framework/store/data_module.h"
#include "navigation/records.h"

namespace domovane {

class CDataCentralAir : public CUserDataModule<CDataCentralAir> {
 public:
  CDataCentralAir() : CUserDataModule("CDataCentralAir") {}

  // Adds it to `currentRoom`. KDataWifi485Add follows, whatever the outcome.
  void AddWifi485(std::string_view serialno);
  // Under the box `parentDeviceId`, at the address that was typed. KDataZhonghongAdd follows on success,
  // with the add's number as an int; 0 is returned, and nothing sent, while the same gateway's add is on its
  // way.
  int AddControl(std::string_view parentDeviceId, std::string_view gateway);
  // Under the gateway `parentDeviceId`. KDataZhonghongAirAdd follows on success, as above.
  int AddAir(std::string_view parentDeviceId, std::string_view inneraddr, std::string_view outteraddr);

  RoomPtr currentRoom;

 private:
  // Each device once at a time: while the server has yet to answer, a second tap on the page's add key would
  // add the same device twice. Another address, typed meanwhile, is another device and goes.
  int AddSub(const char* added, JsonObject body);
  void OnSubAdded(const std::string& added, const std::string& asked, int ask, const Json& reply);
  void OnExit() override { _adding.clear(); }

  std::set<std::string> _adding;  // The bodies of the adds on their way.
  int _adds = 0;                  // Adds sent so far.
};

}  // namespace domovane
