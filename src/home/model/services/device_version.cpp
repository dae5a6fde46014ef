/*
 * Fetches the versions of a device's firmware parts, starts their updates and turns the server's
 * pushes into bus events. Fetched answers and pushes both write the tracker of a part, keyed by
 * device and part, and each push is judged against what that tracker held before it. That is how
 * the end of an update is told from a plain idle report. Starting an update leaves the trackers
 * alone and uses a separate set to hold back repeated requests.
 */
#include "home/model/services/device_version.h"

#include <algorithm>

#include "base/versions.h"
#include "framework/consts/device_consts.h"
#include "framework/consts/request_urls.h"
#include "net/net_return.h"

namespace domovane {
namespace {

using Info = DModelDeviceVersionInfo;

constexpr int kRefused = 400;

}  // namespace

// Gives a reference, so an unknown name must yield something that outlives the call: the static
// empty optional.
const std::optional<DModelDeviceVersionInfo>& DModelDeviceVersion::Part(std::string_view type) const {
  static const std::optional<DModelDeviceVersionInfo> none;
  if (type == "main") return main;
  if (type == "zigbee") return zigbee;
  if (type == "wifi") return wifi;
  return none;
}

std::string DescribeVersion(const Info& part, const VersionWording& wording) {
  if (part.status == Info::kDownloading)
    return wording.progress ? "下载更新中：" + std::to_string(part.progress) + "%" : "下载更新中";
  if (part.status == Info::kInstalling) return "安装更新中";
  if (part.current.empty()) return std::string(wording.unknown);
  return std::string(wording.prefix) + part.current;
}

bool HasNewerVersion(const Info& part) {
  return !part.current.empty() && IsNewerVersion(part.current, part.last);
}

void CDataDeviceVersion::OnEnter(const Param&) {
  AddNetListener(CDataDeviceConsts::OnDeviceVersion, Bind(&CDataDeviceVersion::OnPush));
}

void CDataDeviceVersion::getDeviceVersion(const std::string& deviceId) {
  Request<DModelDeviceVersion>(CAppRequestUrlConfig::deviceversion, {{"deviceId", deviceId}},
                               Bind(&CDataDeviceVersion::OnVersion, deviceId), Busy::Shown);
}

void CDataDeviceVersion::OnVersion(const std::string& deviceId,
                                   const ResponseData<DModelDeviceVersion>& reply) {
  if (!reply.ok() || !reply.hasData) return;
  for (const char* type : {"main", "zigbee", "wifi"}) {
    const std::optional<Info>& part = reply.data.Part(type);
    if (!part) continue;
    // Parts that the answer lacks are skipped above and keep their trackers. For the others the
    // answer becomes the state that the next push is compared with.
    Tracker& tracker = _trackers[{deviceId, type}];
    tracker.status = part->status;
    tracker.progress = std::clamp(part->progress, 0, 100);
    tracker.current = part->current;
  }
  // Each answer gets a new object, so whoever still holds the previous pointer keeps an unchanged
  // answer.
  _deviceVersion = std::make_shared<const DeviceVersionAnswer>(DeviceVersionAnswer{deviceId, reply.data});
  Broadcast(CDataDeviceConsts::DeviceVersion, _deviceVersion);
}

void CDataDeviceVersion::updateDevice(const std::string& deviceId, const std::string& type) {
  PartKey part{deviceId, type};
  // insert() reports false in `second` when the part is already waiting for its answer.
  if (!_starting.insert(part).second) return;
  Request(CAppRequestUrlConfig::updatedevice, {{"deviceId", deviceId}, {"type", type}},
          Bind(&CDataDeviceVersion::OnUpdateStarted, std::move(part)), Busy::Shown);
}

// The answer names its part, since the page that asked may have given way to another's.
void CDataDeviceVersion::OnUpdateStarted(const PartKey& part, const Json& reply) {
  // Erased before the status is looked at, so a refused part can be asked for again too.
  _starting.erase(part);
  const ResponseStatus status(reply);
  if (status.ok()) {
    return Broadcast(
        CDataDeviceConsts::OnDeviceStartUpdate,
        DModuleDeviceUpdateInfo{.deviceId = part.first, .type = part.second, .status = Info::kDownloading});
  }
  if (status.code == kRefused) CNetReturn::Succeeded(reply);
}

// A part has its new firmware once it has been installed, or once a download ends with another version in
// place; a download that ends on the old version has failed, and says nothing.
void CDataDeviceVersion::OnPush(const Json& body) {
  if (!body.is_object()) return;
  DModuleDeviceUpdateInfo info = FromJson<DModuleDeviceUpdateInfo>(body);
  if (info.deviceId.empty() || info.type.empty()) return;
  info.progress = std::clamp(info.progress, 0, 100);

  // A part first heard of here gets an idle tracker, so an idle push for it ends nothing. A
  // std::map keeps this reference valid when other parts are added.
  Tracker& tracker = _trackers[{info.deviceId, info.type}];
  // A download's progress never goes back while it runs, whatever order the pushes come in.
  if (info.status == Info::kDownloading && tracker.status == Info::kDownloading)
    info.progress = std::max(info.progress, tracker.progress);
  Broadcast(CDataDeviceConsts::OnDeviceUpdateInfo, info);

  // These three compare the push with the tracker, so they must come before the tracker is
  // overwritten. Downloading on "1.0", then idle with "1.1", is a finish; idle with "1.0" is not.
  const bool ended = info.status == Info::kIdle && tracker.status != Info::kIdle;
  const bool changed = !tracker.current.empty() && !info.current.empty() && info.current != tracker.current;
  const bool installed = tracker.status == Info::kInstalling || changed;
  tracker.status = info.status;
  tracker.progress = info.progress;
  // Only an idle push may replace the known version. If a push during the download stored "1.1",
  // the closing push with "1.1" would no longer look like a change.
  if (!info.current.empty() && info.status == Info::kIdle) tracker.current = info.current;
  if (!ended || !installed) return;
  Broadcast(info.type == "main" ? CDataDeviceConsts::OnDeviceUpdateFinish
                                : CDataDeviceConsts::OnDeviceUpdateZigbeeFinish,
            info);
}

}  // namespace domovane
