// A Bluetooth device that a speaker has found near it, as its report "onSoundBoxMsg" names it.
#pragma once

#include <string>

#include "base/record.h"

namespace domovane {

struct DModelBluetoothDevice {
  std::string name;
  std::string address;  // What the speaker is told to connect to.
  int bondState = 0;
};
BOOST_DESCRIBE_STRUCT(DModelBluetoothDevice, (), (name, address, bondState))

}  // namespace domovane
