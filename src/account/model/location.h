// The phone's position, which a registration sends along. It is measured from the module's entry on.
#pragma once

#include "framework/core/module.h"
#include "platform/shell/shell.h"

namespace domovane {

struct LocationInfo {
  float latitude = 0;
  float longitude = 0;
  float altitude = 0;
  float horizontalAccuracy = 0;
  float verticalAccuracy = 0;
  double timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(LocationInfo, (),
                      (latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy, timestamp))

class CModuleLocation : public CModuleSingleton<CModuleLocation> {
 public:
  CModuleLocation() : CModuleSingleton("CModuleLocation") {}

  // The last position, however old; all zero before the first entry.
  LocationInfo GetLastData() const;

 private:
  void OnEnter(const Param&) override;
  void OnExit() override;

  shell::Object _location{"com.velmora.location.LocationService"};
};

}  // namespace domovane
