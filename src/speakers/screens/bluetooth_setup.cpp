// The maker speaker found by the phone's own Bluetooth scan: the user picks it, and the Bluetooth network
// screen tells it the home network.

#include "bridge/consts.h"
#include "bridge/native_manager.h"
#include "framework/scene/scene_module.h"
#include "navigation/speakers.h"
#include "speakers/screens/bluetooth_list.h"

namespace domovane {
namespace {

// The shell names each device it hears; nothing says that it heard it before.
bool SameAddress(const DModelBluetoothDevice& listed, const DModelBluetoothDevice& reported) {
  return listed.address == reported.address;
}

// The shell reports "name@address". The row shows the whole text; without an "@" it is the address too.
DModelBluetoothDevice FromScan(const std::string& text) {
  const std::size_t at = text.find('@');
  if (at == std::string::npos) return {.name = text, .address = text};
  const std::size_t end = text.find('@', at + 1);
  return {.name = text, .address = text.substr(at + 1, end == std::string::npos ? end : end - at - 1)};
}

class SoundBoxInitViewblue : public BluetoothList<DModelBluetoothDevice> {
 public:
  SoundBoxInitViewblue() : BluetoothList(kPhoneScanList, SameAddress) {}

 private:
  void OnSetEnterParam(const Param& param) override { _type = ParamAs<SetupType>(param); }

  void OnInitList() override {
    AddGlobalEventListener(CEventConsts::ScanedBlueDevice, Bind(&SoundBoxInitViewblue::OnScanned));
    // The shell's end of a scan, where it says so.
    AddGlobalEventListener(CEventConsts::BlueScanOver, Bind([this] { SearchOver(); }));
  }

  void OnStartSearch() override { NativeManager::StartBluetoothScan(); }

  void RenderRow(ui::Component& row, int index) override {
    row.As<SoundBoxBlueToothItemView>().SetTitle(blueDevices[index].name);
  }

  void OnRowTapped(int index) override {
    NativeManager::CancleBluetoothScan();
    Screens::Enter(screen::CModuleSoundBoxInitView31, {.type = _type, .address = blueDevices[index].address});
  }

  void OnCloseList() override { NativeManager::CancleBluetoothScan(); }

  // An end of the scan comes without a text; a device that has no address cannot be told the network.
  void OnScanned(const EventContext& event) {
    const std::string* text = event.DataIf<std::string>();
    if (!text || text->empty()) return;
    DModelBluetoothDevice device = FromScan(*text);
    if (!device.address.empty()) Found(std::move(device));
  }

  SetupType _type = SetupType::None;
};

}  // namespace

void BindSpeakerBluetoothSetup() {
  BindScreen<SoundBoxInitViewblue>(screen::CModuleSoundBoxInitViewblue, {"electronics-soundbox", "选择蓝牙"});
}

}  // namespace domovane
