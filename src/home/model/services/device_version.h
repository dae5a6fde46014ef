// The firmware versions of a device, and the updates that the server pushes to it.
//
// Raised on the bus:
//   DeviceVersion               DeviceVersionPtr, the answer to getDeviceVersion(), naming its device
//   OnDeviceUpdateInfo          DModuleDeviceUpdateInfo, each progress push
//   OnDeviceUpdateFinish        DModuleDeviceUpdateInfo, a "main" part that has taken its new firmware
//   OnDeviceUpdateZigbeeFinish  DModuleDeviceUpdateInfo, any other part that has
//   OnDeviceStartUpdate         DModuleDeviceUpdateInfo, the part whose update the server has begun
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/record.h"
#include "framework/store/data_module.h"

namespace domovane {

struct DModelDeviceVersionInfo {
  static constexpr int kIdle = 0;
  static constexpr int kDownloading = 1;
  static constexpr int kInstalling = 2;

  std::string current;  // Installed.
  std::string last;     // The latest there is.
  int status = kIdle;
  int progress = 0;  // Of a download, in percent.
};
BOOST_DESCRIBE_STRUCT(DModelDeviceVersionInfo, (), (current, last, status, progress))

// Each part is missing where the device has none.
struct DModelDeviceVersion {
  std::optional<DModelDeviceVersionInfo> main;
  std::optional<DModelDeviceVersionInfo> zigbee;
  std::optional<DModelDeviceVersionInfo> wifi;

  // The part of that name: "main", "zigbee" or "wifi".
  const std::optional<DModelDeviceVersionInfo>& Part(std::string_view type) const;
};
BOOST_DESCRIBE_STRUCT(DModelDeviceVersion, (), (main, zigbee, wifi))

// How a line of firmware words its part.
struct VersionWording {
  bool progress = false;     // A download says how far it has come.
  std::string_view prefix;   // Before the installed version.
  std::string_view unknown;  // For an installed version that the device did not tell.
};

// What a line of firmware says of its part: the update under way, or the version installed.
std::string DescribeVersion(const DModelDeviceVersionInfo& part, const VersionWording& wording = {});
// Whether a newer version than the installed one waits; never while the device does not say which it runs.
bool HasNewerVersion(const DModelDeviceVersionInfo& part);

// An answer, with the device that it is about, which the reply itself does not name.
struct DeviceVersionAnswer {
  std::string deviceId;
  DModelDeviceVersion version;
};
using DeviceVersionPtr = std::shared_ptr<const DeviceVersionAnswer>;

// A progress push.
struct DModuleDeviceUpdateInfo {
  std::string deviceId;
  std::string type;  // The part.
  std::string current;
  int status = DModelDeviceVersionInfo::kIdle;
  int progress = 0;
};
BOOST_DESCRIBE_STRUCT(DModuleDeviceUpdateInfo, (), (deviceId, type, current, status, progress))

// Entered by the screens that show versions, for as long as they are open: only then are the pushes heard.
class CDataDeviceVersion : public CUserDataModule<CDataDeviceVersion> {
 public:
  CDataDeviceVersion() : CUserDataModule("CDataDeviceVersion") {}

  void getDeviceVersion(const std::string& deviceId);
  // Starts an update of one part. A refusal with code 400 shows the server's text. Asked again for the same
  // part before the server has answered, it sends nothing more.
  void updateDevice(const std::string& deviceId, const std::string& type);

  // The last answer, whichever device it was about; null until one came.
  const DeviceVersionPtr& deviceVersion() const { return _deviceVersion; }

 private:
  // What is known of one part of one device, so that one device's update never ends another's.
  struct Tracker {
    int status = DModelDeviceVersionInfo::kIdle;
    int progress = 0;
    std::string current;
  };
  using PartKey = std::pair<std::string, std::string>;  // The device and the part.

  void OnEnter(const Param&) override;
  void OnExit() override { _starting.clear(); }
  void OnVersion(const std::string& deviceId, const ResponseData<DModelDeviceVersion>& reply);
  void OnUpdateStarted(const PartKey& part, const Json& reply);
  void OnPush(const Json& body);

  DeviceVersionPtr _deviceVersion;
  std::map<PartKey, Tracker> _trackers;
  std::set<PartKey> _starting;  // Updates asked for whose answer has yet to come.
};

}  // namespace domovane
