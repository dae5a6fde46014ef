// The data module of a device panel: it holds the panel's record and turns the panel's actions into commands.
//
// Most differ only in a row:
//   constexpr SenderRow kDataLight{"CDataLight", CDataConsts::KDataLight, kStatusOnly};
//   CommandSender::Of(kDataLight).SendData("status", "1");
// One with logic of its own derives from CDataControlBase<Itself>, is reached through o(), and fills in only
// the hooks that it needs; the base's entry and exit are final, so it never calls the base.
//
//   the row's dataKey     DevicePtr, whenever the panel should redraw
//   KDeviceKeyStudyList   std::vector<StudyPtr>
//   KSendRemoteControl, KDataGetExtraKeys
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/module.h"
#include "home/model/control/commands.h"
#include "home/model/records/device_parts.h"
#include "navigation/panels.h"

namespace domovane {

// What it refers to must outlive the sender: use literals and constants.
struct SenderRow {
  std::string_view name;     // "CData" and the kind.
  std::string_view dataKey;  // "KData" and the kind.
  // The properties of a whole-state send, which travel as integers. With none, nothing is sent.
  std::span<const std::string_view> state;
  bool stateNamesKind = false;  // A whole-state send carries "deviceType" too.
};

inline constexpr std::string_view kStatusOnly[] = {"status"};

// Whether SetControlData() goes on to send the whole state.
enum class StateSend {
  ToServer,   // In control mode; in the others it only redraws.
  LocalOnly,  // Only redraws.
};

struct SendOptions {
  std::string_view method = "set";
  bool notControlDevice = false;       // The server stores the value and leaves the device alone.
  std::string_view deviceId;           // When it is not the panel's own device.
  std::optional<JsonArray> propArray;  // Sent in place of the one operation.
};

// Entered with the panel's PanelParam, once the panel has set in CDataControl the mode that it sends in.
class CommandSender : public CModuleBase {
 public:
  // The one sender of that row's name.
  static CommandSender& Of(const SenderRow& row);

  explicit CommandSender(const SenderRow& row) : CModuleBase(row.name), _row(row) {}

  // Null while the module is not entered; an empty record during a code test.
  const DevicePtr& GetControlData() const { return _controlData; }
  const StudyItemPtr& originStudyItem() const { return _originStudyItem; }
  std::string_view dataKey() const { return _row.dataKey; }

  // A panel's actions. In the store-review mode each only reports success, and in a code test each sends
  // the named property as a test code.
  //
  // Sends one property at once.
  void SendData(std::string_view enName, PropValue enNameVal = {}, SendOptions options = {});
  // For a record that the panel has changed: redraws, then sends the whole state, throttled.
  void SendDataAsState(std::string_view enName = {}, PropValue enNameVal = {});
  // Likewise redraws, but then sends only the one property, at once.
  void SendDataAndRedraw(std::string_view enName, PropValue enNameVal);

  // Changes the record and redraws; nothing is sent.
  void SetLocalProperty(std::string_view enName, PropValue enNameVal);
  // Holds the record and redraws; in control mode it can go on to SendToServer().
  virtual void SetControlData(DevicePtr data, StateSend send);

  // Sends the whole state, at most once in 0.3 s. A send that has to wait carries the state at its end.
  virtual void SendToServer();
  // Sends a waiting state now.
  void FlushRemoteData();
  // Sends one property at once, in control mode only.
  void SendToServer(std::string_view inst, PropValue value = {}, SendOptions options = {});

  // Fills `extend`, from the server unless the keys are at hand.
  void GetExtendKeys(bool enforce = false);
  // Fills `keyStudyList` with the automations that use the device's keys.
  void getDeviceKeyStudyList();

  std::vector<DModelExtend> extend;
  std::vector<StudyPtr> keyStudyList;

 protected:
  // Once the base has taken the panel's record: sets up what the sender keeps of its own.
  virtual void EnterData(const Param& /*param*/) {}
  // Before the base drops the record: clears what EnterData() set up.
  virtual void ExitData() {}

  // Builds and sends the whole state. Runs only while there is a record.
  virtual void _RealSendData();
  // Sends a command without the busy indicator, and checks its reply.
  void SendCommand(JsonObject body);

  DevicePtr _controlData;

 private:
  // The base's steps, which no sender replaces.
  void OnEnter(const Param& param) final;
  void OnExit() final;

  bool Intercept(std::string_view enName, const PropValue& enNameVal);
  void SendStateNow();
  void OnRemoteExtendKeysData(const std::string& deviceId,
                              const ResponseData<std::vector<DModelExtend>>& reply);
  void HoldExtendKeys(std::vector<DModelExtend> keys);
  void DropExtendKeys();
  bool Controls(const std::string& deviceId) const { return _controlData && _controlData->_id == deviceId; }

  const SenderRow _row;
  StudyItemPtr _originStudyItem;
  bool _hasExtend = false;
  bool _hasDelaySend = false;
  std::optional<double> _lastSendTime;
};

template <class T>
class CDataControlBase : public CommandSender, public Singleton<T> {
 public:
  using CommandSender::CommandSender;
};

}  // namespace domovane
