// The stove's data module: the server's description of the model's properties, and the values that wait
// to be sent.
#pragma once

#include <string>
#include <vector>

#include "home/model/control/command_sender.h"

namespace domovane {

class CDataStoveMars : public CDataControlBase<CDataStoveMars> {
 public:
  using Descriptions = std::vector<DModelStoveMar>;

  CDataStoveMars();

  // Raises KDataStoveMarsConfig once the rows can be built.
  void getDeviceConfig();

  // The picked value of a property, sent with the next state; each property keeps its own, so that two
  // picks in one throttled send both go out.
  void Pick(const std::string& enName, const std::string& envalue) {
    _pending.insert_or_assign(enName, envalue);
  }

  // `requires` is a word of the language, so the two lists take these names.
  const Descriptions& requireList() const { return _requires; }
  const Descriptions& customList() const { return _customs; }

 private:
  void ExitData() override { _pending.clear(); }
  void OnConfig(const std::string& deviceId, const Json& reply);
  void _RealSendData() override;

  Descriptions _requires;
  Descriptions _customs;
  QELDictionary<std::string, std::string> _pending;
};

}  // namespace domovane
