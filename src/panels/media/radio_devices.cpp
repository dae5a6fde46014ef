// The panels of a theatre curtain and of a custom radio device. Both drive codes learnt from the device's own
// remote, send them untested, and send their state through the throttled whole-state send.

#include "framework/consts/data_consts.h"
#include "panels/base/control_base_view.h"
#include "panels/base/rows.h"

namespace domovane {
namespace {

// The theatre curtain's "c1" has this page beside "main".
constexpr char kExtraKeys[] = "extra";

// One up/down switch, and the extra keys.
class TheatreCurtainBoard : public ControlBaseView {
  void OnInitPanel() override {
    _switchBtn.OnClick(Bind(&TheatreCurtainBoard::_OnClickSwitch));
    OnClick("study", Bind([this] { Screens::Enter(screen::CModuleVoviveStudyView, _data); }));
    OnClick("extra", Bind([this] { OpenInnerPage("c1", kExtraKeys); }));
    BindExtraKeys("list", ExtraKeySend::ControlOnly);
    AddGlobalEventListener(CDataConsts::KDataGetExtraKeys,
                           Bind([this] { SetVisible("extra", !sender().extend.empty()); }));
  }

  // The switch follows the device, on whichever page; only 1 shows it down.
  void Redraw() override {
    if (_data->IsTheatCurtainIr()) {
      SetVisible("extra", false);
      SetVisible("study", false);
    } else {
      sender().GetExtendKeys(true);
    }
    if (const int status = _data->GetPropertyInt("status"); status != currentStatus) {
      currentStatus = status;
      _switchBtn.SetSelected(status == 1);
    }
  }

  void _OnClickSwitch() {
    if (mode() != PanelMode::Control) return;
    _data->SetPropertyInt("status", _data->GetPropertyInt("status") == 1 ? 0 : 1);
    sender().SetControlData(_data, StateSend::ToServer);
  }

  ui::Button& _switchBtn = Child<ui::Button>("n6");
  std::optional<int> currentStatus;  // As last shown.
};

// On, off, and the keys learnt for the device, in one list.
class CustomSP : public ControlBaseView {
  // The two fixed entries lead the list. An entry is told by its name: a key learnt under the name "开机" or
  // "关机" acts as that entry and never sends a code of its own.
  static constexpr char kOn[] = "开机";
  static constexpr char kOff[] = "关机";

  void OnInitPanel() override {
    OnClick("study", Bind([this] { Screens::Enter(screen::CModuleVoviveStudyView, _data); }));
    _list.SetVirtual();
    _list.SetRenderer<StudyExtendItem>(Bind([this](StudyExtendItem& row, int index) {
      if (index < std::ssize(_studyList)) row.RefreshWithData(_studyList[index]);
    }));
    _list.OnItemClick(Bind(&CustomSP::_onClickItem));
    AddGlobalEventListener(CDataConsts::KDataGetExtraKeys, Bind(&CustomSP::_RefreshExtraKeys));
    // On and off work before the learnt keys arrive, and when they never do.
    _RefreshExtraKeys();
  }

  void Redraw() override { sender().GetExtendKeys(true); }

  void _RefreshExtraKeys() {
    _studyList = {{.name = kOn, .display_name = kOn}, {.name = kOff, .display_name = kOff}};
    _studyList.insert(_studyList.end(), sender().extend.begin(), sender().extend.end());
    _list.SetCount(std::ssize(_studyList));
  }

  void _onClickItem(int index) {
    if (index < 0 || index >= std::ssize(_studyList)) return;
    const DModelExtend& entry = _studyList[index];
    const bool on = entry.display_name == kOn;
    if (!on && entry.display_name != kOff) return sender().SendToServer("extKey", entry.name);
    if (mode() != PanelMode::Control) return;
    _data->SetPropertyInt("status", on ? 1 : 0);
    sender().SetControlData(_data, StateSend::ToServer);
  }

  ui::List& _list = Child<ui::List>("list");
  std::vector<DModelExtend> _studyList;
};

constexpr SenderRow kDataTheatreCurtain{"CDataTheatreCurtain", CDataConsts::KDataTheatreCurtain, kStatusOnly};
constexpr SenderRow kDataCustomSP{"CDataCustomSP", CDataConsts::KDataCustomSP, kStatusOnly, true};

}  // namespace

void BindRadioDevicePanels() {
  BindPanel<TheatreCurtainBoard>(screen::CModuleTheatreCurtain,
                                 {"electronics-TheCurtain", "幕布", kDataTheatreCurtain});
  BindPanel<CustomSP>(screen::CModuleCustomSP, {"electronics-customsp", "射频设备", kDataCustomSP});
}

}  // namespace domovane
