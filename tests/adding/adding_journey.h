// The fixture of journeys that add devices: the screens of other features that they lead to are stand-ins.
#pragma once

#include "home/model/services/data_dev.h"
#include "home/model/setup/setup_context.h"
#include "navigation/adding.h"
#include "navigation/home.h"
#include "navigation/provisioning.h"
#include "tests/support/doorway.h"
#include "tests/support/journey.h"

namespace domovane {

class AddingJourney : public Journey {
 protected:
  // Before the app starts.
  std::shared_ptr<Param> Watch(const AnyScreenId& id) { return Doorway::Watch(id); }

  // A device's information page, entered by id.
  void OpenInfo(const std::string& id) {
    Open(screen::CModuleDeviceInfoView, Cached(id));
    UntilScreen(screen::CModuleDeviceInfoView);
  }

  static CDataDev& context() { return CDataDev::o(); }
  static const JsonObject& scanned() { return SetupContext::o().Data(); }
};

}  // namespace domovane
