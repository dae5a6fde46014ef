// The DuerOS speaker: found and told the home network by the shell over Bluetooth LE, or by the shell on
// the speaker's own network, and then registered with its DuerOS identity.
#pragma once

#include <string>
#include <string_view>

#include "base/record.h"
#include "framework/store/data_module.h"
#include "home/model/setup/setup_context.h"

namespace domovane {

struct DModelbluetooth {
  std::string mAddress;
};
BOOST_DESCRIBE_STRUCT(DModelbluetooth, (), (mAddress))

// One speaker that the shell found; written back to it, in this key order, to configure that speaker.
struct DModelDuerBleDevice {
  std::string bleDeviceName;
  std::string mac;  // what tells two speakers apart
  int version = 0;
  DModelbluetooth bluetoothDevice;
};
BOOST_DESCRIBE_STRUCT(DModelDuerBleDevice, (), (bleDeviceName, mac, version, bluetoothDevice))

// The speaker's DuerOS identity, once it has the network.
struct DModelDuerDevice {
  std::string clientId;
  std::string deviceId;
  std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(DModelDuerDevice, (), (clientId, deviceId, accessToken))

// What the shell reports from the speaker's own network.
struct DModelBaiBox {
  std::optional<std::string> deviceid;
  std::optional<std::string> errorTxt;
  std::string wifichange;
  std::optional<std::string> qelback;  // present: back to the first step, nothing added
};
BOOST_DESCRIBE_STRUCT(DModelBaiBox, (), (deviceid, errorTxt, wifichange, qelback))

// Both requests end in "KDataDuerAddSuc" with the server's device id (or none) or "KDataDuerAddFail" with
// the reason.
class CDataDuer : public CUserDataModule<CDataDuer> {
 public:
  using Text = const std::string&;

  CDataDuer() : CUserDataModule("CDataDuer") {}

  static void StartBLEDiscovery();
  static void StartBleConfig(const DModelDuerBleDevice& bleDevice);
  void AddSoundBox(Text deviceId, Text accessToken);
  void Reset(Text serialno, Text accessToken);
  // A set-up that starts hears no answer to a request of one that the user has left.
  void ForgetRequests() { ++_round; }

  // The room of a new speaker, and the speaker put on a network again: the screen that starts the set-up
  // sets them in SetupContext.
  const RoomPtr& currentRoom() const { return SetupContext::o().speaker(SpeakerKind::Duer).currentRoom; }
  const DevicePtr& data() const { return SetupContext::o().speaker(SpeakerKind::Duer).data; }

  // The speaker picked in the list, which the configuring page tells the network.
  const DModelDuerBleDevice& bleDevice() const { return _bleDevice; }
  void SetBleDevice(DModelDuerBleDevice device) { _bleDevice = std::move(device); }

 private:
  static JsonArray TokenProps(Text accessToken);
  void Request(std::string_view route, JsonObject body);

  DModelDuerBleDevice _bleDevice;
  int _round = 0;
};

}  // namespace domovane
