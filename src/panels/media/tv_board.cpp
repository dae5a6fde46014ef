// The older remote of a television, and the pages around it: the number pad and the channel pad that it
// opens, and the projector's page of extra keys. Nothing in the app opens the board or the projector's page.

#include "framework/dialogs/dialogs.h"
#include "framework/view/root_node.h"
#include "home/model/cache/main_data.h"
#include "home/model/rules/device_controller.h"
#include "home/model/services/data_dev.h"
#include "navigation/adding.h"
#include "panels/base/hold_key.h"
#include "panels/base/key_pad.h"
#include "panels/base/rows.h"
#include "panels/media/tuner_sender.h"

namespace domovane {
namespace {

constexpr char kBoard[] = "board";
// Shown instead of sending when a key needs a set-top box and the television has none.
constexpr char kNoSetTopBox[] = "无法操作\n该电视未添加机顶盒";
constexpr char kExtraKeys[] = "n86";
constexpr char kExtraList[] = "n87/list";
constexpr char kNumberPadKey[] = "n83";
constexpr char kChannelPadKey[] = "n80";

// Repeated while held: at the touch, then every half second.
constexpr PadKey kHeldKeys[] = {
    {"upButton", "T_UP"},
    {"downButton", "T_DOWN"},
    {"leftButton", "T_LEFT"},
    {"rightButton", "T_RIGHT"},
    {"volUpButton", "T_VOL_UP"},
    {"volDownButton", "T_VOL_DOWN"},
    {"channelUpButton", "T_CHANNEL_UP"},
    {"channelDownButton", "T_CHANNEL_DOWN"},
};
// Sent once per click. Each entry pairs a child of the board with the key name that goes to the
// server.
constexpr PadKey kPressedKeys[] = {
    {"okButton", "T_OK"}, {"returnButton", "T_RETURN"}, {"menuButton", "T_MENU"}, {"homeButton", "T_HOME"}};

// The one sender that the board and its two pads share. The pads are entered without a parameter,
// so the television they act on is whatever this object holds as its control data.
CDataTV& tv() {
  return CDataTV::o();
}

// Under a speaker, or straight under a hub or unit, the television answers whatever the mask would say.
bool MasksTelevision(DModelMainDeviceInfo& device) {
  // With no parent controller nothing exempts the television, so the mask applies.
  const DeviceControllerBase* parent = device.GetController().GetParentController();
  if (!parent) return true;
  // The cast gives null when the parent's device is no main device record, and the return below
  // then turns that into "not masked". A television under a main device of another type than
  // "soundBox" is masked.
  const auto* record = dynamic_cast<const DModelMainDeviceInfo*>(parent->device().get());
  return record && record->e_type != "soundBox";
}

// The board's state lives in the properties of _data: a tap writes the new value there, hands the
// record to the sender as a local change and only then sends it. Redraw() goes the other way, from
// the properties to what is shown. Power works without a set-top box, while the other keys and
// mute go through NeedsSetTopBox() first.
class TVBoard : public ControlBaseView {
 public:
  TVBoard() : ControlBaseView({.masksDevice = &MasksTelevision}) {}

 private:
  // Any sub-device counts, whatever its type.
  bool HasSetTopBox() const { return !_data->subDevices.empty(); }

  // The keys stand on the board, which a lookup does not see into.
  ui::Object& Key(std::string_view child) { return Child<ui::Component>(kBoard).Child(child); }
  template <class Tap>
  void OnKey(std::string_view child, Tap onTap) {
    Key(child).OnClick(std::move(onTap));
  }

  void OnInitPanel() override {
    OnKey("openButton", Bind([this] { Switch(1); }));
    OnKey("closeButton", Bind([this] { Switch(0); }));
    OnKey("fixButton", Bind(&TVBoard::Repair));
    for (const PadKey& key : kHeldKeys) {
      BindRepeatKey(
          Key(key.child),
          {.period = 0.5, .firstDelay = 1, .onFire = Bind([this, code = key.code] { SendKey(code); })});
    }
    for (const PadKey& key : kPressedKeys) OnKey(key.child, Bind([this, code = key.code] { SendKey(code); }));
    OnKey("muteButton", Bind(&TVBoard::Mute));
    OnClick("addSetTopBoxTipButton", Bind(&TVBoard::AddSetTopBox));
    OnKey(kExtraKeys, Bind([this] { OpenExtraKeys("c1", "extra"); }));
    OnKey(kNumberPadKey, [] { Screens::Enter(screen::CModuleNumberPad); });
    OnKey(kChannelPadKey, [] { Screens::Enter(screen::CModuleChannelPad); });
    BindExtraKeys(kExtraList, ExtraKeySend::ControlOnly);
  }

  void OnLoadPanel() override {
    // The button is bound for every model but shown for this one only.
    Key(kExtraKeys).SetVisible(_data->e_model == "television_irkukong");
    auto& motion = transition(_status == "1" ? "close" : "enter");
    motion.Play();
    motion.Stop();
  }

  void OnSceneInited() override {
    if (_status == "0") transition("enter").Play();
  }

  // A page that goes away in mid-motion must give touches back here, without waiting for the
  // motion's end.
  void OnDispose() override { _switching = nullptr; }

  void _OnStudyConfirm() override { RecordDeviceState(sender()); }

  void Redraw() override {
    // Anything but "0" reads as on, an empty value too, so a television whose state is not known
    // is drawn as switched on.
    _status = _data->GetProperty("status") == "0" ? "0" : "1";
    // Selected means that the sound is on: tv_ismute 0 selects the button, 1 clears it.
    Key("muteButton").SetSelected(_data->GetPropertyInt("tv_ismute") == 0);
    SetVisible("noSetTopBoxGroup", !HasSetTopBox());
  }

  void Play(std::string_view motion) {
    // Taken before the motion starts. Taken afterwards, a motion that ended at once would have
    // nothing to release, and touches would stay blocked.
    _switching = QELRootNode::o().BlockTouches();
    transition(motion).Play(Bind([this] { _switching = nullptr; }));
  }

  void Switch(int status, bool repair = false) {
    // OnSceneInited() may have left "enter" playing for a television that is off; it has to end
    // before "open" moves the same board.
    if (status == 1) transition("enter").Stop();
    Play(status == 1 ? "open" : "close");
    // The present state is not looked at, so a tap on openButton while the television is already
    // on plays the motion and sends the status again. _status stays as it was until the next
    // Redraw().
    _data->SetPropertyInt("status", status);
    sender().SetControlData(_data, StateSend::LocalOnly);
    sender().SendToServer("status", status, {.notControlDevice = repair});
  }

  // Puts the shown state right when the television was switched by hand: nothing reaches the television.
  void Repair() { Switch(_data->GetPropertyInt("status") == 1 ? 0 : 1, true); }

  // More than a question: when the box is missing it also opens the dialog. Ask only when about to
  // send, and send nothing when it returns true.
  bool NeedsSetTopBox() {
    if (HasSetTopBox()) return false;
    ConfirmDialog::PopWithMessage(kNoSetTopBox);
    return true;
  }

  void SendKey(std::string_view code) {
    if (!NeedsSetTopBox()) sender().SendToServer(code);
  }

  void Mute() {
    if (NeedsSetTopBox()) return;
    // Flips the flag: 0 gives (0 + 1) % 2 = 1, and 1 gives 2 % 2 = 0.
    const int muted = (_data->GetPropertyInt("tv_ismute") + 1) % 2;
    _data->SetPropertyInt("tv_ismute", muted);
    sender().SetControlData(_data, StateSend::LocalOnly);
    sender().SendToServer("tv_ismute", std::to_string(muted));
  }

  void AddSetTopBox() {
    // The record of the device being added is shared, so it is filled in before the brand page
    // opens. The box gets the television's room and, as its parent, the television's _id.
    CDataDev& adding = CDataDev::o();
    adding.SetCurrentRoom(CDataMainData::o().GetRoomByID(_data->homeGrid));
    adding.SetType("setTopBox");
    adding.SetName("未命名");
    adding.SetParentDeviceId(_data->_id);
    Screens::Enter(screen::CModuleDeviceBrandSetTopBoxView);
  }

  std::string _status = "1";  // As the board last drew it.
  // Held from Play() until the motion ends or the page is disposed; letting go of it gives touches
  // back.
  TouchBlock _switching;
};

// Sends a key of the television whose board is open; with none open there is no television to send to.
void SendToTelevision(std::string_view name, PropValue value = {}) {
  // A record with an empty _id counts as no television. The key is then dropped without a message,
  // and the set-top box is not asked about here, unlike in the board's SendKey().
  if (tv().GetControlData() && !tv().GetControlData()->_id.empty()) tv().SendToServer(name, std::move(value));
}

class NumberPadView : public QELSuperScene {
  void InitView() override {
    OnClick("back", Screens::Pop);
    for (int digit = 0; digit <= 9; ++digit) {
      // For digit 7 the child "n7" sends "T_7". The callback owns its code and uses nothing of the
      // view, so it need not be bound to it.
      OnClick("n" + std::to_string(digit),
              Unowned([code = "T_" + std::to_string(digit)] { SendToTelevision(code); }));
    }
  }
};

// InitData() asks for the channels, and the event that announces them runs Filter(), as does each
// change of the search text. Filter() alone fills _shown, from which both rows and taps are
// served.
class ChannelPadView : public QELSuperScene {
  void InitEvent() override {
    AddGlobalEventListener(CDataConsts::KDataGetTVChannelList, Bind(&ChannelPadView::Filter));
  }

  void InitView() override {
    OnClick("back", Screens::Pop);
    _search.OnChanged(Bind(&ChannelPadView::Filter));
    _list.SetVirtual();
    _list.SetRenderer<ChannelItem>(Bind([this](ChannelItem& row, int index) {
      // The list may still ask for a row of its former, longer count after _shown has shrunk; such
      // an index is passed over, here and on a tap.
      if (index < std::ssize(_shown)) row.RefreshWithData(_shown[index]);
    }));
    _list.OnItemClick(Bind([this](int index) {
      if (index < std::ssize(_shown)) SendToTelevision("channel", _shown[index].value);
    }));
  }

  void InitData() override { tv().GetChannelList(); }

  // The channels whose number and name hold the typed text, as typed.
  void Filter() {
    // Number and name are joined by a space, so for channel "12" called "News" both "12" and "2 N"
    // match, but "news" does not, because case counts. Empty text is found in every channel and
    // shows them all.
    const std::string typed = _search.text();
    _shown.clear();
    for (const DModelChannel& channel : tv().channelList) {
      if ((channel.channelNum + " " + channel.cnName).find(typed) != std::string::npos)
        _shown.push_back(channel);
    }
    // Last, so that the rows drawn for the new count find _shown complete.
    _list.SetCount(std::ssize(_shown));
  }

  ui::Input& _search = Child<ui::Input>("searchTF");
  ui::List& _list = Child<ui::List>("list");
  // Copies, so that the rows stay valid when the sender's channelList is filled again.
  std::vector<DModelChannel> _shown;
};

// The device comes as the enter parameter and may be null: the page then hides its settings button
// and leaves the title as it is.
class ProjectorExtendView : public QELSuperScene {
  void OnSetEnterParam(const Param& param) override { _device = ParamAs<DevicePtr>(param); }

  void InitView() override {
    OnClick("back", Screens::Pop);
    OnClick("settingButton", Bind([this] {
              if (_device) Screens::Enter(screen::CModuleDeviceInfoView, _device);
            }));
    auto& list = Child<ui::List>("list");
    list.SetVirtual();
    list.SetCount(9);
  }

  void InitData() override {
    SetVisible("settingButton", _device != nullptr);
    if (_device) SetText("topbar_title", _device->getName());
  }

  DevicePtr _device;
};

}  // namespace

void BindOlderTelevisionBoard() {
  // The sender type given here must be the one that tv() returns, since the pads reach the board's
  // television through it.
  BindPanel<TVBoard>(screen::CModuleTV, {"electronics", "电视打开动效", SenderOf<CDataTV>});
  BindScreen<NumberPadView>(screen::CModuleNumberPad, {"electronics-box", "盒子-数字键-V1"});
  BindScreen<ChannelPadView>(screen::CModuleChannelPad, {"electronics", "电视切换频道"});
  BindScreen<ProjectorExtendView>(screen::CModuleProjectorExtend,
                                  {"electronics-Projector", "投影仪扩展界面-V1"});
}

}  // namespace domovane
