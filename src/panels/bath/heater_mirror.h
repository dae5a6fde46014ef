// The data module of a bath heater whose keys reckon from the last value that the panel saw of each property,
// rather than from the record: a property that a later record lacks keeps what was seen. The values start
// afresh on every entry, so one heater's state never shows on the next.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "home/model/control/command_sender.h"

namespace domovane {

template <class T>
struct MirroredProperty {
  std::string_view property;
  std::optional<std::string> T::*field;
  const char* start = nullptr;  // Null until first seen.
};

// `T` names its fields and lists them in `T::kMirrored`.
template <class T>
class HeaterMirror : public CDataControlBase<T> {
 public:
  using CDataControlBase<T>::CDataControlBase;

  // Takes over what the record has, and gives back all that is known, as the properties of a record.
  const DModelMainDeviceInfo& Mirror(const DModelMainDeviceInfo& record) {
    T& self = static_cast<T&>(*this);
    _known.props->clear();
    for (const auto& [property, field, start] : T::kMirrored) {
      if (record.props->contains(property)) self.*field = record.GetProperty(property);
      if (self.*field) _known.SetProperty(property, *(self.*field));
    }
    return _known;
  }

 private:
  void EnterData(const Param&) final {
    T& self = static_cast<T&>(*this);
    for (const auto& [property, field, start] : T::kMirrored) {
      self.*field = start ? std::optional<std::string>(start) : std::nullopt;
    }
  }

  DModelMainDeviceInfo _known;
};

}  // namespace domovane
