// Binding hubs, units and Wi-Fi devices to the user's home, and unbinding them. Each operation answers with
// the event named beside it; a failure's event carries the text to show, as a std::string.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "framework/store/data_module.h"
#include "provisioning/model/records.h"

namespace domovane {

class CDataQelDevice : public CUserDataModule<CDataQelDevice> {
 public:
  using Text = const std::string&;

  // How a hub reaches the network.
  static constexpr int kOverWifi = 1;
  static constexpr int kWired = 2;
  // Whose Wi-Fi is meant.
  static constexpr char kCenterBox[] = "1";
  static constexpr char kTerminal[] = "2";

  CDataQelDevice() : CUserDataModule("CDataQelDevice") {}

  // KDataAddDeviceCenterBox, or SmartConfigFail.
  void RequestQRCodeBandCenterBox(int type, Text serialno, Text deviceType);
  // KDataAddDeviceTerminal, or KDataAddDeviceTerminalFail.
  void RequestQRCodeBandTerminal(Text serialno, Text repairCode, Text deviceType);
  // KDataAddDeviceCenterBox with a DModelCenterboxV2, or KDataAddDeviceCenterBoxFail.
  void AddTerminalV2(Text wifiMAC, Text zigbeeMAC, Text repairCode);
  // KDataAddDeviceTerminal with a DModelCenterboxV2 if there is one, or KDataAddDeviceTerminalFail.
  // Without `ssid` the unit keeps its network.
  void ReRegisterTerminal(Text terminalId, Text ssid = {}, Text passwd = {});

  // KDataGetCenterBoxOrTerminalWifi with the network's name if there is one, or a toast. Only the last
  // question is answered; its number is returned, so that a page takes no answer to another's question.
  int GetCenterBoxOrTerminalWifi(Text type, Text serialno);
  // The answer posted now is to question `ask`.
  bool IsAnswering(int ask) const { return ask != 0 && ask == _wifiAsks; }
  // KDataSetCenterBoxOrTerminalWifi, or a toast.
  void SetCenterBoxOrTerminalWifi(Text type, Text serialno, Text wifi, Text passwd);
  void clearCenterBox(Text centerBoxId);

  // KDataAddPlatformDevice with a DevicePtr, or SmartConfigFail. What is empty is not sent, and an empty
  // `roomId` is the current room of CDataDev.
  void RequestAddPlatformDevice(Text e_model, Text serialno, Text deviceid, Text roomId, Text deviceNameType,
                                const JsonArray& props);
  // KDataAddPlatformDevicePrev with a DModelPlatformDevicePrevInfo, or KDataAddPlatformDevicePrevErr.
  void AddPlatformDevicePrev();

  // The bindings on their way, and new Wi-Fi for bound hardware, are answered to nobody: the page that asked
  // has gone, and a page that starts a set-up now would take their answers, a time-out's failure above all,
  // for its own.
  void ForgetBindings() { ++_bindings; }

 private:
  template <class T>
  static void RequestBinding(std::string_view route, JsonObject body, std::string_view success,
                             std::string_view failure, int record);

  int _wifiAsks = 0;  // Questions for a network's name so far.
  int _bindings = 0;  // Bindings and new Wi-Fi asked for so far; only the last one's answer is posted.
};

class CDataCenterBoxTernimal : public CUserDataModule<CDataCenterBoxTernimal> {
 public:
  CDataCenterBoxTernimal() : CUserDataModule("CDataCenterBoxTernimal") {}

  // Each event carries the id that was unbound, as a std::string. An id already on its way is not sent again.
  void DeleteTernimal(const std::string& terminalId);    // KDataDeleteTerminal
  void DeleteCenterBox(const std::string& centerBoxId);  // KDataDeleteCenterBox

 private:
  void Unbind(std::string_view route, std::string_view key, const std::string& id, const std::string& what,
              std::string_view event);

  std::set<std::string> _unbinding;  // Ids whose unbind is on its way.
};

}  // namespace domovane
