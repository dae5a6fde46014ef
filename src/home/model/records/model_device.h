// What a device, a hub and a control unit have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/record.h"
#include "navigation/records.h"

namespace domovane {

class DeviceControllerBase;

struct IModelDevice : std::enable_shared_from_this<IModelDevice> {
  virtual ~IModelDevice() = default;

  // Its controllability rules (home/model/rules/device_controller.h), chosen on first use and kept.
  const DeviceControllerBase& GetController();

  // This record as a DModelMainDeviceInfo, DModelCenterbox or DModelTerminal; null when it is another.
  template <class T>
  std::shared_ptr<T> As() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  // How many times its description (all but the states that a push carries: isInit, isOnline, props) has
  // been written outside the house cache's merge: the cache takes a push's description over only when the
  // record may hold another than the one that it last took (home/model/cache/main_data.h).
  std::uint32_t descriptionWrites() const { return _descriptionWrites; }

  std::string _id;
  bool isInit = false;  // Registered with its hub or platform.
  bool isOnline = false;

 protected:
  void CountDescriptionWrite() { ++_descriptionWrites; }

 private:
  // Beside the states, in the record's first line of the processor's cache, which a push writes anyway.
  std::uint32_t _descriptionWrites = 0;

  // A controller serves one record, so neither a copy nor a merge carries it along.
  struct KeptController {
    KeptController() = default;
    KeptController(const KeptController&) {}
    KeptController& operator=(const KeptController&) { return *this; }

    std::shared_ptr<const DeviceControllerBase> controller;
  };

  KeptController _kept;
};
BOOST_DESCRIBE_STRUCT(IModelDevice, (), (_id, isInit, isOnline))

}  // namespace domovane
