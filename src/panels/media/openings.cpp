// The panels of motorised openings, which are driven by codes learnt from their own remotes.

#include "framework/config/application_config.h"
#include "framework/consts/data_consts.h"
#include "framework/dialogs/tips.h"
#include "panels/base/control_base_view.h"
#include "panels/base/key_pad.h"
#include "panels/base/learnt_code_gate.h"
#include "panels/media/consts.h"

namespace domovane {
namespace {

// The pages of "c1".
constexpr char kClosed[] = "closed";
constexpr char kOpen[] = "open";
constexpr char kExtraKeys[] = "extra";

struct OpeningKey {
  std::string_view child;
  std::string_view label;     // Of its learnt code.
  std::optional<int> status;  // Where it leads; the stop key has none.
};

constexpr OpeningKey kKeys[] = {
    {"openButton", "开启", 1}, {"closeButton", "关闭", 0}, {"stopButton", "停", {}}};

// When the keys only pretend, for the store's reviewers: the picture moves and nothing is sent.
enum class Pretends { Never, InBathReview, Always };

// How the open and close keys leave.
enum class Sends {
  Learnt,  // Each at once, once its learnt code is known to be there.
  State,   // As the whole state, throttled, with no test of the code: a door's.
};

class OpeningView : public ControlBaseView {
 public:
  OpeningView(Pretends pretends, Sends sends) : _sends(sends) {
    const auto& config = CApplicationConfig::o();
    _pretends = pretends == Pretends::Always ||
                (pretends == Pretends::InBathReview && config.IS_APPSTORE_REWVIEW && config.Isbath1App());
  }

 private:
  void OnInitPanel() override {
    for (const OpeningKey& key : kKeys) OnClick(key.child, Bind(&OpeningView::Press, key));
    OnClick("study", Bind([this] { Screens::Enter(screen::CModuleVoviveStudyView, _data); }));
    OnClick("extra", Bind([this] { OpenInnerPage("c1", kExtraKeys); }));
    SetVisible("study", !_pretends);
    SetVisible("extra", !_pretends);

    BindExtraKeys("list", ExtraKeySend::ControlOnly);
    AddGlobalEventListener(CDataConsts::KDataGetExtraKeys,
                           Bind([this] { SetVisible("extra", !sender().extend.empty()); }));
  }

  void OnLoadPanel() override {
    if (_sends == Sends::Learnt && !InTrial()) _gate.Fetch(*_data);
  }

  void Redraw() override {
    if (const int status = _data->GetPropertyInt("status"); status != currentStatus) {
      currentStatus = status;
      SetPage("c1", status != 0 ? kOpen : kClosed);
    }

    if (!_data->IsCurtainIr()) return sender().GetExtendKeys(true);
    SetVisible("extra", false);
    SetVisible("study", false);
  }

  // The picture does not move on the press, but with the device's answer.
  void Press(const OpeningKey& key) {
    if (_sends == Sends::State) return PressUntested(key);
    if (!_pretends && !_gate.Admit(key.label, _data)) return;

    // A status that nothing was sent for must not reach the cache.
    const bool takesEffect = _pretends || mode() == PanelMode::Control;
    if (key.status && takesEffect) _data->SetPropertyInt("status", *key.status);

    if (_pretends) {
      Tips::Show("操作成功");
      _RefreshData();
    } else if (key.status) {
      sender().SendData("status", std::to_string(*key.status));
    } else {
      sender().SendData("stop");
    }
  }

  // The stop key alone opens the echo window, since the throttled state does not.
  void PressUntested(const OpeningKey& key) {
    if (!key.status) return sender().SendToServer("stop");
    if (mode() != PanelMode::Control) return;
    _data->SetPropertyInt("status", *key.status);
    sender().SetControlData(_data, StateSend::ToServer);
  }

  const Sends _sends;
  bool _pretends = false;
  LearntCodeGate _gate;
  std::optional<int> currentStatus;  // As last shown.
};

// The older curtain board: the picture and the three keys, with no learnt codes and no extra keys.
class WinBoard : public ControlBaseView {
  void OnInitPanel() override {
    OnClick("openButton", Bind(&WinBoard::Move, 1));
    OnClick("closeButton", Bind(&WinBoard::Move, 0));
    OnClick("stopButton", Bind([this] { sender().SendToServer("stop"); }));
  }

  void Redraw() override { _status.SetPage(_data->GetPropertyInt("status") != 0 ? "窗帘开" : "窗帘关"); }

  // In record mode this only changes the panel, whose state the confirm then records.
  void Move(int status) {
    _data->SetPropertyInt("status", status);
    sender().SetControlData(_data, StateSend::ToServer);
  }

  void _OnStudyConfirm() override { RecordDeviceState(sender()); }

  ui::Controller& _status = Child<ui::Component>("windowStatus").controller("c1");
};

constexpr SenderRow kDataWin{"CDataWin", CDataConsts::KDataWin, kStatusOnly, true};
constexpr SenderRow kDataWindowOpenerView{"CDataWindowOpenerView", CDataConsts::KDataWindowOpener,
                                          kStatusOnly};

constexpr SenderRow kDataDoor{"CDataDoor", CDataConsts::KDataDoor, kStatusOnly, true};

constexpr PanelRow kWin{"electronics", "窗帘", kDataWin};
constexpr PanelRow kDoor{"electronics-door", "门", kDataDoor};
constexpr PanelRow kCurtains{"electronics-curtains", "窗帘-V1", kDataWin};
constexpr PanelRow kWindowOpenerView{"electronics-WindowOpener", "推窗器", kDataWindowOpenerView};
constexpr PanelRow kCurtains_BrenuReview{"electronics-curtains-brenureview", "窗帘-V1", kDataWin};
constexpr PanelRow kWindowOpenerView_BrenuReview{"electronics-WindowOpener-brenureview", "推窗器",
                                                 kDataWindowOpenerView};

// The members of the family, by the names of their views.
using Door = OpeningView;
using Curtains = OpeningView;
using WindowOpenerView = OpeningView;
using Curtains_BrenuReview = OpeningView;
using WindowOpenerView_BrenuReview = OpeningView;

}  // namespace

void BindOpeningPanels() {
  BindPanel<Curtains>(screen::CModuleCurtains, kCurtains, Pretends::InBathReview, Sends::Learnt);
  BindPanel<WindowOpenerView>(screen::CModuleWindowOpenerView, kWindowOpenerView, Pretends::Never,
                              Sends::Learnt);
  BindPanel<Curtains_BrenuReview>(screen::CModuleCurtains_BrenuReview, kCurtains_BrenuReview,
                                  Pretends::Always, Sends::Learnt);
  BindPanel<WindowOpenerView_BrenuReview>(screen::CModuleWindowOpenerView_BrenuReview,
                                          kWindowOpenerView_BrenuReview, Pretends::Always, Sends::Learnt);
  BindPanel<Door>(screen::CModuleDoor, kDoor, Pretends::Never, Sends::State);
  BindPanel<WinBoard>(screen::CModuleWin, kWin);
}

}  // namespace domovane
