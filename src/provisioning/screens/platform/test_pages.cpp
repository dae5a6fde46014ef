// An installer's pages for sending a raw command through a radio bridge or a 485 bridge.

#include "framework/consts/data_consts.h"
#include "navigation/provisioning.h"
#include "provisioning/model/added_device.h"
#include "provisioning/screens/common/guide_page.h"

namespace domovane {
namespace {

class BridgeTestView : public QELSuperScene {
  virtual void Send(const std::string& data) = 0;

  void InitEvent() override {
    for (const char* event : {CDataConsts::KDataDelDevice, CDataConsts::KDataUpdateDeviceName}) {
      AddGlobalEventListener(event, Bind([] { GoHome(); }));
    }
  }

  void InitView() override {
    OnClick("back", Bind([] { Screens::Pop(); }));
    OnClick("addBtn", Bind([this] { Send(text("text_inneraddr")); }));
    OnClick("delbtn", Bind([] { CDataAddedDevice::o().delDevice(); }));
    OnClick("edbtn", Bind([this] { CDataAddedDevice::o().updateDeviceName(text("devicename")); }));
  }
};

class PlatformDeviceView : public BridgeTestView {
  void Send(const std::string& data) override {
    CDataAddedDevice::o()._RealPlatformSendData(text("key"), text("bitlength"), data, text("type"),
                                                text("frequency"));
  }
};

class PlatformDeviceTestView : public BridgeTestView {
  void Send(const std::string& data) override {
    CDataAddedDevice::o()._RealPlatformSendData485(text("Baudrate"), text("datalength"), data,
                                                   text("stopmark"), text("datacheck"));
  }
};

}  // namespace

void BindBridgeTestScreens() {
  constexpr char kPackage[] = "electronics-Centralairconditioning";
  BindScreen<PlatformDeviceView>(screen::CModulePlatformDevice,
                                 {kPackage, "w485测试", ModuleOf<CDataAddedDevice>});
  BindScreen<PlatformDeviceTestView>(screen::CModulePlatform485,
                                     {kPackage, "w485Test", ModuleOf<CDataAddedDevice>});
}

}  // namespace domovane
