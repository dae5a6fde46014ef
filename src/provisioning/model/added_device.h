// The raw radio and 485 commands of the bridges' test pages.
#pragma once

#include <string>

#include "home/model/control/command_sender.h"

namespace domovane {

class CDataAddedDevice : public CDataControlBase<CDataAddedDevice> {
 public:
  using Text = const std::string&;

  CDataAddedDevice() : CDataControlBase({.name = "CDataAddedDevice"}) {}

  // Every field but `data` is left out when it is empty.
  void _RealPlatformSendData(Text key, Text bitlength, Text data, Text type, Text frequency);
  void _RealPlatformSendData485(Text Baudrate, Text datalength, Text data, Text stopmark, Text datacheck);

  void delDevice();                        // KDataDelDevice
  void updateDeviceName(Text devicename);  // KDataUpdateDeviceName

 private:
  using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  bool HasDevice() const;
  void Send(Fields optionalFields, Text data);
  void _RealSendData() override;
  JsonObject GetOperationData() const;

  JsonArray _operations;  // Of the last command.
};

}  // namespace domovane
