// Finding the channel table of a set-top box: the shell's code library proposes a channel, the box is
// switched to it, the user says what the television shows, and so on until one table fits; then the table is
// stored on the server and bound to the box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/store/data_module.h"
#include "home/model/records/code_library.h"

namespace domovane {

class CDataChannelMatch : public CUserDataModule<CDataChannelMatch> {
 public:
  // `currenType` before the library has answered, and after a save that failed; any other value is the
  // library's last result code.
  static constexpr int kWaiting = -2;
  static constexpr int kSaveFailed = -1;

  CDataChannelMatch() : CUserDataModule("CDataChannelMatch") {}

  // Starts again from the library's first proposal for the current home's area.
  void RequestMatchList();
  // Switches the box to the proposed channel by its digits.
  void SendToServer();
  // The user's answer to a proposal: the channel that the television shows.
  void CheckChannel(const DModelKKChannel& channel);
  // Whether the box shows HD channels: 1 or 0.
  void SaveEPGChannel(int hd);

  const std::vector<DModelKKChannel>& data() const { return _data; }
  const std::vector<DModelKKChannel>& hd() const { return _hd; }
  const std::string& currentnum() const { return _currentnum; }
  int currenType() const { return _currenType; }
  const std::string& pattern() const { return _pattern; }

 private:
  void OnInit(const Param& param) override;
  // Entered with the screen's MatchChannelParam.
  void OnEnter(const Param& param) override;
  void OnExit() override;

  void _onAreaIdLoad(const EventContext& event);
  void _OnManualMatchResult(const EventContext& event);
  void OnSaved(const Json& reply);

  std::string _deviceId;
  std::string _spId;
  std::string _areaId;
  std::vector<DModelKKChannel> _data;
  std::vector<DModelKKChannel> _hd;
  std::string _currentnum;
  int _currenType = kWaiting;
  std::string _pattern;  // "num_cid" for each answer so far, joined by ","
  bool _saving = false;  // A table is on its way to the server.
};

}  // namespace domovane
