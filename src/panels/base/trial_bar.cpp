#include "panels/base/trial_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/consts/data_consts.h"
#include "framework/core/screens.h"
#include "home/model/services/code_sets.h"
#include "home/model/services/data_dev.h"
#include "navigation/home.h"
#include "navigation/panels.h"

namespace domovane {

const DModelKKRemoteList* TrialBar::candidate() const {
  return _candidates.empty() ? nullptr : &_candidates[_index];
}

void TrialBar::InitEvent() {
  AddGlobalEventListener(CDataConsts::KDataDeviceModels, Bind(&TrialBar::_RefreshDeviceModels));
  AddGlobalEventListener(CDataConsts::KDataDeviceAddSuc, Bind(&TrialBar::_OnDeviceAddSuc));
}

void TrialBar::InitView() {
  SetVisible(true);
  OnClick("lastButton", Bind([this] { Show(_index - 1); }));
  OnClick("nextButton", Bind([this] { Show(_index + 1); }));
  OnClick("chooseButton", Bind(&TrialBar::_OnClickChooseTest));
  SetEnabled("chooseButton", false);
}

void TrialBar::InitData() {
  CDataDev::o().SetIrCode({});  // Or keys would try the code set of an earlier trial until the list is here.
  RequestCodeSets();
}

void TrialBar::_RefreshDeviceModels(const EventContext& event) {
  _candidates = CodeSetsIn(event);
  Show(_index);
}

void TrialBar::Show(int index) {
  const int count = static_cast<int>(_candidates.size());
  _index = std::clamp(index, 0, std::max(count - 1, 0));
  SetEnabled("chooseButton", count > 0);
  SetText("question",
          count > 0 ? fmt::format("这个遥控器好用吗（ {}/{}）？", _index + 1, count) : "暂不支持该设备");

  CDataDev& adding = CDataDev::o();
  adding.SetIrCode(candidate() ? candidate()->remoteId : "");
  if (candidate() && adding.type() == "aircondition") adding.GetKuKongTemprature(adding.IrCode());
}

// One device at a time: once the busy indicator has given up on a slow server, a second tap would add the
// device twice. Any answer lets the user choose again.
void TrialBar::_OnClickChooseTest() {
  if (!candidate()) return;
  CDataDev& adding = CDataDev::o();
  if (adding.IsAdding(_add)) return;
  const std::string code = candidate()->remoteId;
  const bool underSpeaker = adding.soundboxInfo() != nullptr;

  if (AddingSetTopBox()) {
    const std::string_view typeName = ProviderTypeName(adding.provider());
    _add =
        underSpeaker ? adding.AddSoundboxSubSetTopBox(code, typeName) : adding.AddSetTopBox(code, typeName);
  } else if (adding.type() == "box") {
    _add = underSpeaker ? adding.AddSoundboxSubBox(code, adding.enbrand())
                        : adding.AddBox(code, adding.enbrand());
  } else {
    _add = underSpeaker ? adding.AddSubGeneralDevice(code, adding.enbrand())
                        : adding.AddDevice(code, adding.enbrand());
  }
}

// Only the trial's own add ends it: one sent from a trial that was left and answered late does not. A box's
// channels are matched over the home screen, so that leaving the matching returns to no trial that would add
// the box again.
void TrialBar::_OnDeviceAddSuc(const EventContext& event) {
  if (_add == 0 || CDataDev::o().answeredAdd() != _add) return;
  const DModelProvider provider = CDataDev::o().provider();
  const bool matchesChannels =
      AddingSetTopBox() && provider.type >= 0 && Screens::IsBound(screen::CModuleMatchChannel);
  const std::string* id = event.DataIf<std::string>();
  const std::string deviceId = id ? *id : "";
  Screens::PopTo(screen::CModuleMainIndex);
  if (matchesChannels)
    Screens::Enter(screen::CModuleMatchChannel, {.deviceId = deviceId, .spId = provider.spId});
}

}  // namespace domovane
