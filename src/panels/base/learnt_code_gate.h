// Guards the keys of a radio device: a key works only once its code has been learnt. A panel holds one as
// a member.
#pragma once

#include <vector>

#include "framework/core/event_collection.h"
#include "home/model/records/device.h"

namespace domovane {

class LearntCodeGate : Owner, EventCollection {
 public:
  // From now on it takes every list of codes that arrives for its device, whoever asked for it.
  LearntCodeGate();
  ~LearntCodeGate() { RemoveAllGlobalEventListener(); }

  void Fetch(const DModelMainDeviceInfo& device);
  // The first key with that label decides.
  bool hasStudy(std::string_view label) const;
  // Whether the key may be sent. If not, the user is asked whether to go and learn it.
  bool Admit(std::string_view label, const DevicePtr& device) const;

 private:
  std::string _deviceId;  // Empty until fetched, when any list counts.
  std::vector<StudyData> _listStudy;
};

}  // namespace domovane
