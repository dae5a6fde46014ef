// A maker speaker's Bluetooth source: the pop-up of its information page connects or disconnects, and the
// search page lists what the speaker finds near it and tells it which one to play from. The speaker does
// the searching; the app sends its commands through the server and lists its reports.
#include <utility>

#include "base/json.h"
#include "framework/consts/event_consts.h"
#include "framework/consts/net_msg_consts.h"
#include "framework/scene/scene_module.h"
#include "framework/view/window.h"
#include "home/model/records/device.h"
#include "navigation/speakers.h"
#include "speakers/model/consts.h"
#include "speakers/model/sound_box.h"
#include "speakers/screens/bluetooth_list.h"

namespace domovane {
namespace {

constexpr char kPackage[] = "electronics-soundbox";

class SoundBoxBlueToothView : public BluetoothList<DModelBluetoothDevice> {
 public:
  // Every report is listed, a device reported twice too.
  SoundBoxBlueToothView() : BluetoothList(kSpeakerSourceList, nullptr) {}

 private:
  void OnSetEnterParam(const Param& param) override { _data = ParamAs<DevicePtr>(param); }

  void OnInitList() override {
    AddNetListener(CNetMsgConsts::onSoundBoxMsg, Bind(&SoundBoxBlueToothView::OnReport));
    // The acceptance of a choice made on a page that the user has left closes nothing.
    AddGlobalEventListener(CEventConsts::KSelectBlueDevice, Bind([this] {
                             if (_chosen) Screens::Pop();
                           }));
    AddGlobalEventListener(CEventConsts::KSelectBlueDeviceRefused, Bind([this] { _selecting = false; }));
  }

  // Without a speaker there is nothing to search with.
  void OnFirstShown() override {
    if (!_data) return CallInNextFrame(Bind([this] { QELDirector::o().RemoveScene(this); }));
    Search();
  }

  void OnStartSearch() override { CDataSoundBox::startSearchBluetooth(_data->_id); }

  void RenderRow(ui::Component& row, int index) override {
    row.As<SoundBoxBlueToothItemView>().RefreshView(blueDevices[index]);
  }

  // One choice at a time: a tap while the last one is on its way, once the busy indicator has given up on a
  // slow server, sends nothing. Every request is answered, at the latest by its time-out.
  void OnRowTapped(int index) override {
    if (std::exchange(_selecting, true)) return;
    _chosen = true;
    CDataSoundBox::selectBluetooth(blueDevices[index].address, _data->_id);
  }

  // The page lists what any speaker reports: only the one that it asked is searching.
  void OnReport(const Json& push) {
    switch (json::Int(push, "type")) {
      case CDataSoundBox::TYPE_LIST_BLUETOOTH: {
        const Json& reported = json::Get(push, "devices");
        if (!reported.is_object()) return;
        auto device = FromJson<DModelBluetoothDevice>(reported);
        // A device that cannot be told to connect is no choice.
        if (device.address.empty()) return;
        return Found(std::move(device));
      }
      case CDataSoundBox::TYPE_BLUETOOTH_SEARCH_OVER:
        return SearchOver();
      default:
        return;
    }
  }

  DevicePtr _data;
  bool _chosen = false;     // A device has been chosen here.
  bool _selecting = false;  // That choice is on its way.
};

// Connect opens the search; disconnect tells the speaker to let its source go, and awaits no answer.
class SoundBluetoothDialog : public QELDialog {
 public:
  static std::shared_ptr<SoundBluetoothDialog> PopWithMessage(DevicePtr data) {
    return Open<SoundBluetoothDialog>(std::move(data));
  }

  explicit SoundBluetoothDialog(DevicePtr speaker)
      : QELDialog("common", "音响-配置蓝牙选择"), data(std::move(speaker)) {
    Offer("connect",
          Bind([speaker = data] { Screens::Enter(screen::CModuleSoundBoxBlueToothView, speaker); }));
    Offer("disconnect", Bind([id = data->_id] { CDataSoundBox::stopBluetooth(id); }));
    Offer("btn_cancle", {});
  }

  DevicePtr data;
};

// The pop-up is entered by id, as a screen would be, from the information page below this feature; it
// opens itself and leaves no screen behind.
class CModuleSoundBluetoothDialog : public CSceneModule<CModuleSoundBluetoothDialog, QELSuperScene> {
 public:
  CModuleSoundBluetoothDialog() : CSceneModule("SoundBluetoothDialog") {}

 private:
  bool Admits(const Param& param) override {
    if (const auto speaker = ParamAs<DevicePtr>(param)) SoundBluetoothDialog::PopWithMessage(speaker);
    return false;
  }
};

}  // namespace

void BindBluetoothSourceScreens() {
  BindScreen<SoundBoxBlueToothView>(screen::CModuleSoundBoxBlueToothView, {kPackage, "选择蓝牙"});
  BindModule<CModuleSoundBluetoothDialog>(screen::SoundBluetoothDialog);
}

}  // namespace domovane
