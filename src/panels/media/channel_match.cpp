/*
 * Runs a dialogue with the shell's code library until a channel table fits a set-top box, then has
 * the server save it. RequestMatchList asks for the area id, whose event starts the first match
 * with an empty pattern. A match result is stored and broadcast, and a proposal also switches the
 * box. CheckChannel adds the user's answer to the pattern and asks again, so the area, the
 * provider id and the pattern carry over from round to round. SaveEPGChannel ends it, and OnSaved
 * broadcasts the outcome.
 */
#include "panels/media/channel_match.h"

#include <utility>

#include "base/log.h"
#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "framework/consts/data_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/core/event_bus.h"
#include "home/model/cache/main_data.h"
#include "home/model/control/commands.h"
#include "navigation/panels.h"
#include "net/net_return.h"

namespace domovane {
namespace {

// The library's answer, when it is one: an object with an integer result code and, if anything, a list.
std::optional<DModelManuelMatch> ReadResult(const std::string& text) {
  const std::optional<Json> answer = json::Parse(text);
  if (!answer || !answer->is_object()) return std::nullopt;
  const JsonObject& result = answer->get_object();
  const Json* code = result.if_contains("resultCode");
  const Json* channels = result.if_contains("data");
  // The shape is checked before the conversion. A missing or null "data" passes, while an object
  // or a text in its place is refused.
  if (!code || !json::AsInt(*code) || (channels && !channels->is_null() && !channels->is_array())) {
    return std::nullopt;
  }
  return FromJson<DModelManuelMatch>(*answer);
}

}  // namespace

void CDataChannelMatch::OnInit(const Param&) {
  // The two choices for the HD question, kept as channel rows; their `hd` is the value that
  // SaveEPGChannel takes.
  _hd = {{.name = "支持", .hd = 1}, {.name = "不支持", .hd = 0}};
}

// Must come before RequestMatchList: the match needs the ids taken here, and the library's answers
// arrive through these two listeners.
void CDataChannelMatch::OnEnter(const Param& param) {
  const auto box = ParamAs<MatchChannelParam>(param);
  _deviceId = box.deviceId;
  _spId = std::to_string(box.spId);
  AddGlobalEventListener(CDataConsts::KDataSetTopBoxAreaId, Bind(&CDataChannelMatch::_onAreaIdLoad));
  AddGlobalEventListener(CDataConsts::KDataSetTopBoxManualMatchResult,
                         Bind(&CDataChannelMatch::_OnManualMatchResult));
}

// Names the same pairs of event and method as OnEnter, so a listener added there needs its removal
// here.
void CDataChannelMatch::OnExit() {
  RemoveGlobalEventListener(CDataConsts::KDataSetTopBoxAreaId, Bind(&CDataChannelMatch::_onAreaIdLoad));
  RemoveGlobalEventListener(CDataConsts::KDataSetTopBoxManualMatchResult,
                            Bind(&CDataChannelMatch::_OnManualMatchResult));
}

void CDataChannelMatch::RequestMatchList() {
  _pattern.clear();
  // Without a current home nothing is asked, and the pattern is cleared all the same.
  if (const HousePtr home = CDataMainData::o().currentHome()) {
    NativeManager::GetKKAreaId(home->province, home->city, home->area);
  }
}

void CDataChannelMatch::_onAreaIdLoad(const EventContext& event) {
  const std::string* areaId = event.DataIf<std::string>();
  // An event without a text leaves the area empty, and the match is still requested.
  _areaId = areaId ? *areaId : "";
  NativeManager::ManualMatch(_areaId, _spId, "");
}

void CDataChannelMatch::_OnManualMatchResult(const EventContext& event) {
  const std::string* text = event.DataIf<std::string>();
  const std::optional<DModelManuelMatch> result = text ? ReadResult(*text) : std::nullopt;
  // An unreadable answer changes no state and broadcasts nothing, so the last result stays.
  if (!result) {
    CLog::Warning("The code library's answer is no match result");
    return;
  }

  // The state is stored before the broadcast, so that listeners read the new result, and the
  // number before SendToServer, which reads it.
  _data = result->data;
  _currenType = result->resultCode;
  // With no channel the last number stays, and the box is sent it again.
  if (!_data.empty()) _currentnum = std::to_string(_data.front().num);
  Broadcast(CDataConsts::KDataSetTopBoxManualMatchList);
  if (_currenType == DModelManuelMatch::kProposed) SendToServer();
}

void CDataChannelMatch::SendToServer() {
  // Before any proposal there is no number to send.
  if (_currentnum.empty()) return;
  JsonArray props;
  // One command per digit, in order: channel 105 goes out as T_1, T_0, T_5.
  for (const char digit : _currentnum) AddOpertaionProp(props, std::string("T_") + digit, {});
  Request(CAppRequestUrlConfig::remoteControll, CommandBody(_deviceId, std::move(props)),
          &CNetReturn::ToastFailure, Busy::Hidden);
}

void CDataChannelMatch::CheckChannel(const DModelKKChannel& channel) {
  if (_currenType != DModelManuelMatch::kProposed) return;
  if (!_pattern.empty()) _pattern += ",";
  // Answers pile up: "5_120", then "5_120,8_33". The library is sent the whole pattern on each
  // round.
  _pattern += std::to_string(channel.num) + "_" + std::to_string(channel.cid);
  NativeManager::ManualMatch(_areaId, _spId, _pattern);
}

// One save at a time: once the busy indicator has given up on a slow server, a second answer would bind the
// table again, perhaps with the other answer to the HD question.
void CDataChannelMatch::SaveEPGChannel(int hd) {
  if (std::exchange(_saving, true)) return;
  Request(CAppRequestUrlConfig::saveEPGChannelSetAndBindSTB,
          {{"areaId", _areaId},
           {"spId", _spId},
           {"setTopBoxId", _deviceId},
           {"hd", hd},
           {"channels", json::Write(ToJson(_data))},
           {"pattern", _pattern}},
          Bind(&CDataChannelMatch::OnSaved), Busy::Shown);
}

void CDataChannelMatch::OnSaved(const Json& reply) {
  // Cleared on success and failure alike, so that a failed save can be tried again. The channels
  // and the pattern stay for that, but CheckChannel ignores answers until a new proposal arrives.
  _saving = false;
  if (CNetReturn::Succeeded(reply)) return Broadcast(CDataConsts::KDataSetTopBoxManualMatchSuc);
  _currenType = kSaveFailed;
  Broadcast(CDataConsts::KDataSetTopBoxManualMatchList);
}

}  // namespace domovane
