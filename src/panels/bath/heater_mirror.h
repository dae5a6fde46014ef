// The data module of a bath heater whose keys reckon from the last value that the panel saw of each property,
// rather than from the record: a property that a later record lacks keeps what was seen. The values start
// afresh on every entry, so one heater's state never shows on the next.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "home/model/control/command_sender.h"

namespace domovane {

struct MirroredProperty {
  std::string_view property;
  const char* start = nullptr;  // Null until first seen.
};

// `T` lists the properties that it mirrors in `T::kMirrored`.
template <class T>
class HeaterMirror : public CDataControlBase<T> {
 public:
  using CDataControlBase<T>::CDataControlBase;

  // Takes over what the record has, and gives back all that is known, as the properties of a record.
  const DModelMainDeviceInfo& Mirror(const DModelMainDeviceInfo& record) {
    _known.props->clear();
    for (const auto& [property, start] : T::kMirrored) {
      std::optional<std::string>& seen = _seen[std::string(property)];
      if (record.props->contains(property)) seen = record.GetProperty(property);
      if (seen) _known.SetProperty(property, *seen);
    }
    return _known;
  }

 private:
  void EnterData(const Param&) final {
    _seen.clear();
    for (const auto& [property, start] : T::kMirrored) {
      if (start) _seen[std::string(property)] = start;
    }
  }

  std::map<std::string, std::optional<std::string>, std::less<>> _seen;
  DModelMainDeviceInfo _known;
};

}  // namespace domovane
