#include "locks/model/smart_lock.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/log.h"

#include "framework/consts/data_consts.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/request_urls.h"
#include "framework/dialogs/tips.h"
#include "framework/tools/time_convert.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/added_devices.h"
#include "locks/model/consts.h"
#include "navigation/lock.h"
#include "net/http_manager.h"
#include "platform/engine/clock.h"

namespace domovane {

using Url = CAppRequestUrlConfig;

namespace {

struct LockToken {
  std::string token;
};
BOOST_DESCRIBE_STRUCT(LockToken, (), (token))

struct AutoPwd {
  std::string password;
};
BOOST_DESCRIBE_STRUCT(AutoPwd, (), (password))

constexpr int kTokenRefused = 401;
constexpr int kTokenExpired = 402;

bool RefusesToken(int code) {
  return code == kTokenRefused || code == kTokenExpired;
}

// A refused token sends the user to the administrator password, and says nothing else.
void AskForPassword() {
  Screens::Enter(screen::CModuleSmartLockPwdView, 0);
}

// A field of a row: text as it is, a number as its digits, anything else as nothing.
std::string Field(const JsonObject& row, std::string_view key) {
  const Json* value = row.if_contains(key);
  if (!value || value->is_null() || value->is_object() || value->is_array()) return {};
  return json::AsText(*value).value_or("");
}

Json TextOrNull(const std::string& value) {
  return value.empty() ? Json(nullptr) : Json(value);
}

}  // namespace

std::string DModelSmartLockPassword::getName() const {
  const char* kind = type == "1" ? (timeLimit == "1" ? "【时间】" : "【普通】") : "【次数】";
  return kind + (name.empty() ? "密码" + index : name);
}

DModelSmartLockPassword::State DModelSmartLockPassword::StateAt(const std::string& now) const {
  if (IsLocked()) return State::Locked;
  if (action != "0") return State::Expired;
  if (timeLimit == "0") return State::InUse;
  if (timeLimit != "1") return State::Expired;  // It says neither that it holds always nor when.
  const bool readable = CDataSmartLock::IsTimeText(startime) && CDataSmartLock::IsTimeText(endtime);
  return readable && startime <= now && now <= endtime ? State::InUse : State::Expired;
}

std::optional<DModelSmartLockPassword> DModelSmartLockPassword::FromJson(const Json& value) {
  const JsonObject* row = value.if_object();
  if (!row) return std::nullopt;
  DModelSmartLockPassword p{.index = Field(*row, "index"),
                            .action = Field(*row, "action"),
                            .password = Field(*row, "password"),
                            .type = Field(*row, "type"),
                            .startime = Field(*row, "startime"),
                            .endtime = Field(*row, "endtime"),
                            .times = Field(*row, "times"),
                            .timeLimit = Field(*row, "timeLimit"),
                            .name = Field(*row, "name")};
  if (p.index.empty()) return std::nullopt;  // Without its slot it can be neither changed nor deleted.
  return p;
}

CDataSmartLock::CDataSmartLock() : CUserDataModule("CDataSmartLock") {}

void CDataSmartLock::OnEnter(const Param&) {
  AddGlobalEventListener(CDataConsts::KDataUserLoginOut, Bind(&CDataSmartLock::Forget));
}

void CDataSmartLock::SetData(DevicePtr lock) {
  // One lock's token must not open another, nor its list be shown or deleted from as another's.
  if (!lock || !_data || lock->_id != _data->_id) {
    lockToken.clear();
    _listData.clear();
  }
  _data = std::move(lock);
}

void CDataSmartLock::Forget() {
  lockToken.clear();
  _listData.clear();
  _data.reset();
  _currentRoom.reset();
  _deviceId.clear();
  _pending.clear();
}

bool CDataSmartLock::TokenUsable(Text token, std::int64_t nowMillis) {
  if (token.empty()) return false;
  const std::size_t first = token.find('_');
  if (first == std::string::npos) return false;
  const std::size_t second = token.find('_', first + 1);
  if (second == std::string::npos) return false;
  const char* begin = token.data() + first + 1;
  const char* end = token.data() + second;
  std::int64_t expiry = 0;
  const auto [stop, error] = std::from_chars(begin, end, expiry);
  if (error != std::errc() || stop != end || begin == end) return false;
  return expiry > nowMillis;
}

bool CDataSmartLock::verifyToken() const {
  return TokenUsable(lockToken, TimeConvert::GetTimeStamp(TimeConvert::Now()));
}

JsonObject CDataSmartLock::WithLock(JsonObject body) const {
  body["deviceId"] = _data ? _data->_id : "";
  return body;
}

void CDataSmartLock::verifyPassword(Text password) {
  const std::string lockId = _data ? _data->_id : "";
  const auto onReply = [this, lockId](const ResponseData<LockToken>& reply) {
    if (!reply.ok()) return Broadcast(CEventConsts::KDataSmartLockLoginError, reply.errorText());
    if (!_data || _data->_id != lockId) return;  // Another lock was opened meanwhile.
    lockToken = reply.data.token;
    Broadcast(CEventConsts::KDataSmartLockLogin);
  };
  EventCollection::Request<LockToken>(Url::verifyPassword, WithLock({{"password", password}}),
                                      Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::getPasswordList() {
  const std::string lockId = _data ? _data->_id : "";
  const auto onReply = [this, lockId](const Json& reply) {
    if (!reply.is_object()) return;
    if (_data && _data->_id == lockId) {
      if (json::Int(reply, "code") == ResponseStatus::kSuccess) {
        _listData.clear();
        for (const Json& row : json::Array(reply, "data"))
          if (auto p = Password::FromJson(row)) _listData.push_back(std::move(*p));
      } else {
        Tips::Show(ResponseStatus(reply).errorText());
      }
    }
    Broadcast(CEventConsts::KDataSmartLockPwdList);
  };
  EventCollection::Request(Url::passwordList, WithLock({}), Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::TokenRoute(std::string_view route, JsonObject body, std::string_view event,
                                std::string pending) {
  if (!pending.empty() && !_pending.insert(pending).second) return;
  body["token"] = TextOrNull(lockToken);
  // A reply that does not read says nothing to the user; the pages that wait for it still hear that it has
  // gone.
  const auto onReply = [this, event, pending](const Json& reply) {
    _pending.erase(pending);
    if (!reply.is_object()) return Broadcast(CEventConsts::KDataSmartLockChangeRefused);
    const ResponseStatus status(reply);
    if (status.ok()) return Broadcast(event);
    Broadcast(CEventConsts::KDataSmartLockChangeRefused);
    if (RefusesToken(status.code)) return AskForPassword();
    const Json& data = json::Get(reply, "data");
    const auto text = data.is_null() ? std::nullopt : json::AsText(data);
    Tips::Show(text && !text->empty() ? *text : status.errorText());
  };
  EventCollection::Request(route, WithLock(std::move(body)), Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::addPassword(const Password& p) {
  JsonObject password{{"password", p.password}, {"type", p.type}, {"name", p.name}};
  for (const auto& [key, value] : {std::pair{"startime", &p.startime}, std::pair{"endtime", &p.endtime},
                                   std::pair{"times", &p.times}, std::pair{"timeLimit", &p.timeLimit}})
    if (!value->empty()) password[key] = *value;
  TokenRoute(Url::addPassword, {{"password", std::move(password)}}, CEventConsts::KDataSmartLockAddPwdSuc);
}

void CDataSmartLock::delPassword(const Password& p) {
  const std::string lockId = _data ? _data->_id : "";
  TokenRoute(Url::delPassword, {{"index", p.index}}, CEventConsts::KDataSmartLockDelPwdSuc,
             "delete " + lockId + " " + p.index);
}

void CDataSmartLock::lockPassword(Text index, Text action) {
  TokenRoute(Url::lockPassword, {{"index", index}, {"action", action}},
             CEventConsts::KDataSmartLockPwdLockSuc);
}

void CDataSmartLock::changePassword(JsonObject password, std::string_view event) {
  JsonObject body = WithLock({{"password", std::move(password)}});
  body["token"] = TextOrNull(lockToken);
  const auto onReply = [event](const Json& reply) {
    if (!reply.is_object()) return Broadcast(CEventConsts::KDataSmartLockChangeRefused);
    const ResponseStatus status(reply);
    if (!status.ok()) Broadcast(CEventConsts::KDataSmartLockChangeRefused);
    if (RefusesToken(status.code)) return AskForPassword();
    if (!status.ok()) return Tips::Show(status.errorText());
    Tips::Show("修改成功！");
    Broadcast(event);
  };
  EventCollection::Request(Url::changePassword, std::move(body), Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::changePassword(const Password& p) {
  JsonObject password{{"index", TextOrNull(p.index)},       {"type", TextOrNull(p.type)},
                      {"startime", TextOrNull(p.startime)}, {"endtime", TextOrNull(p.endtime)},
                      {"times", TextOrNull(p.times)},       {"timeLimit", TextOrNull(p.timeLimit)}};
  if (!p.password.empty()) password["password"] = p.password;
  changePassword(std::move(password), CEventConsts::KDataSmartLockChangePwdSuc);
}

void CDataSmartLock::ChangePwdName(const Password& p) {
  changePassword({{"index", p.index}, {"name", p.name}}, CEventConsts::KDataSmartLockChangePwdSuc);
}

void CDataSmartLock::ChangePwdPassword(const Password& p) {
  changePassword({{"index", p.index}, {"password", p.password}}, CEventConsts::KDataSmartLockChangePwdSuc);
}

void CDataSmartLock::ChangePwdTimes(const Password& p) {
  changePassword({{"index", p.index}, {"times", p.times}}, CEventConsts::KDataSmartLockChangePwdSuc);
}

void CDataSmartLock::ChangePwdStartTime(const Password& p) {
  changePassword({{"index", p.index}, {"startime", p.startime}},
                 CEventConsts::KDataSmartLockChangePwdStartTimeSuc);
}

void CDataSmartLock::ChangePwdEndTime(const Password& p) {
  changePassword({{"index", p.index}, {"endtime", p.endtime}},
                 CEventConsts::KDataSmartLockChangePwdEndTimeSuc);
}

void CDataSmartLock::cyclePassword() {
  JsonObject body = WithLock({});
  body["token"] = TextOrNull(lockToken);
  // A failure, or an answer without a password, is announced without one, so that the screen stops waiting.
  // An answer for a lock left meanwhile is no visitor's code for the lock that is open now.
  const std::string lockId = _data ? _data->_id : "";
  const auto onReply = [this, lockId](const ResponseData<AutoPwd>& reply) {
    if (!_data || _data->_id != lockId) return;
    if (!reply.ok()) Tips::Show(reply.errorText());
    if (!reply.ok() || !reply.hasData || reply.data.password.empty())
      return Broadcast(CEventConsts::KDataSmartLockAutoPwd);
    Broadcast(CEventConsts::KDataSmartLockAutoPwd, reply.data.password);
  };
  EventCollection::Request<AutoPwd>(Url::cyclePassword, std::move(body), Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::AddLock() {
  if (!_pending.insert("addLock").second) return;  // One lock for one confirmation, however slow.
  const auto onReply = [this](const ResponseData<DModelDeviceId>& reply) {
    _pending.erase("addLock");
    if (!reply.ok()) return Tips::Show(reply.errorText());
    _deviceId = reply.data.deviceId;
    Broadcast(CEventConsts::KDataSmartLockAddView);
  };
  EventCollection::Request<DModelDeviceId>(Url::adddevice,
                                           {{"homeGridId", _currentRoom ? _currentRoom->_id : ""},
                                            {"deviceType", "lock"},
                                            {"e_model", "lock_yeeuu"}},
                                           Unowned(onReply), Busy::Shown);
}

void CDataSmartLock::lockAreas(Text provinceName, Text cityName, Text districtName) {
  CHttpManager::o().Request(
      "lockerAreas", {{"provinceName", provinceName}, {"cityName", cityName}, {"districtName", districtName}},
      Bind(&CDataSmartLock::OnAreas), HttpMethod::Post, Busy::Shown);
}

void CDataSmartLock::OnAreas(const Json& reply) {
  CLog::Debug("_AreasIdCallBack:" + json::Write(reply));
  if (json::Int(reply, "code") != ResponseStatus::kSuccess) return;
  const JsonObject& data = json::Object(reply, "data");
  _provinceId = json::Int(data, "provinceId");
  _cityId = json::Int(data, "cityId");
  _districtId = json::Int(data, "districtId");
  Broadcast(CEventConsts::KDataSmartLockGetAreaId);
}

void CDataSmartLock::uploadBuilding() {
  if (!_pending.insert("uploadBuilding").second) return;
  SetData(CDataMainData::o().GetDeviceByID(_deviceId));
  const HousePtr home = CDataMainData::o().currentHome();
  const std::string homeId = home ? home->_id : "";
  const std::string buildingId = home && !home->floorId.empty() ? home->floorId : homeId;
  const JsonObject apartment{{"buildingId", buildingId},
                             {"buildingName", (home ? home->floorName : "") + buildingId},
                             {"buildingNo", home ? home->surname : ""},
                             {"unit", home ? home->homeNumber : ""},
                             {"name", _data ? _data->getName() : "未命名"},
                             {"door", ""},
                             {"doorType", "1"},
                             {"code", _deviceId},
                             {"provinceId", std::to_string(_provinceId)},
                             {"cityId", std::to_string(_cityId)},
                             {"disId", std::to_string(_districtId)}};
  const auto onReply = [this](const Json& reply) {
    _pending.erase("uploadBuilding");
    if (!reply.is_object()) return;
    const ResponseStatus status(reply);
    if (!status.ok()) return Tips::Show(status.errorText());
    Broadcast(CEventConsts::KDataSmartLockbuildSuc);
  };
  EventCollection::Request(Url::uploadBuilding, {{"apartmentList", JsonArray{apartment}}}, Unowned(onReply),
                           Busy::Shown);
}

std::string CDataSmartLock::DateToString(Text t) {
  if (t.size() < 14) return t;
  return t.substr(0, 4) + "-" + t.substr(4, 2) + "-" + t.substr(6, 2) + " " + t.substr(8, 2) + ":" +
         t.substr(10, 2) + ":" + t.substr(12, 2);
}

std::string CDataSmartLock::TimeText(const LockTimeChoice& chosen) {
  return fmt::format("{:02}{:02}{:02}{:02}{:02}00", chosen.year, chosen.month, chosen.day, chosen.hour,
                     chosen.minute);
}

std::string CDataSmartLock::PhoneTimeText() {
  return Clock::o().WallTime().Format("yyyyMMddHHmmss");
}

bool CDataSmartLock::IsTimeText(Text time) {
  return time.size() == 14 && std::ranges::all_of(time, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace domovane
