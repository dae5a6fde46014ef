/*
 * Sends a device's learning, configuration and add requests to the server, and passes most results
 * on as global events, so the page that asked need not be the one that listens. The ids and
 * counters that tell whose answer an event carries are written just before it is raised, and a
 * listener may read them while it runs. Adds also pass a shared register of those on their way,
 * which each answer clears.
 */
#include "panels/base/learning_service.h"

#include <fmt/format.h>

#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "home/model/control/commands.h"
#include "home/model/records/added_devices.h"
#include "home/model/services/service_request.h"
#include "net/net_return.h"
#include "panels/base/consts.h"

namespace domovane {
namespace {

using Routes = CAppRequestUrlConfig;

constexpr char kAdded[] = "添加成功！";
// Where "frequency" stands among a bridge's custom properties.
constexpr std::size_t kFrequencyPlace = 3;

std::vector<StudyData> StudyListOf(const std::vector<std::shared_ptr<Study>>& studies) {
  std::vector<StudyData> list;
  for (const auto& study : studies) {
    // Null entries are dropped here because LearntCodeGate later reads through each pointer
    // without a test.
    if (study) list.push_back({study->key, study});
  }
  return list;
}

// Keeps only the values that have a label: "enum" ["1","2"] with labels for "1" alone gives one
// choice. A reply of another shape ends without an event or a tip.
void OnDeviceConfig(const Json& reply) {
  if (!ResponseStatus(reply).ok()) return Tips::Show(json::Text(reply, "codetxt", "请求超时"));

  const JsonArray& customs = json::Array(json::Get(json::Get(reply, "data"), "properties"), "customs");
  if (customs.size() <= kFrequencyPlace) return;
  const Json& labels = json::Get(customs[kFrequencyPlace], "labels");
  const Json& values = json::Get(customs[kFrequencyPlace], "enum");
  if (!labels.is_object() || !values.is_array()) return;

  JsonObject choices;
  for (const Json& value : values.get_array()) {
    const auto text = json::AsText(value);
    if (text && json::Has(labels, *text)) choices[*text] = json::Text(labels, *text);
  }
  Broadcast(CDataConsts::KDataShenpinConfig, std::move(choices));
}

void OnPropSet(const Json& reply) {
  const ResponseStatus status(reply);
  if (status.ok()) return;
  Broadcast(CDataConsts::KDataShenpinStudy);
  Tips::Show(status.errorText());
}

}  // namespace

CDataVovive::CDataVovive() : CUserDataModule("CDataVovive") {
  AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind([this] { _errormsg.clear(); }));
}

void CDataVovive::SetStduy(Text deviceId, Text name, Text val, int type) {
  RequestThen(Routes::remoteControll, CommandBody(deviceId, {Operation("type", type), Operation(name, val)}));
}

// The data sent is the four-letter text "null", not a JSON null.
void CDataVovive::DelStduy(Text deviceId, Text name, Text val) {
  const JsonArray props = {Operation("type", kRepeat), Operation(name, val), Operation("data", "null")};
  RequestThen(Routes::remoteControll, CommandBody(deviceId, props));
}

void CDataVovive::SetProp(Text deviceId, Text name, PropValue val) {
  JsonArray props;
  AddOpertaionProp(props, name, std::move(val));
  Request(Routes::remoteControll, CommandBody(deviceId, std::move(props)), &OnPropSet, Busy::Shown);
}

void CDataVovive::GetDeviceStudyList(Text deviceId) {
  // The id is copied into a string, since the view passed in may be gone by the time the reply
  // comes.
  const auto onReply =
      [this, device = std::string(deviceId)](const ResponseData<std::vector<std::shared_ptr<Study>>>& reply) {
        if (!reply.ok()) return;
        // Must precede the broadcast: LearntCodeGate compares this id inside its handler and would
        // otherwise see the previous device's.
        _studyListDevice = device;
        Broadcast(CDataConsts::KDataShenpinDataList, StudyListOf(reply.data));
      };
  Request<std::vector<std::shared_ptr<Study>>>(Routes::deviceStudyList, {{"deviceId", deviceId}},
                                               Bind(onReply), Busy::Shown);
}

void CDataVovive::getDeviceConfig(Text emodel) {
  // Each question takes its number as it is made. If questions 1 and 2 are out and 1 is answered,
  // 1 is not 2, so configIsLatest() is false until answer 2 arrives. A failed reply counts as an
  // answer too.
  const auto onReply = [this, asked = ++_configAsked](const Json& reply) {
    _configAnswered = asked;
    OnDeviceConfig(reply);
  };
  Request(Routes::getDeviceConfig, {{"e_model", emodel}}, Bind(onReply), Busy::Shown);
}

void CDataVovive::AddSubDevice(Text e_model, Text parentDeviceId, std::optional<JsonArray> props,
                               std::optional<Text> roomName) {
  JsonObject body = {{"e_model", e_model}, {"parentDeviceId", parentDeviceId}};
  // An absent option leaves its field out of the body altogether, while an empty array is still
  // sent.
  if (props) body["props"] = std::move(*props);
  if (roomName) body["roomName"] = *roomName;
  // A slow server outlasts the busy indicator, and the same choice made again meanwhile would add a second
  // device. Its answer, or the request's time-out, lets it go again.
  std::string add = fmt::format("{} {}", Routes::addSubDevice, json::Write(body));
  if (!_addsUnderway.Begin(add)) return;
  // The number is taken only after Begin has let the add through, so a refused repeat uses none
  // up. A page opened when addsSent() was 4 can tell answer 4 as an earlier add's and 5 as a later
  // one.
  const auto onReply = [this, add = std::move(add),
                        number = ++_addsSent](const ResponseData<DModelDeviceId>& reply) {
    // Comes before the test for success, so that a failed add can be tried again.
    _addsUnderway.End(add);
    if (!CNetReturn::SucceededOrToast(reply)) return;
    Tips::Show(kAdded);
    _answeredAdd = number;
    Broadcast(CDataConsts::KDataAddShenpinSubDeviceSuc, reply.data);
  };
  // The body is moved away here, which is why the register's text had to be written from it
  // earlier.
  Request<DModelDeviceId>(Routes::addSubDevice, std::move(body), Bind(onReply), Busy::Shown);
}

// Held back like AddSubDevice while the same add is on its way, but it takes no number and raises
// no event: success shows only the tip.
void CDataVovive::AddBed(Text parentDeviceId) {
  JsonObject body = {{"parentDeviceId", parentDeviceId}};
  std::string add = fmt::format("{} {}", Routes::addBed, json::Write(body));
  if (!_addsUnderway.Begin(add)) return;
  const auto onReply = [this, add = std::move(add)](const Json& reply) {
    _addsUnderway.End(add);
    if (CNetReturn::SucceededOrToast(ResponseStatus(reply))) Tips::Show(kAdded);
  };
  Request(Routes::addBed, std::move(body), Bind(onReply), Busy::Shown);
}

// Both counters move together: after 4 adds sent, both become 5. An add still on its way keeps its
// smaller number for its own answer.
void CDataVovive::AnnounceAdded(DModelDeviceId added) {
  _answeredAdd = ++_addsSent;
  Broadcast(CDataConsts::KDataAddShenpinSubDeviceSuc, std::move(added));
}

}  // namespace domovane
