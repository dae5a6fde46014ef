// The services of the maker's own speakers: registering one, telling it where its cloud is, and its settings.
#pragma once

#include <string>
#include <string_view>

#include "framework/store/data_module.h"
#include "home/model/setup/setup_context.h"

namespace domovane {

// What the two speakers' modules share, which is all but the model that they add.
class SoundBoxService {
 public:
  using Text = const std::string&;

  // The data of "SmartLinkFail".
  static constexpr int RESULT_CODE_1 = 1;  // No speaker called the phone.
  static constexpr int RESULT_CODE_2 = 2;  // Another speaker did.
  static constexpr int RESULT_CODE_3 = 3;  // The server refused it; see `error`.

  // Commands to a speaker, and its reports in the push "onSoundBoxMsg".
  static constexpr int TYPE_START_BLUETOOTH = 1001;
  static constexpr int TYPE_SELECT_BLUETOOTH = 1002;
  static constexpr int TYPE_LIST_BLUETOOTH = 1003;
  static constexpr int TYPE_STOP_BLUETOOTH = 1004;
  static constexpr int TYPE_BLUETOOTH_SEARCH_OVER = 1005;

  // Registers the speaker that has called the phone, and goes on to SocketSend(); or raises "SmartLinkFail".
  void AddSoundBox(Text serialno);
  // Sends that speaker its hand-over, and raises "SmartLinkSuccess".
  static void SocketSend(Text serialno, Text pwd);

  static void SendToSoundBox(const JsonObject& command, Text deviceId);
  static void startSearchBluetooth(Text deviceId);
  // KSelectBlueDevice, or KSelectBlueDeviceRefused.
  static void selectBluetooth(Text bluetoothAddress, Text deviceId);
  static void stopBluetooth(Text deviceId);

  // Both raise KDataSoundBoxSlience, or KDataSoundBoxSettingRefused. The quiet hours are in seconds after
  // midnight; -1 for both is none.
  static void RequestSlience(Text deviceid, int silenceStart, int silenceEnd);
  static void RequestUserBinder(Text deviceid, bool userBind);
  // A settings page that opens hears no acceptance of a change sent from one that the user has left.
  static void ForgetSettings() { ++_settingsRound; }

  // A set-up that starts has added no speaker yet, and hears no answer to an add of one that was left.
  void ForgetAdded() {
    _id.clear();
    ++_round;
  }

  // Where a new speaker goes, and the speaker that is put on a network again: SetupContext holds both, and
  // the screen that starts the set-up sets them there.
  const RoomPtr& currentRoom() const { return SetupContext::o().speaker(_kind).currentRoom; }
  const DevicePtr& data() const { return SetupContext::o().speaker(_kind).data; }

  std::string _id;  // Of the speaker that this set-up has added.
  std::string error;
  int boxSettingType = 0;  // 1 for the quiet hours, 2 for single wake.

 protected:
  SoundBoxService(SpeakerKind kind, std::string_view model) : _kind(kind), _model(model) {}

 private:
  static void RequestSetting(std::string_view route, JsonObject body);

  static inline int _settingsRound = 0;
  SpeakerKind _kind;
  std::string_view _model;  // Empty leaves it to the server.
  int _round = 0;           // Of the set-up that asks.
};

class CDataSoundBox : public CUserDataModule<CDataSoundBox>, public SoundBoxService {
 public:
  CDataSoundBox() : CUserDataModule("CDataSoundBox"), SoundBoxService(SpeakerKind::SoundBox, "") {}
};

class CDataSoundBoxVesk : public CUserDataModule<CDataSoundBoxVesk>, public SoundBoxService {
 public:
  CDataSoundBoxVesk()
      : CUserDataModule("CDataSoundBoxVesk"), SoundBoxService(SpeakerKind::Vesk, "soundBox_vesk") {}
};

}  // namespace domovane
