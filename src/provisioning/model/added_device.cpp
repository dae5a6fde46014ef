/*
 * Sends raw test commands to the device in _controlData, and deletes or renames it. Both send
 * methods gather named fields, Send() turns them into the list of operations, and _RealSendData()
 * posts that list with the device's id. Each public method passes through HasDevice() first, which
 * also tells the user when there is no device.
 */
#include "provisioning/model/added_device.h"

#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/control/commands.h"
#include "home/model/services/data_dev.h"
#include "net/net_return.h"

namespace domovane {

void CDataAddedDevice::_RealPlatformSendData(Text key, Text bitlength, Text data, Text type, Text frequency) {
  // An empty type is sent as "1", whereas an empty key, bit length or frequency is left out.
  Send(
      {{"key", key}, {"bitLength", bitlength}, {"type", type.empty() ? "1" : type}, {"frequency", frequency}},
      data);
}

void CDataAddedDevice::_RealPlatformSendData485(Text Baudrate, Text datalength, Text data, Text stopmark,
                                                Text datacheck) {
  Send({{"Baudrate", Baudrate}, {"dataLength", datalength}, {"stopmark", stopmark}, {"datacheck", datacheck}},
       data);
}

// The pages can be opened without a device, and then have nothing to work on.
bool CDataAddedDevice::HasDevice() const {
  const bool has = _controlData && !_controlData->_id.empty();
  if (!has) Tips::Show("没有要测试的设备");
  return has;
}

void CDataAddedDevice::Send(Fields optionalFields, Text data) {
  if (!HasDevice()) return;
  // The list outlives the call, so without this the fields of the previous command would be sent
  // again.
  _operations.clear();
  for (const auto& [name, value] : optionalFields) {
    if (!value.empty()) AddOpertaionProp(_operations, name, std::string(value));
  }
  // Added without the test for emptiness, so the payload is present even when blank.
  AddOpertaionProp(_operations, "data", data);
  _RealSendData();
}

void CDataAddedDevice::_RealSendData() {
  const auto onRemoteAir = [](const Json& reply) {
    if (CNetReturn::Succeeded(reply)) Tips::Show("发送成功");
  };
  Request(CAppRequestUrlConfig::remoteControll, GetOperationData(), onRemoteAir, Busy::Hidden);
}

JsonObject CDataAddedDevice::GetOperationData() const {
  return CommandBody(_controlData->_id, _operations);
}

void CDataAddedDevice::delDevice() {
  if (!HasDevice()) return;
  CDataDev::o().DelDevice(_controlData->_id, /*delForever=*/false);
}

void CDataAddedDevice::updateDeviceName(Text devicename) {
  if (!HasDevice()) return;
  CDataDev::o().UpdateDeviceName(_controlData->_id, devicename);
}

}  // namespace domovane
