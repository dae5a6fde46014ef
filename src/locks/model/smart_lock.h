// The one service for smart locks: the lock being worked on, the token that its administrator password earns,
// its unlock passwords, and adding a lock with its building record. Every answer becomes a bus event.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/store/data_module.h"
#include "navigation/lock.h"

namespace domovane {

class CDataSmartLock : public CUserDataModule<CDataSmartLock> {
 public:
  using Text = const std::string&;
  using Password = DModelSmartLockPassword;

  CDataSmartLock();

  // The lock being worked on. Another lock drops the token and the list of the one before.
  void SetData(DevicePtr lock);
  const DevicePtr& data() const { return _data; }
  void SetCurrentRoom(RoomPtr room) { _currentRoom = std::move(room); }
  const RoomPtr& currentRoom() const { return _currentRoom; }

  const std::string& getLockToken() const { return lockToken; }
  bool verifyToken() const;
  // Whether `token` is good at the server time `nowMillis`.
  static bool TokenUsable(Text token, std::int64_t nowMillis);

  void verifyPassword(Text password);
  void getPasswordList();
  const std::vector<Password>& listData() const { return _listData; }
  void addPassword(const Password& p);
  void delPassword(const Password& p);
  void lockPassword(Text index, Text action);
  void changePassword(const Password& p);
  void ChangePwdName(const Password& p);
  void ChangePwdPassword(const Password& p);
  void ChangePwdTimes(const Password& p);
  void ChangePwdStartTime(const Password& p);
  void ChangePwdEndTime(const Password& p);
  void cyclePassword();

  void AddLock();
  void lockAreas(Text provinceName, Text cityName, Text districtName);
  void uploadBuilding();
  const std::string& deviceId() const { return _deviceId; }
  int provinceId() const { return _provinceId; }
  int cityId() const { return _cityId; }
  int districtId() const { return _districtId; }

  // "yyyyMMddHHmmss" as "yyyy-MM-dd HH:mm:ss"; a shorter text comes back as it is.
  static std::string DateToString(Text time);
  // What the wheels chose as "yyyyMMddHHmmss", at the minute's start.
  static std::string TimeText(const LockTimeChoice& chosen);
  // The phone's own clock in that form, with its seconds.
  static std::string PhoneTimeText();
  // Whether `time` is such a text.
  static bool IsTimeText(Text time);

  // Forgets the token, the list and the lock, as when the user logs out.
  void Forget();

 private:
  void OnEnter(const Param&) override;
  JsonObject WithLock(JsonObject body) const;
  // `pending`, when it is not empty, names the request until its answer comes, so that it goes once.
  void TokenRoute(std::string_view route, JsonObject body, std::string_view event, std::string pending = {});
  void changePassword(JsonObject password, std::string_view event);
  void OnAreas(const Json& reply);

  DevicePtr _data;
  std::string lockToken;
  std::vector<Password> _listData;
  std::string _deviceId;
  int _provinceId = 0;
  int _cityId = 0;
  int _districtId = 0;
  RoomPtr _currentRoom;
  // Requests on their way whose repeat would change the lock twice: a slot's deletion, the lock's creation
  // and its building. A tap after the busy indicator has given up on a slow server sends none of them again.
  std::set<std::string> _pending;
};

}  // namespace domovane
