// The pages that the home's device list opens for a speaker: the maker speaker's page, which lists it with
// the appliances that it drives, and the DuerOS speaker's panel. Both keep CDataDev entered with the speaker
// while they are open, so that what is added from them goes under it.
#include "adding/pickers/pickers.h"
#include "bridge/native_manager.h"
#include "framework/scene/scene_module.h"
#include "home/model/cache/main_data.h"
#include "home/model/records/device.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "navigation/speakers.h"
#include "panels/base/control_base_view.h"
#include "platform/ui/ui.h"
#include "provisioning/screens/bridge/wifi485_info.h"

namespace domovane {
namespace {

// The module of either page: it holds the speaker in CDataDev for as long as the page is open.
// Opened from its row in the device list, like a panel, and as often.
class SpeakerPageModule : public SceneModuleBase {
 public:
  template <class... Args>
  explicit SpeakerPageModule(Args&&... args) : SceneModuleBase(std::forward<Args>(args)...) {
    KeepSpare();
  }

 private:
  void EnterData(const Param& param) override {
    CDataDev::o().SetMainIndexClick(false);
    CDataDev::o().Enter(param);
  }
  void ExitData() override { CDataDev::o().Exit(); }
};

class SoundboxBoard : public Wifi485InfoView {
  void OnInitPage() override { page().SetText("topbar_title", "音箱"); }

  // The appliances that a speaker can drive by infrared, in its room.
  void OnClickAdd() override {
    AddDeviceDialog::PopWithMessage(CDataMainData::o().GetRoomByID(data()->homeGrid));
  }

  void _OnClickSetting() override { Screens::Enter(screen::CModuleDeviceInfoView, data()); }
};

// It has no state to show, and works through the speaker's own skills, offline or not.
class SoundBoxBaidu : public ControlBaseView {
 public:
  SoundBoxBaidu() : ControlBaseView({.showsOfflineMask = false}) {}

 private:
  void OnInitPanel() override { OnClick("submit", NativeManager::StartSkillPage); }
};

}  // namespace

void BindSpeakerPages() {
  auto soundbox =
      std::make_unique<SpeakerPageModule>("CModuleSoundbox", "", "", &SceneModuleBase::Make<SoundboxBoard>);
  soundbox->SetBuilt(Wifi485InfoView::kPackage, Wifi485InfoView::kContent);
  soundbox->SetBuilds(&Wifi485InfoView::RowsOf);
  BindModule(screen::CModuleSoundbox, std::move(soundbox));
  BindModule(screen::CModuleSoundboxBaidu,
             std::make_unique<SpeakerPageModule>("CModuleSoundboxBaidu", "electronics-duer", "操作界面",
                                                 &SceneModuleBase::Make<SoundBoxBaidu>));
}

}  // namespace domovane
